// SPDX-License-Identifier: MIT
// Prints log1p_double_tables.hpp, the reduction table of the double
// ln(1 + x)'s rung 1 (log1p.cpp), computed with MPFR at 1024 bits, with the
// largest |r| it leaves.  The test elementary_tables_regenerated builds it and
// compares its output with the header.
//
// t = 1 + x = 2^e * m, m in [1, 2); bin i = the top 7 bits of m's fraction.
// Bins i >= 53 (m >= 1.4140625, about sqrt 2) work with y = m / 2 and e + 1,
// the others with y = m, so that ln y never cancels against e ln 2; the
// table is in the order of y, entry j = (i - 53) mod 128, so that the bits of
// t less those of 0.70703125 = 2^-1 * 1.4140625 give j and e at once.  Each
// bin has c = 1 / (the bin's centre in y) rounded to a multiple of 2^-8 for
// y >= 1 and of 2^-7 for y < 1, so that c y - 1, a multiple of 2^-60 below
// 2^-7, is a double (one exact fma); the three bins within 2^-7 of y = 1
// (i = 0, 126 and 127) have c = 1 and ln c exactly 0: ln(1 + x) for small x
// is then log1p(r) alone, never a difference (the grid's c for bin 126 would
// leave ln(1 + x) at half of ln c).  The entry is -ln c rounded to a multiple of
// 2^-42 (so that e ln2_head + head is exact), then the rest rounded to
// nearest in a double.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mpfr_number.hpp"

namespace {

using gen::number;

constexpr int series_terms = 8;

// v rounded to nearest at `bits` significant bits.
double round_bits(double v, int bits) {
  int e;
  std::frexp(v, &e);
  return std::ldexp(std::nearbyint(std::ldexp(v, bits - e)), e - bits);
}

// Lines with a trailing comment, the comments aligned two columns after
// the longest line, as clang-format leaves them.
void print_commented(const std::vector<std::string>& code, const std::vector<std::string>& comments) {
  std::size_t width = 0;
  for (const std::string& line : code) width = line.size() > width ? line.size() : width;
  for (std::size_t i = 0; i < code.size(); ++i)
    std::printf("%s%*s// %s\n", code[i].c_str(), static_cast<int>(width - code[i].size() + 2), "",
                comments[i].c_str());
}

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

}  // namespace

int main() {
  double max_r = 0, max_ratio = 0, max_share = 0, max_rest = 0;
  std::vector<std::string> c_rows, head_rows, tail_rows, indices;
  for (int j = 0; j < 128; ++j) {
    const int i = (j + 53) % 128;
    const bool folded = i >= 53;
    const double lo_y = (1 + i / 128.0) / (folded ? 2 : 1), hi_y = (1 + (i + 1) / 128.0) / (folded ? 2 : 1);
    const double grid = folded ? 128 : 256;
    const double c = (i == 0 || i >= 126) ? 1.0 : std::nearbyint(2 / (lo_y + hi_y) * grid) / grid;
    // |c y - 1| at both ends of the bin (y below hi_y, so this bounds it)
    max_r = std::fmax(max_r, std::fmax(std::fabs(c * lo_y - 1), std::fabs(c * hi_y - 1)));
    number l, rest;
    mpfr_set_d(l.v, c, MPFR_RNDN);
    mpfr_log(l.v, l.v, MPFR_RNDN);
    mpfr_neg(l.v, l.v, MPFR_RNDN);
    // head: -ln c to the nearest multiple of 2^-42, the last bit of
    // ln2_head, so that e ln2_head + head is exact
    number on_grid;
    mpfr_mul_2si(on_grid.v, l.v, 42, MPFR_RNDN);
    mpfr_rint(on_grid.v, on_grid.v, MPFR_RNDN);
    mpfr_mul_2si(on_grid.v, on_grid.v, -42, MPFR_RNDN);
    const double head = c == 1 ? 0 : mpfr_get_d(on_grid.v, MPFR_RNDN);  // exact; +0, not -0
    mpfr_sub_d(rest.v, l.v, head, MPFR_RNDN);
    const double tail = c == 1 ? 0 : mpfr_get_d(rest.v, MPFR_RNDN);
    mpfr_sub_d(rest.v, rest.v, tail, MPFR_RNDN);
    if (c != 1) max_rest = std::fmax(max_rest, std::fabs(mpfr_get_d(rest.v, MPFR_RNDN)));
    c_rows.push_back(format("        %a,", c));
    head_rows.push_back(format("        %a,", head));
    tail_rows.push_back(format("        %a,", tail));
    indices.push_back(std::to_string(j) + ": bin " + std::to_string(i));
    // away from y = 1 the result, near ln y with e = 0, must dominate r:
    // the largest |r| / |ln y| over the bin, y at its ends
    if (c != 1) {
      max_share = std::fmax(max_share, std::fmax(std::fabs(c * lo_y - 1), std::fabs(c * hi_y - 1)) / std::fabs(head));
      max_ratio = std::fmax(max_ratio, std::fmax(std::fabs(c * lo_y - 1), std::fabs(c * hi_y - 1)) /
                                           std::fmin(std::fabs(std::log(lo_y)), std::fabs(std::log(hi_y))));
    }
  }
  // ln 2 = head + tail, head with 42 significant bits so that e * head is
  // exact for |e| <= 1024.
  number ln2, rest;
  mpfr_const_log2(ln2.v, MPFR_RNDN);
  const double ln2_head = round_bits(mpfr_get_d(ln2.v, MPFR_RNDN), 42);
  mpfr_sub_d(rest.v, ln2.v, ln2_head, MPFR_RNDN);
  const double ln2_tail = mpfr_get_d(rest.v, MPFR_RNDN);
  mpfr_sub_d(rest.v, rest.v, ln2_tail, MPFR_RNDN);
  const double ln2_rest = std::log2(std::fabs(mpfr_get_d(rest.v, MPFR_RNDN)));

  std::printf(
      "// SPDX-License-Identifier: MIT\n"
      "// Generated by gen/log1p_double_tables.cpp, which the test\n"
      "// elementary_tables_regenerated runs: edit the generator, not this file.\n"
      "//\n"
      "// The reduction of the double ln(1 + x)'s rung 1 (log1p.cpp).  t = 1 + x =\n"
      "// 2^e * m, m in [1, 2); bin i, the top 7 bits of m's fraction, holds y = m,\n"
      "// or y = m / 2 from bin 53 (m >= 1.4140625, about sqrt 2) on, and is entry\n"
      "// (i - 53) mod 128, in the order of y.  Each bin has c = 1 / (the bin's\n"
      "// centre in y) rounded to a multiple of 2^-8 for y >= 1 and of 2^-7 for\n"
      "// y < 1 (c y - 1 is then a multiple of 2^-60), except the three bins within\n"
      "// 2^-7 of y = 1 (0, 126 and 127), whose c is 1.  -ln c = head + tail, head\n"
      "// -ln c rounded to the nearest multiple of 2^-42 (ln2_head's last bit, so\n"
      "// that e ln2_head + head is exact), tail the rest rounded to nearest (MPFR at\n"
      "// 1024 bits): within 2^%.2f.  Over the bins, max |c y - 1| = %a = 2^%.4f;\n"
      "// off the bins of c = 1, max |c y - 1| / |ln y| = %.4f and\n"
      "// max |c y - 1| / |ln c| = %.4f.\n"
      "#ifndef NELTA_MATH_ELEMENTARY_LOG1P_DOUBLE_TABLES_HPP\n"
      "#define NELTA_MATH_ELEMENTARY_LOG1P_DOUBLE_TABLES_HPP\n"
      "\n"
      "namespace nelta {\n"
      "namespace math {\n"
      "namespace elementary {\n"
      "namespace log1p_double_tables {\n"
      "\n"
      "// Three arrays, so that one index and one base reach an entry's three.\n"
      "struct reduction_table {\n"
      "  double c[128];     // c ~ 1/y\n"
      "  double head[128];  // -ln c = head + tail\n"
      "  double tail[128];\n"
      "};\n"
      "\n"
      "inline constexpr reduction_table reduction = {\n",
      std::log2(max_rest), max_r, std::log2(max_r), max_ratio, max_share);
  for (const std::vector<std::string>* rows : {&c_rows, &head_rows, &tail_rows}) {
    std::printf("    {\n");
    print_commented(*rows, indices);
    std::printf("    },\n");
  }
  std::printf("};\n\n");
  std::printf(
      "// ln 2 = head + tail, head with 42 significant bits so that e * head is\n"
      "// exact for |e| <= 1024; |ln 2 - head - tail| = 2^%.2f.\n",
      ln2_rest);
  std::printf("inline constexpr double ln2_head = %a;\n", ln2_head);
  std::printf("inline constexpr double ln2_tail = %a;\n", ln2_tail);

  // The series of both rungs 1: log1p(r) = r - r^2/2 + r^3 Q(r), Q(r) the
  // sum of (-1)^k r^k / (k + 3), Taylor's coefficients each rounded to
  // nearest.  Cut after r^7, Q leaves out less than |r|^8 / 11 / (1 - |r|)
  // for |r| <= 2^-7, and the largest rounding of a coefficient, relative to
  // it, is that of 1/3.
  std::vector<std::string> coefficients, powers;
  double largest_rounding = 0;
  for (int k = 0; k < series_terms; ++k) {
    number exact;
    mpfr_set_si(exact.v, k % 2 == 0 ? 1 : -1, MPFR_RNDN);
    mpfr_div_si(exact.v, exact.v, k + 3, MPFR_RNDN);
    const double rounded = mpfr_get_d(exact.v, MPFR_RNDN);
    number error;
    mpfr_sub_d(error.v, exact.v, rounded, MPFR_RNDN);
    mpfr_div(error.v, error.v, exact.v, MPFR_RNDN);
    largest_rounding = std::fmax(largest_rounding, std::fabs(mpfr_get_d(error.v, MPFR_RNDN)));
    coefficients.push_back(format("    %a,", rounded));
    powers.push_back("r^" + std::to_string(k));
  }
  const double cut = std::ldexp(1.0, -7 * series_terms) / (series_terms + 3) / (1 - 0x1p-7);
  std::printf(
      "\n"
      "// log1p(r) = r - r^2/2 + r^3 Q(r), Q(r) = 1/3 - r/4 + r^2/5 - ... - r^7/10:\n"
      "// Taylor's coefficients of (-1)^k r^k / (k + 3), each rounded to nearest,\n"
      "// the largest rounding 2^%.2f of its coefficient.  For |r| <= 2^-7 the terms\n"
      "// left out are within 2^%.2f of Q.\n",
      std::log2(largest_rounding), std::log2(cut));
  std::printf("inline constexpr double series[%d] = {\n", series_terms);
  print_commented(coefficients, powers);
  std::printf("};\n");
  std::printf(
      "\n"
      "}  // namespace log1p_double_tables\n"
      "}  // namespace elementary\n"
      "}  // namespace math\n"
      "}  // namespace nelta\n"
      "\n"
      "#endif\n");
  return 0;
}
