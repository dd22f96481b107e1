// SPDX-License-Identifier: MIT
// ln x in long double, correctly rounded to nearest for every x.
//
// The kernel (log_kernel.hpp) gives ln x within 2^-113.8 relative near 1 and
// about 2^-106 elsewhere (2^-98 on the FMA path); round_nearest() decides
// from that in all but about 1 call in 2^33, and otherwise the accurate
// path, within about 2^-237, does.
// ln x is never exactly halfway between two long doubles (ln x is
// transcendental for x != 1), and its hardest cases sit far above 2^-237.
#include <limits>

#include "log.hpp"
#include "log_kernel.hpp"
#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {

NELTA_ELEMENTARY_FMA approximation<u128> log_fast_fma(const binary80& x) { return log_dd(x); }

namespace {

// What round_sum_to_long_double() leaves (sums at an end of a binade, every
// call under an x87 precision control below 64 bits, the hard cases) to
// round_nearest() and the accurate path.  x's fields in registers, so that
// the FMA path reaches it by a jump (a binary80 made there would need a
// frame to hold it for the call).
NELTA_ELEMENTARY_COLD NELTA_ELEMENTARY_FMA extended log_rounded_rare(int exponent, u64 significand) {
  const binary80 x{false, exponent, significand, encoding::finite};
  extended r;
  if (round_nearest<extended_format>(log_dd(x), &r)) return r;
  return round_accurate<extended_format>(log_accurate(x));
}

// ln x from the FMA fast path, rounded from its two doubles where that
// decides: out of line, compiled for FMA.  It takes x's fields in registers
// (a binary80 would be stored field by field and copied as 16 bytes, which
// waits for the stores) and returns the result itself (through a pointer it
// would be stored and loaded once more).
NELTA_ELEMENTARY_FMA extended log_rounded_fma(int exponent, u64 significand) {
  const double_double v = log_detail::log_sum_dd<112>(log_detail::stages(significand, exponent));
  extended r;
  if (round_sum_to_long_double(v.hi, v.lo, log_detail::dd_bound_bits, &r)) return r;
  return log_rounded_rare(exponent, significand);
}

// ln x from the integer fast path, or the accurate one where that cannot
// decide: out of line as well, x's fields in registers, so that log()
// itself saves no registers before it jumps to either path.
__attribute__((noinline)) extended log_rounded_integer(int exponent, u64 significand) {
  const binary80 x{false, exponent, significand, encoding::finite};
  extended r;
  if (round_nearest<extended_format>(log_fast(x), &r)) return r;
  return round_accurate<extended_format>(log_accurate(x));
}

// The whole function, inlined into both entries below: log(x) is then the
// function the library calls, which tools::log reaches by a plain jump (a
// call with another argument in front would store x and load it again).
NELTA_ELEMENTARY_HOT extended log_with(fast_path path, extended x) {
  const binary80 b = decode(x);
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return extended_format::infinity(true);
      case encoding::infinity:
        return b.negative ? std::numeric_limits<extended>::quiet_NaN() : x;
      case encoding::nan:
        return x + x;  // quietened
      default:
        return invalid_operand(x);
    }
  }
  if (b.negative) return std::numeric_limits<extended>::quiet_NaN();
  // ln 1 = +0, the one exact case
  if (b.exponent == 0 && b.significand == u64{1} << 63) return extended(0);
  if (path == fast_path::double_double) return log_rounded_fma(b.exponent, b.significand);
  return log_rounded_integer(b.exponent, b.significand);
}

}  // namespace

extended log_on(fast_path path, extended x) { return log_with(path, x); }
extended log(extended x) { return log_with(which_fast_path(), x); }

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
tools::extended tools::log(extended x) { return elementary::log(x); }
#endif

}  // namespace math
}  // namespace nelta
