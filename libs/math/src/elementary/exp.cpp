// SPDX-License-Identifier: MIT
// e^x in long double, correctly rounded to nearest for every argument.
//
// x is turned into the kernel's fixed-point argument, exactly when that can
// be (always for the accurate path, for |x| >= 2^-49 in the fast one), and
// the kernel's approximation rounded by round_nearest(), which also gives the
// subnormal results, the overflow to +inf and the underflow to +0.  The
// accurate path runs only when the fast one cannot decide the rounding: about
// once in 2^48 calls.
#include "exp.hpp"
#include "exp_kernel.hpp"
#include "fixed_point.hpp"
#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {

namespace {

// Fast path: |x| in units of 2^-112.  Below 2^-49 the shift drops bits of x,
// under one unit: a relative error of 2^-112 in e^x, 2^16 units of m.
NELTA_ELEMENTARY_HOT approximation<u128> fast(const binary80& x) {
  const int shift = x.exponent + 49;
  const u128 magnitude =
      shift >= 0 ? static_cast<u128>(x.significand) << shift : static_cast<u128>(x.significand >> -shift);
  approximation<u128> a = exp_fixed_fast({x.negative, magnitude});
  if (shift < 0) a.err += static_cast<u128>(1) << 16;
  return a;
}

// Accurate path: x in units of 2^-240 is exact (shift >= 111).
NELTA_ELEMENTARY_COLD approximation<u256> accurate(const binary80& x) {
  return exp_fixed_accurate({x.negative, u256{{x.significand, 0, 0, 0}} << (x.exponent + 177)});
}

}  // namespace

approximation<u128> exp_fast(const binary80& x) { return fast(x); }
approximation<u256> exp_accurate(const binary80& x) { return accurate(x); }

// e^x for a finite x, from the range tests on.
NELTA_ELEMENTARY_HOT long double exp_finite(const binary80& b) {
  // |x| < 2^-66: e^x is within 2^-65.9 of 1, closer than the midpoints
  // 1 - 2^-65 and 1 + 2^-64 on either side.  Subnormal x land here.
  if (b.exponent < -66) return 1.0L;
  // Beyond ln(LDBL_MAX) = 11356.52 the result overflows, below
  // ln(2^-16446) = -11399.50 (half the smallest subnormal) it rounds to 0.
  if (b.exponent >= 13) {
    if (!b.negative && (b.exponent > 13 || b.significand >= 0xb174000000000000u))  // 11357
      return __builtin_huge_vall();
    if (b.negative && (b.exponent > 13 || b.significand >= 0xb220000000000000u))  // 11400
      return 0.0L;
  }
  long double result;
  if (round_nearest<long_double_format>(fast(b), &result)) return result;
  // e^x is never a midpoint for x != 0 (Lindemann), and the published worst
  // cases are decided far sooner than the bound allows.
  return round_accurate<long_double_format>(accurate(b));
}

long double exp(long double x) {
  const binary80 b = decode(x);
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return 1.0L;
      case encoding::infinity:
        return b.negative ? 0.0L : x;
      case encoding::nan:
        return x + x;  // quietened
      default:
        return invalid_operand(x);
    }
  }
  return exp_finite(b);
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
long double tools::exp(long double x) { return elementary::exp(x); }
long double tools::exp_of_fields(bool negative, int exponent, std::uint64_t significand) {
  return elementary::exp_finite({negative, exponent, significand, elementary::encoding::finite});
}
#endif

}  // namespace math
}  // namespace nelta
