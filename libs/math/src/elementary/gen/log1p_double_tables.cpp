// SPDX-License-Identifier: MIT
// Prints the reduction table of the double ln(1 + x) fast path (log1p.cpp),
// computed with MPFR at 1024 bits, and the largest |r| it leaves.
//
//   g++ -O2 -std=c++17 log1p_double_tables.cpp -lmpfr -lgmp -o log1p_double_tables && ./log1p_double_tables
//
// t = 1 + x = 2^e * m, m in [1, 2); bin i = the top 7 bits of m's fraction.
// Bins i >= 53 (m >= 1.4140625, about sqrt 2) work with y = m / 2 and e + 1,
// the others with y = m, so that ln y never cancels against e ln 2.  Each bin
// has c = 1 / (the bin's centre in y) rounded to 12 significant bits, except
// the two that hold y = 1 (bins 0 and 127), whose c is 1 and ln c exactly 0:
// ln(1 + x) for small x is then log1p(r) alone, never a difference.  The
// entry is -ln c rounded to nearest in a double, then the rest rounded again.
#include <mpfr.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr mpfr_prec_t precision = 1024;

struct number {
  mpfr_t v;
  number() { mpfr_init2(v, precision); }
  ~number() { mpfr_clear(v); }
  number(const number&) = delete;
  number& operator=(const number&) = delete;
};

// v rounded to nearest at `bits` significant bits.
double round_bits(double v, int bits) {
  int e;
  std::frexp(v, &e);
  return std::ldexp(std::nearbyint(std::ldexp(v, bits - e)), e - bits);
}

}  // namespace

int main() {
  double max_r = 0, max_ratio = 0, max_share = 0;
  std::printf("// i: c, -ln c (head, tail)\n");
  for (int i = 0; i < 128; ++i) {
    const bool folded = i >= 53;
    const double lo_y = (1 + i / 128.0) / (folded ? 2 : 1), hi_y = (1 + (i + 1) / 128.0) / (folded ? 2 : 1);
    const double c = (i == 0 || i == 127) ? 1.0 : round_bits(2 / (lo_y + hi_y), 12);
    // |c y - 1| at both ends of the bin (y below hi_y, so this bounds it)
    max_r = std::fmax(max_r, std::fmax(std::fabs(c * lo_y - 1), std::fabs(c * hi_y - 1)));
    number l, rest;
    mpfr_set_d(l.v, c, MPFR_RNDN);
    mpfr_log(l.v, l.v, MPFR_RNDN);
    mpfr_neg(l.v, l.v, MPFR_RNDN);
    const double head = c == 1 ? 0 : mpfr_get_d(l.v, MPFR_RNDN);  // +0, not -0
    mpfr_sub_d(rest.v, l.v, head, MPFR_RNDN);
    const double tail = c == 1 ? 0 : mpfr_get_d(rest.v, MPFR_RNDN);
    std::printf("    {%-14a, %-22a, %-23a},  // %d\n", c, head, tail, i);
    // away from y = 1 the result, near ln y with e = 0, must dominate r:
    // the largest |r| / |ln y| over the bin, y at its ends
    if (c != 1) {
      max_share = std::fmax(max_share, std::fmax(std::fabs(c * lo_y - 1), std::fabs(c * hi_y - 1)) / std::fabs(head));
      max_ratio = std::fmax(max_ratio, std::fmax(std::fabs(c * lo_y - 1), std::fabs(c * hi_y - 1)) /
                                           std::fmin(std::fabs(std::log(lo_y)), std::fabs(std::log(hi_y))));
    }
  }
  std::printf("// max |c y - 1| = %a = 2^%.4f\n", max_r, std::log2(max_r));
  std::printf("// max |c y - 1| / |ln y| off the bins of y = 1: %.4f\n", max_ratio);
  std::printf("// max |c y - 1| / |ln c| off the bins of y = 1: %.4f\n", max_share);
  // ln 2 = head + tail, head with 42 significant bits so that e * head is
  // exact for |e| <= 1024.
  number ln2, rest;
  mpfr_const_log2(ln2.v, MPFR_RNDN);
  const double head = round_bits(mpfr_get_d(ln2.v, MPFR_RNDN), 42);
  mpfr_sub_d(rest.v, ln2.v, head, MPFR_RNDN);
  const double tail = mpfr_get_d(rest.v, MPFR_RNDN);
  mpfr_sub_d(rest.v, rest.v, tail, MPFR_RNDN);
  std::printf("// ln 2 = %a + %a, |rest| = 2^%.2f\n", head, tail, std::log2(std::fabs(mpfr_get_d(rest.v, MPFR_RNDN))));
  return 0;
}
