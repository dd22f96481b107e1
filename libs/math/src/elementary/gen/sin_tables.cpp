// SPDX-License-Identifier: MIT
// Prints sin_tables.hpp, the constant tables of sin.cpp, computed with MPFR
// at 20000 bits.  The test elementary_tables_regenerated builds it and
// compares its output with the header.
//
// - sin(k/64) and cos(k/64) for k = 1 .. 100, as 256-bit fractions
//   (value * 2^256, rounded to nearest: error <= 2^-257);
// - the Taylor coefficients 1/(2n+1)!, n = 1 .. 14, and 1/(2n)!, n = 1 .. 14,
//   in the same form;
// - pi/2 * 2^255 rounded to nearest, 256 bits, and pi/2 rounded to a 64-bit
//   significand;
// - the bits of 2/pi after the binary point, preceded by 128 zero bits, 64
//   to a word, truncated (each word is exact: the bits themselves);
// - for the double-double path of CPUs with FMA, sin(k/128) and cos(k/128)
//   for k = 0 .. 201 as double_doubles (hi the value rounded to nearest, lo
//   the rest rounded to nearest: within 2^-106 relative), 1/6 the same way,
//   and the next Taylor coefficients rounded to nearest doubles.
// The numbers are u256 initialisers, least significant limb first; the bits
// of 2/pi are a stream, read from its first word on; the doubles are exact
// hexadecimal literals.
#include <gmp.h>
#include <mpfr.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mpfr_number.hpp"

namespace {

constexpr int table_size = 100;
constexpr int sin_terms = 14;
constexpr int cos_terms = 14;
constexpr int two_over_pi_words = 264;
constexpr int split_steps = 128;    // a = k/128 on the double-double path
constexpr int split_entries = 202;  // k = 0 .. 201: 201/128 is the multiple nearest pi/2

// round(v * 2^256) as a u256 initialiser, least significant limb first.
// 0 <= v < 1.
std::string fixed(mpfr_srcptr v) {
  mpz_t z, part;
  mpz_init(z);
  mpz_init(part);
  mpfr_t scaled;
  mpfr_init2(scaled, 20000);
  mpfr_mul_2si(scaled, v, 256, MPFR_RNDN);
  mpfr_get_z(z, scaled, MPFR_RNDN);
  std::string text = "{{";
  for (int limb = 0; limb < 4; ++limb) {
    mpz_fdiv_q_2exp(part, z, 64 * limb);
    mpz_fdiv_r_2exp(part, part, 64);
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016lxu%s", mpz_get_ui(part), limb < 3 ? ", " : "}}");
    text += hex;
  }
  mpfr_clear(scaled);
  mpz_clear(part);
  mpz_clear(z);
  return text;
}

// A table of u256 values, one a line, each with its comment if it has one.
void print_table(const char* name, const std::vector<std::string>& rows,
                 const std::vector<std::string>& comments) {
  std::printf("inline constexpr u256 %s[%zu] = {\n", name, rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    std::printf("    %s,%s%s\n", rows[i].c_str(), comments.empty() ? "" : "  // ",
                comments.empty() ? "" : comments[i].c_str());
  std::printf("};\n");
}

// v as a double_double initialiser: hi = v rounded to nearest, lo = v - hi
// rounded to nearest.
std::string double_double_of(mpfr_srcptr v) {
  const gen::double_double parts = gen::split(v);
  char text[96];
  std::snprintf(text, sizeof text, "%a, %a", parts.hi, parts.lo);
  return text;
}

// 1/n! rounded to nearest, with the sign (-1)^sign.
double inverse_factorial(int n, int sign) {
  mpfr_t f;
  mpfr_init2(f, 20000);
  mpfr_fac_ui(f, static_cast<unsigned long>(n), MPFR_RNDN);
  mpfr_ui_div(f, 1, f, MPFR_RNDN);
  const double v = mpfr_get_d(f, MPFR_RNDN);
  mpfr_clear(f);
  return sign % 2 == 0 ? v : -v;
}

// The double-double path's table and coefficients.
void print_double_double_constants() {
  mpfr_t a, v;
  mpfr_init2(a, 20000);
  mpfr_init2(v, 20000);
  std::printf(
      "\n"
      "// sin(k/128) and cos(k/128), k = 0 .. %d, as double_doubles: hi the value\n"
      "// rounded to nearest, lo the rest rounded to nearest (within 2^-106\n"
      "// relative).  201/128 is the multiple of 1/128 nearest pi/2.\n"
      "struct sin_cos_entry {\n"
      "  double sin_hi, sin_lo, cos_hi, cos_lo;\n"
      "};\n"
      "inline constexpr sin_cos_entry sin_cos_table[%d] = {\n",
      split_entries - 1, split_entries);
  for (int k = 0; k < split_entries; ++k) {
    mpfr_set_si(a, k, MPFR_RNDN);
    mpfr_div_ui(a, a, split_steps, MPFR_RNDN);  // exact
    mpfr_sin(v, a, MPFR_RNDN);
    const std::string sine = double_double_of(v);
    mpfr_cos(v, a, MPFR_RNDN);
    std::printf("    {%s, %s},\n", sine.c_str(), double_double_of(v).c_str());
  }
  std::printf("};\n");
  mpfr_set_ui(v, 1, MPFR_RNDN);
  mpfr_div_ui(v, v, 6, MPFR_RNDN);
  std::printf(
      "\n"
      "// 1/3! as a double_double, the same way.  The rest of the series of\n"
      "// sin r = r - r z/3! + r z^2 (1/5! - z/7! + z^2/9!) and\n"
      "// cos r = 1 - z/2 + z^2 (1/4! - z/6! + z^2/8!), z = r^2, in those\n"
      "// polynomials' order, each 1/n! rounded to nearest (within 2^-53 relative).\n"
      "inline constexpr double one_sixth[2] = {%s};  // hi, lo\n",
      double_double_of(v).c_str());
  std::printf("inline constexpr double sin_series_tail[3] = {\n    %a,\n    %a,\n    %a};\n",
              inverse_factorial(5, 0), inverse_factorial(7, 1), inverse_factorial(9, 0));
  std::printf("inline constexpr double cos_series_tail[3] = {\n    %a,\n    %a,\n    %a};\n",
              inverse_factorial(4, 0), inverse_factorial(6, 1), inverse_factorial(8, 0));
  mpfr_clear(v);
  mpfr_clear(a);
}

}  // namespace

int main() {
  mpfr_t a, v;
  mpfr_init2(a, 20000);
  mpfr_init2(v, 20000);
  std::vector<std::string> sines, cosines, sine_terms, cosine_terms, ks;
  for (int k = 1; k <= table_size; ++k) {
    mpfr_set_si(a, k, MPFR_RNDN);
    mpfr_div_ui(a, a, 64, MPFR_RNDN);  // exact
    mpfr_sin(v, a, MPFR_RNDN);
    sines.push_back(fixed(v));
    mpfr_cos(v, a, MPFR_RNDN);
    cosines.push_back(fixed(v));
    ks.push_back(std::to_string(k));
  }
  for (int n = 1; n <= sin_terms; ++n) {
    mpfr_fac_ui(a, 2 * n + 1, MPFR_RNDN);  // exact at this precision
    mpfr_ui_div(v, 1, a, MPFR_RNDN);
    sine_terms.push_back(fixed(v));
  }
  for (int n = 1; n <= cos_terms; ++n) {
    mpfr_fac_ui(a, 2 * n, MPFR_RNDN);
    mpfr_ui_div(v, 1, a, MPFR_RNDN);
    cosine_terms.push_back(fixed(v));
  }
  std::printf(
      "// SPDX-License-Identifier: MIT\n"
      "// Generated by gen/sin_tables.cpp, which the test\n"
      "// elementary_tables_regenerated runs: edit the generator, not this file.\n"
      "//\n"
      "// The constants of sin.cpp, from MPFR at 20000 bits.  The numbers of the\n"
      "// integer paths are u256 fractions, value * 2^256 rounded to nearest (error\n"
      "// <= 2^-257), least significant limb first; those of the double-double path,\n"
      "// at the end, doubles.\n"
      "#ifndef NELTA_MATH_ELEMENTARY_SIN_TABLES_HPP\n"
      "#define NELTA_MATH_ELEMENTARY_SIN_TABLES_HPP\n"
      "\n"
      "#include \"fixed_point.hpp\"\n"
      "\n"
      "namespace nelta {\n"
      "namespace math {\n"
      "namespace elementary {\n"
      "namespace sin_detail {\n"
      "\n"
      "// sin(k/64) and cos(k/64), k = 1 .. %d.\n",
      table_size);
  print_table("sin_table", sines, ks);
  print_table("cos_table", cosines, ks);
  std::printf(
      "\n// The Taylor coefficients 1/(2n+1)!, n = 1 .. %d (1/3!, 1/5!, ...), and\n"
      "// 1/(2n)!, n = 1 .. %d (1/2!, 1/4!, ...).\n",
      sin_terms, cos_terms);
  print_table("sin_coefficients", sine_terms, {});
  print_table("cos_coefficients", cosine_terms, {});

  mpfr_const_pi(v, MPFR_RNDN);
  mpfr_div_2ui(v, v, 2, MPFR_RNDN);  // pi/4, below 1: pi/4 * 2^256 = pi/2 * 2^255
  std::string half_pi = fixed(v);    // the last limb on a line of its own
  half_pi.replace(half_pi.rfind(' '), 1, "\n                                  ");
  std::printf(
      "\n"
      "// pi/2 * 2^255 rounded to nearest (error <= 2^-256 relative).  Its top 128\n"
      "// bits are also pi/2 * 2^127 rounded to nearest.\n"
      "inline constexpr u256 half_pi = %s;\n",
      half_pi.c_str());
  mpfr_mul_2ui(v, v, 64, MPFR_RNDN);  // pi/4 * 2^64 = pi/2 * 2^63
  mpfr_rint(v, v, MPFR_RNDN);
  std::printf(
      "// pi/2 rounded to nearest at 64 bits, as the significand of a binary80 in\n"
      "// [1, 2).\n"
      "inline constexpr u64 half_pi_significand = 0x%016lxu;\n",
      mpfr_get_ui(v, MPFR_RNDN));

  std::printf(
      "\n"
      "// The bits of 2/pi after the binary point, exact, 64 to a word, after 128\n"
      "// zero bits: bit 64w + j (j = 0 the most significant of word w) is the\n"
      "// (64w + j - 127)-th bit of 2/pi.  The zeros let the window of a reduction\n"
      "// start before the binary point for the smallest reduced arguments.\n"
      "inline constexpr u64 two_over_pi[%d] = {\n",
      two_over_pi_words);
  mpfr_const_pi(a, MPFR_RNDN);
  mpfr_ui_div(v, 2, a, MPFR_RNDN);  // 20000 bits, far more than printed
  mpfr_div_2ui(v, v, 128, MPFR_RNDN);
  mpz_t z, part;
  mpz_init(z);
  mpz_init(part);
  mpfr_mul_2si(v, v, 64 * two_over_pi_words, MPFR_RNDN);
  mpfr_get_z(z, v, MPFR_RNDZ);
  for (int w = 0; w < two_over_pi_words; ++w) {
    mpz_fdiv_q_2exp(part, z, 64 * (two_over_pi_words - 1 - w));
    mpz_fdiv_r_2exp(part, part, 64);
    std::printf("%s0x%016lxu%s", w % 4 == 0 ? "    " : "", mpz_get_ui(part),
                w + 1 == two_over_pi_words ? "};\n" : w % 4 == 3 ? ",\n"
                                                                 : ", ");
  }
  print_double_double_constants();
  std::printf(
      "\n"
      "}  // namespace sin_detail\n"
      "}  // namespace elementary\n"
      "}  // namespace math\n"
      "}  // namespace nelta\n"
      "\n"
      "#endif\n");
  mpz_clear(part);
  mpz_clear(z);
  mpfr_clear(v);
  mpfr_clear(a);
  return 0;
}
