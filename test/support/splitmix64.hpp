// SPDX-License-Identifier: MIT
// splitmix64: a small generator whose output is fixed by its seed on every
// platform, unlike the standard library's distributions.  Sample sets, golden
// hashes and benchmark inputs all depend on that.
#ifndef NELTA_TEST_SUPPORT_SPLITMIX64_HPP
#define NELTA_TEST_SUPPORT_SPLITMIX64_HPP

#include <cstdint>

namespace nelta_test {

class splitmix64 {
 public:
  explicit splitmix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform on [0, 1), 53 random bits.
  double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

 private:
  std::uint64_t state_;
};

}  // namespace nelta_test

#endif
