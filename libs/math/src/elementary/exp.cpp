// SPDX-License-Identifier: MIT
// e^x in long double, correctly rounded to nearest for every argument.
//
// x is turned into the kernel's fixed-point argument, exactly when that can
// be (always for the accurate path, for |x| >= 2^-49 in the fast one), and
// the kernel's approximation rounded by round_nearest(), which also gives the
// subnormal results, the overflow to +inf and the underflow to +0.  The
// accurate path runs only when the fast one cannot decide the rounding: about
// once in 2^48 calls.
#include "exp_kernel.hpp"
#include "fixed_point.hpp"
#include "nelta/math/tools/elementary.hpp"

// With the platform's elementary functions the header defines exp itself.
#ifndef NELTA_PLATFORM_ELEMENTARY

namespace nelta {
namespace math {
namespace tools {

long double exp(long double x) {
  using namespace elementary;
  const long_double_fields f = fields_of(x);
  const bool negative = f.negative;
  const int biased = f.biased;
  const u64 significand = f.significand;

  if (biased == 0x7fff) {
    if (significand << 1 != 0) return x + x;  // NaN, quieted
    return negative ? 0.0L : x;
  }
  // |x| < 2^-66: e^x is within 2^-65.9 of 1, closer than the midpoints
  // 1 - 2^-65 and 1 + 2^-64 on either side.  Subnormal and zero x land here.
  if (biased < 16383 - 66) return 1.0L;
  // Beyond ln(LDBL_MAX) = 11356.52 the result overflows, below
  // ln(2^-16446) = -11399.50 (half the smallest subnormal) it rounds to 0.
  if (biased >= 16383 + 13) {
    if (!negative && (biased > 16383 + 13 || significand >= 0xb174000000000000u))  // 11357
      return __builtin_huge_vall();
    if (negative && (biased > 16383 + 13 || significand >= 0xb220000000000000u))  // 11400
      return 0.0L;
  }
  const int exponent = biased - 16383;  // -66 <= exponent <= 13

  // Fast path: |x| in units of 2^-112.  Below 2^-49 the shift drops bits of
  // x, under one unit: a relative error of 2^-112 in e^x, 2^16 units of m.
  signed_fixed128 t{negative, 0};
  u128 err = exp_fast_err;
  const int shift = exponent + 49;
  if (shift >= 0) {
    t.magnitude = static_cast<u128>(significand) << shift;
  } else {
    t.magnitude = significand >> -shift;
    err += static_cast<u128>(1) << 16;
  }
  const exp_approx128 fast = exp_fixed_fast(t);
  long double result;
  if (round_nearest<long_double_format>(false, fast.exponent, fast.mantissa, err, &result))
    return result;

  // Accurate path: x in units of 2^-240 is exact (shift >= 111).
  signed_fixed256 wide{negative, u256{{significand, 0, 0, 0}} << (exponent + 177)};
  const exp_approx256 accurate = exp_fixed_accurate(wide);
  // e^x is never a midpoint for x != 0 (Lindemann), and the published worst
  // cases are decided far sooner than the bound allows.
  return round_accurate<long_double_format>(false, accurate.exponent, accurate.mantissa, exp_accurate_err);
}

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
