// SPDX-License-Identifier: MIT
// Prints pow_tables.hpp, the tables and coefficients of x^y's double-double
// fast path (pow.cpp), computed with MPFR at 1024 bits, with the bounds its
// error budget takes from them.  The test elementary_tables_regenerated
// builds it and compares its output with the header.
//
// ln x takes the logarithm kernel's exact reduction (log_kernel.hpp): the
// same bins, so the entries here are the kernel's -ln(R / 2^k) (minus ln 2
// where the kernel folds) as double-doubles, read from log_tables.hpp's R,
// and each checked against the kernel's own entry at 2^-126.  e^t takes
// t = k ln2 / 2^12 + r: 2^(k / 2^12) from two tables of 64 entries.  Each
// double-double is v's nearest double and then the nearest to the rest.
#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../log_tables.hpp"
#include "mpfr_number.hpp"

namespace {

namespace el = nelta::math::elementary;

using gen::number;
using pair = gen::double_double;

// v as hi + lo, and the largest |v - hi - lo| / |v| seen so far.
double worst_relative = 0;
pair split(const number& v) {
  const pair parts = gen::split(v.v);
  const double hi = parts.hi, lo = parts.lo + 0.0;  // a zero lo as +0 too
  if (hi != 0) {
    number rest;
    mpfr_sub_d(rest.v, v.v, hi, MPFR_RNDN);
    mpfr_sub_d(rest.v, rest.v, lo, MPFR_RNDN);
    mpfr_div_d(rest.v, rest.v, hi, MPFR_RNDN);
    mpfr_abs(rest.v, rest.v, MPFR_RNDN);
    const double e = mpfr_get_d(rest.v, MPFR_RNDU);
    worst_relative = e > worst_relative ? e : worst_relative;
  }
  return {hi, lo};
}

// The kernel's entry at 2^-126 (two's complement) as a number.
void kernel_entry(const el::log_table_entry& e, number& out) {
  mpfr_set_ui(out.v, 0, MPFR_RNDN);
  const bool negative = (e.high >> 63) != 0;
  const std::uint64_t high = negative ? ~e.high : e.high, low = negative ? ~e.low : e.low;
  mpfr_set_ui(out.v, high, MPFR_RNDN);
  mpfr_mul_2ui(out.v, out.v, 64, MPFR_RNDN);
  mpfr_add_ui(out.v, out.v, low, MPFR_RNDN);
  if (negative) {  // -(~v + 1)
    mpfr_add_ui(out.v, out.v, 1, MPFR_RNDN);
    mpfr_neg(out.v, out.v, MPFR_RNDN);
  }
  mpfr_div_2ui(out.v, out.v, 126, MPFR_RNDN);
}

// -ln(R / 2^scale), minus ln 2 where the kernel's entry says it folds.
pair log_entry(const el::log_table_entry& e, int scale, const number& ln2) {
  number v, kernel;
  mpfr_set_ui(v.v, e.r, MPFR_RNDN);
  mpfr_div_2ui(v.v, v.v, scale, MPFR_RNDN);
  mpfr_log(v.v, v.v, MPFR_RNDN);
  mpfr_neg(v.v, v.v, MPFR_RNDN);
  kernel_entry(e, kernel);
  number difference;
  mpfr_sub(difference.v, kernel.v, v.v, MPFR_RNDN);
  if (mpfr_cmp_d(difference.v, -0.5) < 0) {  // the kernel folded ln 2 in
    mpfr_sub(v.v, v.v, ln2.v, MPFR_RNDN);
    mpfr_sub(difference.v, kernel.v, v.v, MPFR_RNDN);
  }
  mpfr_mul_2ui(difference.v, difference.v, 126, MPFR_RNDN);
  if (mpfr_cmpabs_ui(difference.v, 1) > 0) {
    std::fprintf(stderr, "pow_tables: log_tables.hpp entry for R = %#" PRIx64 " is not -ln(R / 2^%d)\n", e.r, scale);
    std::exit(EXIT_FAILURE);
  }
  return split(v);
}

void print_pair(const char* name, const pair& p) {
  std::printf("inline constexpr double_double %s = {%a, %a};\n", name, p.hi, p.lo);
}

// One entry a line, its index in a comment, the comments aligned two
// columns after the longest entry, as clang-format leaves them.
void print_table(const char* name, const pair* entries, int count, int first_index) {
  std::printf("inline constexpr double_double %s[%d] = {\n", name, count);
  int width = 0;
  char line[128];
  for (int i = 0; i < count; ++i) {
    const int n = std::snprintf(line, sizeof line, "    {%a, %a},", entries[i].hi, entries[i].lo);
    width = n > width ? n : width;
  }
  for (int i = 0; i < count; ++i) {
    const int n = std::snprintf(line, sizeof line, "    {%a, %a},", entries[i].hi, entries[i].lo);
    std::printf("%s%*s// %d\n", line, width - n + 2, "", i + first_index);
  }
  std::printf("};\n");
}

// 1/n rounded to nearest, with its sign, and the largest relative rounding
// error so far.
double worst_coefficient = 0;
double inverse(int n) {
  number v;
  mpfr_set_si(v.v, n, MPFR_RNDN);
  mpfr_ui_div(v.v, 1, v.v, MPFR_RNDN);
  const double c = mpfr_get_d(v.v, MPFR_RNDN);
  mpfr_sub_d(v.v, v.v, c, MPFR_RNDN);
  mpfr_mul_si(v.v, v.v, n, MPFR_RNDN);
  mpfr_abs(v.v, v.v, MPFR_RNDN);
  const double e = mpfr_get_d(v.v, MPFR_RNDU);
  worst_coefficient = e > worst_coefficient ? e : worst_coefficient;
  return c;
}

double log2_of(const number& v) {
  number a;
  mpfr_abs(a.v, v.v, MPFR_RNDN);
  mpfr_log2(a.v, a.v, MPFR_RNDU);
  return mpfr_get_d(a.v, MPFR_RNDU);
}

}  // namespace

int main() {
  constexpr int stage_bins = 257, exp_bins = 64;
  number ln2, v, bound;
  mpfr_const_log2(ln2.v, MPFR_RNDN);

  pair stage1[stage_bins], stage2[stage_bins], coarse[exp_bins], fine[exp_bins];
  for (int i = 0; i < stage_bins; ++i) stage1[i] = log_entry(el::log_stage1[i], 16, ln2);
  for (int j = 0; j < stage_bins; ++j) stage2[j] = log_entry(el::log_stage2[j], 33, ln2);
  const double log_tables_error = worst_relative;
  worst_relative = 0;
  for (int i = 0; i < exp_bins; ++i) {
    mpfr_set_si(v.v, i, MPFR_RNDN);
    mpfr_div_2ui(v.v, v.v, 6, MPFR_RNDN);
    mpfr_exp2(v.v, v.v, MPFR_RNDN);
    coarse[i] = split(v);
    mpfr_set_si(v.v, i, MPFR_RNDN);
    mpfr_div_2ui(v.v, v.v, 12, MPFR_RNDN);
    mpfr_exp2(v.v, v.v, MPFR_RNDN);
    fine[i] = split(v);
  }
  const pair ln2_pair = split(ln2);
  number step;
  mpfr_div_2ui(step.v, ln2.v, 12, MPFR_RNDN);
  const pair step_pair = split(step);
  number rest;  // what ln2 / 2^12 - hi - lo leaves, relative
  mpfr_sub_d(rest.v, step.v, step_pair.hi, MPFR_RNDN);
  mpfr_sub_d(rest.v, rest.v, step_pair.lo, MPFR_RNDN);
  mpfr_div(rest.v, rest.v, step.v, MPFR_RNDN);
  number inverse_step;
  mpfr_ui_div(inverse_step.v, 4096, ln2.v, MPFR_RNDN);
  const double inverse_step_value = mpfr_get_d(inverse_step.v, MPFR_RNDN);
  mpfr_set_ui(v.v, 1, MPFR_RNDN);
  mpfr_div_ui(v.v, v.v, 3, MPFR_RNDN);
  const pair third = split(v);
  mpfr_set_ui(v.v, 1, MPFR_RNDN);
  mpfr_div_ui(v.v, v.v, 6, MPFR_RNDN);
  const pair sixth = split(v);
  const double constants_error = worst_relative;
  const double log_tail[4] = {inverse(-4), inverse(5), inverse(-6), inverse(7)};
  const double exp_tail[3] = {inverse(24), inverse(120), inverse(720)};

  // Truncation: ln(1 + y) after the y^7 term, |y| <= 2^-16.997182 (the
  // kernel's bound), below |y|^8 / 8 / (1 - |y|), relative to
  // |ln(1 + y)| >= |y| (1 - |y| / 2); e^r - 1 after r^6, |r| <= ln2 / 2^13
  // (1 + 2^-20) (k from a rounded quotient), below |r|^7 / 7! e^|r|.
  number y, denominator;
  mpfr_set_d(y.v, -16.997182, MPFR_RNDN);
  mpfr_exp2(y.v, y.v, MPFR_RNDU);
  mpfr_pow_ui(bound.v, y.v, 7, MPFR_RNDU);
  mpfr_div_ui(bound.v, bound.v, 8, MPFR_RNDU);
  mpfr_ui_sub(denominator.v, 1, y.v, MPFR_RNDD);
  mpfr_div(bound.v, bound.v, denominator.v, MPFR_RNDU);
  mpfr_div_2ui(y.v, y.v, 1, MPFR_RNDU);
  mpfr_ui_sub(denominator.v, 1, y.v, MPFR_RNDD);
  mpfr_div(bound.v, bound.v, denominator.v, MPFR_RNDU);
  const double log_truncation = log2_of(bound);
  number r;
  mpfr_div_2ui(r.v, ln2.v, 13, MPFR_RNDU);
  mpfr_mul_d(r.v, r.v, 1 + 0x1p-20, MPFR_RNDU);
  const double r_max = log2_of(r);
  mpfr_exp(bound.v, r.v, MPFR_RNDU);
  mpfr_pow_ui(v.v, r.v, 7, MPFR_RNDU);
  mpfr_mul(bound.v, bound.v, v.v, MPFR_RNDU);
  mpfr_div_ui(bound.v, bound.v, 5040, MPFR_RNDU);
  const double exp_truncation = log2_of(bound);

  std::printf(
      "// SPDX-License-Identifier: MIT\n"
      "// Generated by gen/pow_tables.cpp, which the test\n"
      "// elementary_tables_regenerated runs: edit the generator, not this file.\n"
      "//\n"
      "// The tables and coefficients of x^y's double-double fast path (pow.cpp),\n"
      "// from MPFR at 1024 bits, each value v as hi + lo: hi = v rounded to\n"
      "// nearest, lo = v - hi rounded to nearest.  Relative errors |v - hi - lo| /\n"
      "// |v|: the logarithm entries below 2^%.2f, the powers of two and the\n"
      "// constants below 2^%.2f, ln2 / 2^12's hi + lo within 2^%.2f.  The\n"
      "// single-double coefficients 1/n are within 2^%.2f / n.\n"
      "//\n"
      "// ln(1 + y) = y + y^2 (-1/2 + y (1/3 + y (-1/4 + y (1/5 + y (-1/6 + y / 7))))),\n"
      "// Taylor's series to degree 7 on |y| <= 2^-16.997182 (the logarithm\n"
      "// kernel's reduction bound): truncation below 2^%.2f relative.\n"
      "// e^r - 1 = r + r^2 (1/2 + r (1/6 + r (1/24 + r (1/120 + r / 720)))), to\n"
      "// degree 6 on |r| <= 2^%.4f (ln2 / 2^13 and 2^-20 of it for a\n"
      "// rounded quotient): truncation below 2^%.2f.\n"
      "#ifndef NELTA_MATH_ELEMENTARY_POW_TABLES_HPP\n"
      "#define NELTA_MATH_ELEMENTARY_POW_TABLES_HPP\n"
      "\n"
      "#include \"double_double.hpp\"\n"
      "\n"
      "namespace nelta {\n"
      "namespace math {\n"
      "namespace elementary {\n"
      "namespace pow_detail {\n"
      "\n",
      std::log2(log_tables_error), std::log2(constants_error), log2_of(rest), std::log2(worst_coefficient),
      log_truncation, r_max, exp_truncation);
  std::printf("// The logarithm kernel's stage-1 entries, bin i = 0..256 (log_stage1).\n");
  print_table("ln_stage1", stage1, stage_bins, 0);
  std::printf("\n// Its stage-2 entries, bin j = -128..128 at index j + 128 (log_stage2).\n");
  print_table("ln_stage2", stage2, stage_bins, -128);
  std::printf("\n// 2^(i/64), i = 0..63.\n");
  print_table("exp2_coarse", coarse, exp_bins, 0);
  std::printf("\n// 2^(j/2^12), j = 0..63.\n");
  print_table("exp2_fine", fine, exp_bins, 0);
  std::printf("\n");
  print_pair("ln2", ln2_pair);
  std::printf("// ln2 / 2^12, and 2^12 / ln2 rounded to nearest.\n");
  print_pair("exp_step", step_pair);
  std::printf("inline constexpr double exp_inverse_step = %a;\n", inverse_step_value);
  std::printf("\n// ln(1 + y): 1/3, then -1/4, 1/5, -1/6, 1/7.\n");
  print_pair("log_third", third);
  std::printf("inline constexpr double log_tail[4] = {%a, %a, %a, %a};\n", log_tail[0], log_tail[1], log_tail[2],
              log_tail[3]);
  std::printf("// e^r - 1: 1/6, then 1/24, 1/120, 1/720.\n");
  print_pair("exp_sixth", sixth);
  std::printf("inline constexpr double exp_tail[3] = {%a, %a, %a};\n", exp_tail[0], exp_tail[1], exp_tail[2]);
  std::printf(
      "\n"
      "}  // namespace pow_detail\n"
      "}  // namespace elementary\n"
      "}  // namespace math\n"
      "}  // namespace nelta\n"
      "\n"
      "#endif\n");
  return EXIT_SUCCESS;
}
