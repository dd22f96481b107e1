// SPDX-License-Identifier: MIT
// Prints log_tables.hpp, the reduction tables of log_kernel.hpp, computed
// with MPFR at 1024 bits, with the reduction bounds the kernel's error budget
// relies on.  The test elementary_tables_regenerated builds it and compares
// its output with the header.
//
// Stage 1, on t in [1, 2): bin i = round((t - 1) * 256), 0 <= i <= 256, with
// r1 = R1 / 2^16, R1 = round(2^16 / (1 + i/256)).  Bins i >= 107 (t above
// about sqrt 2) fold a factor 2 into their entry: the kernel then works with
// t / 2 and exponent + 1, so that ln x never cancels between the exponent's
// multiple of ln 2 and the table entry.  The entry is L1 = -ln(r1) - fold * ln 2.
// Stage 2, on y1 = t * r1 - 1: bin j = round(y1 * 2^16), r2 = R2 / 2^33,
// R2 = round(2^33 / (1 + j / 2^16)), entry L2 = -ln(r2).
// Entries are printed rounded to nearest at 2^-126 (fast path, two's
// complement in two 64-bit words) and at 2^-254 (accurate path, four
// words), least significant word first, and as double-doubles for the
// FMA fast path: hi the double nearest the entry, lo the double nearest
// what is left, within 2^-53 |lo| <= 2^-106 |entry|.  With them, ln 2 the
// same way and the series' coefficients 1/k rounded to nearest.
#include <mpfr.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "mpfr_number.hpp"

namespace {

using gen::double_double;
using gen::number;
using gen::split;

// Two's complement words of round(v * 2^scale), most significant first.
void words(const number& v, int scale, int count, std::uint64_t* out) {
  number s;
  mpfr_mul_2si(s.v, v.v, scale, MPFR_RNDN);
  mpfr_rint(s.v, s.v, MPFR_RNDN);
  mpz_t z, m;
  mpz_init(z);
  mpz_init(m);
  mpfr_get_z(z, s.v, MPFR_RNDN);
  mpz_ui_pow_ui(m, 2, 64 * count);
  mpz_mod(z, z, m);  // two's complement
  for (int k = count - 1; k >= 0; --k) {
    out[k] = mpz_get_ui(z) & 0xffffffffffffffffull;  // unsigned long is 64 bits here
    mpz_fdiv_q_2exp(z, z, 64);
  }
  mpz_clear(z);
  mpz_clear(m);
}

// 1/k rounded to the nearest double.
double reciprocal(unsigned long k) {
  number v;
  mpfr_set_ui(v.v, 1, MPFR_RNDN);
  mpfr_div_ui(v.v, v.v, k, MPFR_RNDN);
  return mpfr_get_d(v.v, MPFR_RNDN);
}

long round_to_long(const number& v) {
  number r;
  mpfr_rint(r.v, v.v, MPFR_RNDN);
  return mpfr_get_si(r.v, MPFR_RNDN);
}

// log2 of |v|, for the printed bounds.
double log2_abs(const number& v) {
  number a;
  mpfr_abs(a.v, v.v, MPFR_RNDN);
  mpfr_log2(a.v, a.v, MPFR_RNDN);
  return mpfr_get_d(a.v, MPFR_RNDN);
}

void max_abs(number& acc, const number& v) {
  number a;
  mpfr_abs(a.v, v.v, MPFR_RNDN);
  if (mpfr_cmp(a.v, acc.v) > 0) mpfr_set(acc.v, a.v, MPFR_RNDN);
}

}  // namespace

int main() {
  constexpr int stage1_bins = 257, fold_from = 107;
  number ln2, t, r, l, y, y1_max, y2_max, lo, hi;
  mpfr_const_log2(ln2.v, MPFR_RNDN);
  mpfr_set_ui(y1_max.v, 0, MPFR_RNDN);
  mpfr_set_ui(y2_max.v, 0, MPFR_RNDN);
  long r1[stage1_bins];
  std::uint64_t fast1[stage1_bins][2], accurate1[stage1_bins][4];
  double_double dd1[stage1_bins];
  for (int i = 0; i < stage1_bins; ++i) {
    mpfr_set_ui(t.v, 256 + i, MPFR_RNDN);
    mpfr_div_ui(t.v, t.v, 256, MPFR_RNDN);  // bin centre
    mpfr_ui_div(r.v, 65536, t.v, MPFR_RNDN);
    r1[i] = round_to_long(r);
    mpfr_set_si(r.v, r1[i], MPFR_RNDN);
    mpfr_div_2ui(r.v, r.v, 16, MPFR_RNDN);
    mpfr_log(l.v, r.v, MPFR_RNDN);
    mpfr_neg(l.v, l.v, MPFR_RNDN);
    if (i >= fold_from) mpfr_sub(l.v, l.v, ln2.v, MPFR_RNDN);
    words(l, 126, 2, fast1[i]);
    words(l, 254, 4, accurate1[i]);
    dd1[i] = split(l.v);
    // y1 at the two edges of the bin (t within [1, 2))
    for (int edge = -1; edge <= 1; edge += 2) {
      mpfr_set_si(t.v, 2 * (256 + i) + edge, MPFR_RNDN);
      mpfr_div_ui(t.v, t.v, 512, MPFR_RNDN);
      if (mpfr_cmp_ui(t.v, 1) < 0) mpfr_set_ui(t.v, 1, MPFR_RNDN);
      if (mpfr_cmp_ui(t.v, 2) > 0) mpfr_set_ui(t.v, 2, MPFR_RNDN);
      mpfr_mul(y.v, t.v, r.v, MPFR_RNDN);
      mpfr_sub_ui(y.v, y.v, 1, MPFR_RNDN);
      max_abs(y1_max, y);
    }
  }
  // Stage 2 covers every y1 that stage 1 leaves.
  number scaled;
  mpfr_mul_2si(scaled.v, y1_max.v, 16, MPFR_RNDN);
  mpfr_add_d(scaled.v, scaled.v, 0.5, MPFR_RNDN);
  mpfr_floor(scaled.v, scaled.v);
  const long j_max = mpfr_get_si(scaled.v, MPFR_RNDN);
  const int stage2_bins = static_cast<int>(2 * j_max + 1);
  long* r2 = new long[stage2_bins];
  std::uint64_t(*fast2)[2] = new std::uint64_t[stage2_bins][2];
  std::uint64_t(*accurate2)[4] = new std::uint64_t[stage2_bins][4];
  double_double* dd2 = new double_double[stage2_bins];
  for (long j = -j_max; j <= j_max; ++j) {
    const int k = static_cast<int>(j + j_max);
    mpfr_set_si(t.v, j, MPFR_RNDN);
    mpfr_div_2ui(t.v, t.v, 16, MPFR_RNDN);
    mpfr_add_ui(t.v, t.v, 1, MPFR_RNDN);
    mpfr_ui_div(r.v, 1, t.v, MPFR_RNDN);
    mpfr_mul_2ui(r.v, r.v, 33, MPFR_RNDN);
    r2[k] = round_to_long(r);
    mpfr_set_si(r.v, r2[k], MPFR_RNDN);
    mpfr_div_2ui(r.v, r.v, 33, MPFR_RNDN);
    mpfr_log(l.v, r.v, MPFR_RNDN);
    mpfr_neg(l.v, l.v, MPFR_RNDN);
    words(l, 126, 2, fast2[k]);
    words(l, 254, 4, accurate2[k]);
    dd2[k] = split(l.v);
    for (int edge = -1; edge <= 1; edge += 2) {
      mpfr_set_si(y.v, 2 * j + edge, MPFR_RNDN);
      mpfr_div_2ui(y.v, y.v, 17, MPFR_RNDN);
      if (mpfr_cmpabs(y.v, y1_max.v) > 0) mpfr_copysign(y.v, y1_max.v, y.v, MPFR_RNDN);
      mpfr_add_ui(y.v, y.v, 1, MPFR_RNDN);
      mpfr_mul(y.v, y.v, r.v, MPFR_RNDN);
      mpfr_sub_ui(y.v, y.v, 1, MPFR_RNDN);
      max_abs(y2_max, y);
    }
  }
  std::printf(
      "// SPDX-License-Identifier: MIT\n"
      "// Generated by gen/log_tables.cpp, which the test\n"
      "// elementary_tables_regenerated runs: edit the generator, not this file.\n"
      "//\n"
      "// The two reduction stages of the logarithm kernel (log_kernel.hpp), from\n"
      "// MPFR at 1024 bits: each bin's R, and its entry -ln(R / 2^k) (minus ln 2\n"
      "// where folded) rounded to nearest, at 2^-126 for the fast path and at\n"
      "// 2^-254 for the accurate one (half a unit each), two's complement, in\n"
      "// 64-bit words least significant first.  Reduction bounds, at the bins'\n"
      "// edges: |y1| <= 2^%.6f, |y| <= 2^%.6f.\n"
      "#ifndef NELTA_MATH_ELEMENTARY_LOG_TABLES_HPP\n"
      "#define NELTA_MATH_ELEMENTARY_LOG_TABLES_HPP\n"
      "\n"
      "#include \"fixed_point.hpp\"\n"
      "\n"
      "namespace nelta {\n"
      "namespace math {\n"
      "namespace elementary {\n"
      "\n"
      "struct log_table_entry {\n"
      "  u64 r;\n"
      "  u64 low, high;  // the entry at 2^-126\n"
      "};\n"
      "\n",
      log2_abs(y1_max), log2_abs(y2_max));
  std::printf(
      "// Stage 1, bin i of t in [1, 2): R1 = round(2^16 / (1 + i/256)), and\n"
      "// -ln(R1 / 2^16), minus ln 2 from i = %d on, rounded at 2^-126.\n",
      fold_from);
  std::printf("inline constexpr log_table_entry log_stage1[%d] = {\n", stage1_bins);
  for (int i = 0; i < stage1_bins; ++i)
    std::printf("    {0x%05lx, 0x%016" PRIx64 ", 0x%016" PRIx64 "},  // %d\n", r1[i], fast1[i][1],
                fast1[i][0], i);
  std::printf("};\n\n");
  std::printf(
      "// Stage 2, bin j = -%ld..%ld of y1 (at index j + %ld):\n"
      "// R2 = round(2^33 / (1 + j/2^16)), and -ln(R2 / 2^33) rounded at 2^-126.\n",
      j_max, j_max, j_max);
  std::printf("inline constexpr log_table_entry log_stage2[%d] = {\n", stage2_bins);
  for (int k = 0; k < stage2_bins; ++k)
    std::printf("    {0x%09lx, 0x%016" PRIx64 ", 0x%016" PRIx64 "},  // %ld\n", r2[k], fast2[k][1],
                fast2[k][0], k - j_max);
  std::printf("};\n\n");
  std::printf("// The same entries at 2^-254 for the accurate path.\n");
  std::printf("inline constexpr u64 log_stage1_accurate[%d][4] = {\n", stage1_bins);
  for (int i = 0; i < stage1_bins; ++i)
    std::printf("    {0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 "},\n",
                accurate1[i][3], accurate1[i][2], accurate1[i][1], accurate1[i][0]);
  std::printf("};\n\n");
  std::printf("inline constexpr u64 log_stage2_accurate[%d][4] = {\n", stage2_bins);
  for (int k = 0; k < stage2_bins; ++k)
    std::printf("    {0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 ", 0x%016" PRIx64 "},\n",
                accurate2[k][3], accurate2[k][2], accurate2[k][1], accurate2[k][0]);
  std::printf("};\n");
  std::printf(
      "\n// The same entries as double-doubles for the FMA fast path, hi + lo\n"
      "// within 2^-106 relative.\n"
      "struct log_dd_entry {\n"
      "  double hi, lo;\n"
      "};\n");
  std::printf("inline constexpr log_dd_entry log_stage1_dd[%d] = {\n", stage1_bins);
  for (int i = 0; i < stage1_bins; ++i) std::printf("    {%a, %a},\n", dd1[i].hi, dd1[i].lo);
  std::printf("};\n\n");
  std::printf("inline constexpr log_dd_entry log_stage2_dd[%d] = {\n", stage2_bins);
  for (int k = 0; k < stage2_bins; ++k) std::printf("    {%a, %a},\n", dd2[k].hi, dd2[k].lo);
  std::printf("};\n");
  const double_double ln2_dd = split(ln2.v);
  std::printf(
      "\n// ln 2 as a double-double, and 1/3, 1/5, 1/6 rounded to nearest doubles\n"
      "// (1/4 is exact): the series of the FMA fast path.\n"
      "inline constexpr log_dd_entry log_ln2_dd = {%a, %a};\n"
      "inline constexpr double log_dd_third = %a;\n"
      "inline constexpr double log_dd_fifth = %a;\n"
      "inline constexpr double log_dd_sixth = %a;\n",
      ln2_dd.hi, ln2_dd.lo, reciprocal(3), reciprocal(5), reciprocal(6));
  delete[] r2;
  delete[] fast2;
  delete[] accurate2;
  delete[] dd2;
  number ln2_words;
  mpfr_set(ln2_words.v, ln2.v, MPFR_RNDN);
  std::uint64_t w[4];
  words(ln2_words, 256, 4, w);
  std::printf(
      "\n// ln 2 rounded at 2^-256.\n"
      "inline constexpr u256 log_ln2_accurate = {{0x%016" PRIx64 ", 0x%016" PRIx64
      ", 0x%016" PRIx64
      ",\n"
      "                                           0x%016" PRIx64 "}};\n",
      w[3], w[2], w[1], w[0]);
  std::printf(
      "\n"
      "}  // namespace elementary\n"
      "}  // namespace math\n"
      "}  // namespace nelta\n"
      "\n"
      "#endif\n");
  return EXIT_SUCCESS;
}
