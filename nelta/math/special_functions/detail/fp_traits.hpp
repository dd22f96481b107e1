// SPDX-License-Identifier: MIT
// Bit access to floating-point values, and the tags that choose between the
// platform's classification and work on the whole bit pattern.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_DETAIL_FP_TRAITS_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_DETAIL_FP_TRAITS_HPP

#include <cstring>

namespace nelta {
namespace math {
namespace detail {

// Use the platform's own classification for the type.
struct native_tag {};
// Work on the value's whole representation, copied into an unsigned integer.
struct ieee_copy_all_bits_tag {};

struct double_precision {};

template <class T, class Precision>
struct fp_traits_non_native;

// double as a 64-bit pattern; the copies keep every bit, NaN payloads included.
template <>
struct fp_traits_non_native<double, double_precision> {
  using bits = unsigned long long;
  static constexpr bits sign = 0x8000000000000000ull;

  static void get_bits(double x, bits& b) { std::memcpy(&b, &x, sizeof b); }
  static void set_bits(double& x, bits b) { std::memcpy(&x, &b, sizeof x); }
};

}  // namespace detail
}  // namespace math
}  // namespace nelta

#endif
