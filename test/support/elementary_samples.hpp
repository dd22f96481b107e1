// SPDX-License-Identifier: MIT
// Arguments for the tests of the library's own elementary functions against
// MPFR: random canonical x87 encodings, random values in a range, the
// neighbours of a value, the sample counts of the quick and the long run, and
// fixed-point mantissas as exact MPFR values.
#ifndef NELTA_TEST_SUPPORT_ELEMENTARY_SAMPLES_HPP
#define NELTA_TEST_SUPPORT_ELEMENTARY_SAMPLES_HPP

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "checks.hpp"
#include "fixed_point.hpp"
#include "oracle.hpp"
#include "splitmix64.hpp"

namespace nelta_test {

// A fixed-point mantissa as an MPFR integer, exactly (out needs 128 or 256
// bits of precision).
inline void set_mantissa(mpfr_ptr out, nelta::math::elementary::u128 v) {
  mpfr_set_ui_2exp(out, nelta::math::elementary::high(v), 64, MPFR_RNDN);
  mpfr_add_ui(out, out, nelta::math::elementary::low(v), MPFR_RNDN);
}
inline void set_mantissa(mpfr_ptr out, const nelta::math::elementary::u256& v) {
  mpfr_set_ui(out, 0, MPFR_RNDN);
  for (int i = 3; i >= 0; --i) {
    mpfr_mul_2si(out, out, 64, MPFR_RNDN);
    mpfr_add_ui(out, out, v.limb[i], MPFR_RNDN);
  }
}

// The quick suite's count, times NELTA_ELEMENTARY_SCALE when that is set
// (NELTA_ELEMENTARY_SCALE=100 gives the long run's 10^7 from 10^5).
inline long elementary_samples(long quick) {
  const char* scale = std::getenv("NELTA_ELEMENTARY_SCALE");
  return scale != nullptr ? quick * std::atol(scale) : quick;
}

// A random canonical x87 encoding with a biased exponent in [lo, hi]: the
// explicit leading bit set for normals, clear for subnormals and zero.
inline long double random_encoding(splitmix64& g, int lo_biased, int hi_biased, bool negative) {
  const int biased = lo_biased + static_cast<int>(g.next() % static_cast<std::uint64_t>(hi_biased - lo_biased + 1));
  std::uint64_t significand = g.next();
  significand = biased == 0 ? significand >> 1 : significand | (std::uint64_t{1} << 63);
  return from_bits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
}

// Any finite canonical encoding of either sign.
inline long double random_finite(splitmix64& g) {
  return random_encoding(g, 0, 0x7ffe, (g.next() & 1) != 0);
}

// Uniform on [lo, hi), to the long double nearest.
inline long double random_in(splitmix64& g, long double lo, long double hi) {
  const long double u = static_cast<long double>(g.next()) * 0x1p-64L;
  return lo + (hi - lo) * u;
}

// Compares f(x) with the correctly rounded MPFR value and counts mismatches,
// showing the first few.
class mismatch_counter {
 public:
  explicit mismatch_counter(std::string what) : what_(std::move(what)) {}
  void check(long double computed, const exact& value, const std::string& args) {
    ++checked_;
    const long double expected = round_to_long_double(value);
    // Bit for bit: the sign of a zero counts; a NaN matches any NaN.
    if (std::isnan(expected) ? std::isnan(computed) : bits_of(computed) == bits_of(expected)) return;
    if (++mismatches_ <= 10)
      ADD_FAILURE() << what_ << "(" << args << ") = " << hex(computed) << ", correctly rounded "
                    << hex(expected);
  }
  ~mismatch_counter() {
    EXPECT_EQ(mismatches_, 0) << what_ << ": " << mismatches_ << " of " << checked_ << " not correctly rounded";
  }

 private:
  std::string what_;
  long checked_ = 0, mismatches_ = 0;
};

}  // namespace nelta_test

#endif
