// SPDX-License-Identifier: MIT
// ln x in long double, correctly rounded to nearest for every x.
//
// The kernel (log_kernel.hpp) gives ln x within 2^-113.8 relative near 1 and
// about 2^-106 elsewhere; round_nearest() decides from that in all but about
// 1 call in 2^40, and otherwise the accurate path, within about 2^-237, does.
// ln x is never exactly halfway between two long doubles (ln x is
// transcendental for x != 1), and its hardest cases sit far above 2^-237.
#include <limits>

#include "log.hpp"
#include "log_kernel.hpp"
#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {

long double log(long double x) {
  const binary80 b = decode(x);
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return long_double_format::infinity(true);
      case encoding::infinity:
        return b.negative ? std::numeric_limits<long double>::quiet_NaN() : x;
      case encoding::nan:
        return x + x;  // quietened
      default:
        return invalid_operand(x);
    }
  }
  if (b.negative) return std::numeric_limits<long double>::quiet_NaN();
  const u64 m = b.significand;
  const int e = b.exponent;
  if (e == 0 && m == u64{1} << 63) return 0.0L;  // ln 1 = +0, the one exact case
  long double r;
  const log_approximation<u128> fast = log_fast(m, e);
  if (round_nearest<long_double_format>(fast.negative, fast.exponent, fast.mantissa, fast.err, &r))
    return r;
  const log_approximation<u256> accurate = log_accurate(m, e);
  return round_accurate<long_double_format>(accurate.negative, accurate.exponent, accurate.mantissa,
                                            accurate.err);
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
long double tools::log(long double x) { return elementary::log(x); }
#endif

}  // namespace math
}  // namespace nelta
