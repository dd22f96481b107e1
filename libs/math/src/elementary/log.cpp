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
  // ln 1 = +0, the one exact case
  if (b.exponent == 0 && b.significand == u64{1} << 63) return 0.0L;
  long double r;
  if (round_nearest<long_double_format>(log_fast(b), &r)) return r;
  return round_accurate<long_double_format>(log_accurate(b));
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
long double tools::log(long double x) { return elementary::log(x); }
#endif

}  // namespace math
}  // namespace nelta
