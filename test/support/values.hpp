// SPDX-License-Identifier: MIT
// Values and bit-level helpers shared by the test suite and the fuzz target,
// free of GoogleTest: the errno sentinel, the infinities and NaNs, the bits
// of a double or an x87 value, and hex-float text.
#ifndef NELTA_TEST_SUPPORT_VALUES_HPP
#define NELTA_TEST_SUPPORT_VALUES_HPP

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace nelta_test {

// With `using namespace nelta_test`, nan also needs `using nelta_test::nan;`:
// the C library declares a function ::nan beside it.
inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr long double linf = std::numeric_limits<long double>::infinity();
inline constexpr long double lnan = std::numeric_limits<long double>::quiet_NaN();
inline constexpr double dbl_max = std::numeric_limits<double>::max();
inline constexpr double denorm_min = std::numeric_limits<double>::denorm_min();

// A value no report stores: seeing it afterwards means errno was untouched.
inline constexpr int errno_sentinel = 4242;
// Expected-errno value for "the call leaves errno alone".
inline constexpr int untouched = errno_sentinel;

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

// Hex-float text; a NaN, which %a prints as "nan" whatever its sign and
// payload, as its bits, so that two different NaNs read differently.
inline std::string hex(double x) {
  char buf[64];
  if (x != x)
    std::snprintf(buf, sizeof buf, "nan(0x%016llx)", static_cast<unsigned long long>(bits_of(x)));
  else
    std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

inline std::string hex(long double x) {
  char buf[64];
  if (x != x) {
    const extended_bits b = bits_of(x);
    std::snprintf(buf, sizeof buf, "nan(0x%04x%016llx)", static_cast<unsigned>(b.sign_exponent),
                  static_cast<unsigned long long>(b.significand));
  } else {
    std::snprintf(buf, sizeof buf, "%La", x);
  }
  return buf;
}

inline std::string errno_name(int e) {
  if (e == errno_sentinel) return "untouched";
  if (e == EDOM) return "EDOM";
  if (e == ERANGE) return "ERANGE";
  return std::to_string(e);
}

}  // namespace nelta_test

#endif
