// SPDX-License-Identifier: MIT
// Shared checks of the test suite: results compared bit for bit with
// hex-float diagnostics, and the errno each call leaves (values.hpp holds
// the values and helpers these build on).
#ifndef NELTA_TEST_SUPPORT_CHECKS_HPP
#define NELTA_TEST_SUPPORT_CHECKS_HPP

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "values.hpp"

namespace nelta_test {

// A row of a table of cases: the argument (or the two), the result expected
// bit for bit, and the errno the call must leave (untouched for none).
struct unary_case {
  double x;
  double expected;
  int error;
};

struct binary_case {
  double x;
  double y;
  double expected;
  int error;
};

inline ::testing::AssertionResult same_bits(double actual, double expected) {
  if (bits_of(actual) == bits_of(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hex(actual) << " is not " << hex(expected);
}

inline ::testing::AssertionResult same_bits(long double actual, long double expected) {
  if (bits_of(actual) == bits_of(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hex(actual) << " is not " << hex(expected);
}

template <class T>
std::string describe(T v) {
  if constexpr (std::is_floating_point_v<T>)
    return hex(v);
  else
    return std::to_string(v);
}

// Checks one call: its result (bit for bit when floating) and the errno it
// left.
template <class T>
::testing::AssertionResult reports(const outcome<T>& got, T expected, int expected_errno) {
  bool value_ok;
  if constexpr (std::is_floating_point_v<T>)
    value_ok = bits_of(got.value) == bits_of(expected);
  else
    value_ok = got.value == expected;
  if (value_ok && got.error == expected_errno) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << describe(got.value) << " with errno " << errno_name(got.error)
         << ", expected " << describe(expected) << " with errno " << errno_name(expected_errno);
}

}  // namespace nelta_test

#endif
