// Shared helpers of the test suite: errno observed through a sentinel, and
// results compared bit for bit with hex-float diagnostics.
#ifndef NELTA_TEST_SUPPORT_CHECKS_HPP
#define NELTA_TEST_SUPPORT_CHECKS_HPP

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

namespace nelta_test {

// A value no report stores: seeing it afterwards means errno was untouched.
constexpr int errno_sentinel = 4242;
// Expected-errno value for "the call leaves errno alone".
constexpr int untouched = errno_sentinel;

template <class T>
struct outcome {
  T value;
  int error;  // errno after the call
};

// Runs f with errno set to the sentinel and returns its result and errno.
template <class F>
auto with_sentinel(F f) -> outcome<decltype(f())> {
  errno = errno_sentinel;
  auto value = f();
  return {value, errno};
}

inline std::uint64_t bits_of(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

inline double from_bits(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// The 80 significant bits of an x87 value: exponent and sign, significand.
struct extended_bits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
  bool operator==(const extended_bits& o) const {
    return sign_exponent == o.sign_exponent && significand == o.significand;
  }
};

inline extended_bits bits_of(long double x) {
  extended_bits b;
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &x, sizeof raw);
  std::memcpy(&b.significand, raw, 8);
  std::memcpy(&b.sign_exponent, raw + 8, 2);
  return b;
}

inline long double from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &significand, 8);
  std::memcpy(raw + 8, &sign_exponent, 2);
  long double x;
  std::memcpy(&x, raw, sizeof x);
  return x;
}

inline std::string hex(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

inline std::string hex(long double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%La", x);
  return buf;
}

inline std::string errno_name(int e) {
  if (e == errno_sentinel) return "untouched";
  if (e == EDOM) return "EDOM";
  if (e == ERANGE) return "ERANGE";
  return std::to_string(e);
}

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
