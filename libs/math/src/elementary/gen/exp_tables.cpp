// SPDX-License-Identifier: MIT
// Prints exp_tables.hpp, the constants and tables of exp_kernel.hpp and of
// exp.cpp's double-double fast path, computed with MPFR at 1024 bits and
// rounded once (to nearest unless the name says floor or cut).  The test
// elementary_tables_regenerated builds it and compares its output with the
// header.
//
// The integer values are unsigned integers N standing for N * 2^-f, printed
// as 64-bit limbs, least significant first; the doubles are printed exactly,
// in hexadecimal.
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mpfr_number.hpp"

namespace {

constexpr mpfr_prec_t precision = 1024;

// round(v * 2^f) (or its floor) as `limbs` 64-bit limbs, least significant
// first, in braces.
std::string fixed(mpfr_srcptr v, int f, int limbs, bool floor_it) {
  mpfr_t s;
  mpfr_init2(s, precision);
  mpfr_mul_2si(s, v, f, MPFR_RNDN);
  mpfr_rint(s, s, floor_it ? MPFR_RNDD : MPFR_RNDN);
  mpz_t z, limb;
  mpz_init(z);
  mpz_init(limb);
  mpfr_get_z(z, s, MPFR_RNDN);
  if (mpz_sizeinbase(z, 2) > static_cast<size_t>(64 * limbs)) {
    std::fprintf(stderr, "exp_tables: a value does not fit in %d limbs\n", limbs);
    std::exit(1);
  }
  std::string text = "{";
  for (int i = 0; i < limbs; ++i) {
    mpz_tdiv_q_2exp(limb, z, 64 * i);
    mpz_fdiv_r_2exp(limb, limb, 64);
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016lxu%s", mpz_get_ui(limb), i + 1 < limbs ? ", " : "}");
    text += hex;
  }
  mpz_clear(z);
  mpz_clear(limb);
  mpfr_clear(s);
  return text;
}

// The 64 bits of v * 2^f below its floor(v * 2^f) part, rounded.
unsigned long next_limb(mpfr_srcptr v, int f) {
  mpfr_t s, w;
  mpfr_inits2(precision, s, w, static_cast<mpfr_ptr>(nullptr));
  mpfr_mul_2si(s, v, f, MPFR_RNDN);
  mpfr_floor(w, s);
  mpfr_sub(s, s, w, MPFR_RNDN);
  mpfr_mul_2si(s, s, 64, MPFR_RNDN);
  mpfr_rint(s, s, MPFR_RNDN);
  const unsigned long limb = mpfr_get_ui(s, MPFR_RNDN);
  mpfr_clears(s, w, static_cast<mpfr_ptr>(nullptr));
  return limb;
}

// 1/n in units of 2^-64, rounded.
unsigned long inverse(unsigned long n) {
  mpfr_t v;
  mpfr_init2(v, precision);
  mpfr_set_ui(v, 1, MPFR_RNDN);
  mpfr_div_ui(v, v, n, MPFR_RNDN);
  mpfr_mul_2si(v, v, 64, MPFR_RNDN);
  mpfr_rint(v, v, MPFR_RNDN);
  const unsigned long r = mpfr_get_ui(v, MPFR_RNDN);
  mpfr_clear(v);
  return r;
}

// v as the double nearest to it, "%a".
std::string hex(mpfr_srcptr v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", mpfr_get_d(v, MPFR_RNDN));
  return text;
}

// v as a double_double: hi the double nearest to v, lo the one nearest to
// v - hi, "{hi, lo}".
std::string pair(mpfr_srcptr v) {
  const gen::double_double parts = gen::split(v);
  char text[96];
  std::snprintf(text, sizeof text, "{%a, %a}", parts.hi, parts.lo);
  return text;
}

// 128-bit fixed point in units of 2^-127, "{low, high}".
std::string limbs(mpfr_srcptr v) { return fixed(v, 127, 2, false); }

// 2^(i / 2^shift) for i = 0..count-1, each as entry() prints it, one a line.
void print_powers(const char* type, const char* name, int count, int shift,
                  std::string (*entry)(mpfr_srcptr)) {
  mpfr_t v;
  mpfr_init2(v, precision);
  std::printf("inline constexpr %s %s[%d] = {\n", type, name, count);
  for (int i = 0; i < count; ++i) {
    mpfr_set_si_2exp(v, i, -shift, MPFR_RNDN);
    mpfr_exp2(v, v, MPFR_RNDN);
    std::printf("    %s,\n", entry(v).c_str());
  }
  std::printf("};\n");
  mpfr_clear(v);
}

// The double-double fast path (exp.cpp): the step ln2/2^14 cut at fixed
// binary places, its inverse, the Taylor coefficients and the two tables.
void print_double_double_path(mpfr_srcptr ln2) {
  mpfr_t step, part, sum, rest, v;
  mpfr_inits2(precision, step, part, sum, rest, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_div_2si(step, ln2, 14, MPFR_RNDN);
  // floor(L * 2^f) * 2^-f for f = 38, 62, 86, each part the difference.
  std::string parts;
  mpfr_set_ui(sum, 0, MPFR_RNDN);
  for (int place = 38; place <= 86; place += 24) {
    mpfr_mul_2si(part, step, place, MPFR_RNDN);
    mpfr_floor(part, part);
    mpfr_div_2si(part, part, place, MPFR_RNDN);
    mpfr_sub(v, part, sum, MPFR_RNDN);
    parts += hex(v) + ", ";
    mpfr_set(sum, part, MPFR_RNDN);
    if (place == 38) {
      // The first part must stay below L (1 - 2^-50) for xh - k C1 to be
      // exact (Sterbenz) when k = +-1.
      mpfr_sub(rest, step, part, MPFR_RNDN);
      mpfr_div(rest, rest, step, MPFR_RNDN);
      if (mpfr_cmp_ui_2exp(rest, 1, -50) < 0) {
        std::fprintf(stderr, "exp_tables: ln2/2^14 cut at 2^-38 is within 2^-50 of it\n");
        std::exit(1);
      }
    }
  }
  mpfr_sub(rest, step, sum, MPFR_RNDN);
  parts += hex(rest);
  const double last = mpfr_get_d(rest, MPFR_RNDN);
  mpfr_sub_d(rest, rest, last, MPFR_RNDN);
  mpfr_abs(rest, rest, MPFR_RNDN);
  const double last_error = mpfr_get_d(rest, MPFR_RNDN);
  mpfr_ui_div(v, 1, step, MPFR_RNDN);
  std::printf(
      "// The double-double fast path (exp.cpp).\n"
      "//\n"
      "// 2^14/ln2, rounded to a double: the first guess of k.\n"
      "inline constexpr double inverse_ln2_step = %s;\n"
      "\n"
      "// L = ln2/2^14 as C1 + C2 + C3 + C4: C1, C2, C3 = L cut at the binary\n"
      "// places 2^-38, 2^-62, 2^-86 (24 bits each, so that k C is exact for every\n"
      "// |k| < 2^29), C4 the rest rounded to nearest, within 2^%.2f of it.\n"
      "inline constexpr double ln2_step_parts[4] = {\n"
      "    %s};\n"
      "\n",
      hex(v).c_str(), std::log2(last_error), parts.c_str());
  std::string factorials;
  for (unsigned long n : {6ul, 24ul, 120ul}) {
    mpfr_set_ui(v, 1, MPFR_RNDN);
    mpfr_div_ui(v, v, n, MPFR_RNDN);
    factorials += hex(v) + (n < 120 ? ", " : "");
  }
  std::printf(
      "// The Taylor coefficients 1/3!, 1/4!, 1/5! of e^r, rounded to nearest.\n"
      "inline constexpr double inverse_factorials[3] = {\n"
      "    %s};\n"
      "\n"
      "// 2^(i/128) and 2^(j/2^14) for i, j = 0..127 (values in [1, 2)), each as\n"
      "// the double nearest to it and the double nearest to the rest: within\n"
      "// 2^-106 relative.\n",
      factorials.c_str());
  print_powers("double_double", "exp2_128ths", 128, 7, pair);
  print_powers("double_double", "exp2_16384ths", 128, 14, pair);
  mpfr_clears(step, part, sum, rest, v, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace

int main() {
  mpfr_t ln2, v;
  mpfr_inits2(precision, ln2, v, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_log2(ln2, MPFR_RNDN);

  std::printf(
      "// SPDX-License-Identifier: MIT\n"
      "// Generated by gen/exp_tables.cpp, which the test\n"
      "// elementary_tables_regenerated runs: edit the generator, not this file.\n"
      "//\n"
      "// The constants and tables of the exp kernel (exp_kernel.hpp), computed\n"
      "// with MPFR at 1024 bits and rounded once, to nearest unless said floor.\n"
      "// The integer path's are unsigned integers N standing for N * 2^-f, in\n"
      "// 64-bit limbs, least significant first; the double-double path's are\n"
      "// doubles, printed exactly.\n"
      "#ifndef NELTA_MATH_ELEMENTARY_EXP_TABLES_HPP\n"
      "#define NELTA_MATH_ELEMENTARY_EXP_TABLES_HPP\n"
      "\n"
      "#include <cstdint>\n"
      "\n"
      "#include \"double_double.hpp\"\n"
      "#include \"fixed_point.hpp\"\n"
      "\n"
      "namespace nelta {\n"
      "namespace math {\n"
      "namespace elementary {\n"
      "namespace exp_detail {\n"
      "\n"
      "struct limbs2 {\n"
      "  u64 low, high;\n"
      "};\n"
      "inline u128 value(const limbs2& a) { return (static_cast<u128>(a.high) << 64) | a.low; }\n"
      "\n");
  mpfr_ui_div(v, 1, ln2, MPFR_RNDN);
  mpfr_mul_2si(v, v, 62, MPFR_RNDN);
  mpfr_floor(v, v);
  std::printf(
      "// floor(2^62 / ln2), for the first guess of the quotient by ln2.\n"
      "inline constexpr std::int64_t inverse_ln2 = 0x%016lx;\n"
      "\n",
      mpfr_get_ui(v, MPFR_RNDN));
  mpfr_div_2si(v, ln2, 17, MPFR_RNDN);
  std::printf(
      "// ln2/2^17 as floor(ln2 * 2^111) (units of 2^-128) and the next 64 bits\n"
      "// (units of 2^-192, rounded): k' times it is off by under 2^-161 for every\n"
      "// |k'| < 2^31.6 (|t| < 2^14).\n"
      "inline constexpr limbs2 ln2_step = %s;\n"
      "inline constexpr u64 ln2_step_low = 0x%016lxu;\n"
      "\n",
      fixed(v, 128, 2, true).c_str(), next_limb(v, 128));
  std::printf(
      "// 1/6, 1/24, 1/120 in units of 2^-64, rounded.\n"
      "inline constexpr u64 inverse_3_factorial = 0x%016lxu;\n"
      "inline constexpr u64 inverse_4_factorial = 0x%016lxu;\n"
      "inline constexpr u64 inverse_5_factorial = 0x%016lxu;\n"
      "\n",
      inverse(6), inverse(24), inverse(120));
  // four limbs, the last on a line of its own below the first
  std::string ln2_limbs = fixed(ln2, 254, 4, true);
  ln2_limbs.insert(ln2_limbs.rfind(' ') + 1, "\n                                       ");
  ln2_limbs.erase(ln2_limbs.rfind(' ', ln2_limbs.find('\n')), 1);
  std::printf(
      "// ln2 as floor(ln2 * 2^254) and the next 64 bits (units of 2^-318, rounded).\n"
      "inline constexpr u256 ln2_accurate = {%s};\n"
      "inline constexpr u64 ln2_accurate_low = 0x%016lxu;\n"
      "\n",
      ln2_limbs.c_str(), next_limb(ln2, 254));
  std::printf(
      "// 2^(i/256) for i = 0..255, and 2^(j/2^17) for j = 0..511, in units of\n"
      "// 2^-127 (values in [1, 2)), each rounded to nearest: error at most 2^-128,\n"
      "// relative.\n");
  print_powers("limbs2", "exp2_coarse", 256, 8, limbs);
  print_powers("limbs2", "exp2_fine", 512, 17, limbs);
  std::printf("\n");
  print_double_double_path(ln2);
  std::printf(
      "\n"
      "}  // namespace exp_detail\n"
      "}  // namespace elementary\n"
      "}  // namespace math\n"
      "}  // namespace nelta\n"
      "\n"
      "#endif\n");
  mpfr_clears(ln2, v, static_cast<mpfr_ptr>(nullptr));
  return 0;
}
