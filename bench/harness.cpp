// SPDX-License-Identifier: MIT
#include "harness.hpp"

#include <cmath>
#include <deque>

#include "splitmix64.hpp"

namespace nelta_bench {

namespace {

double uniform(nelta_test::splitmix64& random, range r) {
  return r.lo + (r.hi - r.lo) * random.unit();
}

}  // namespace

inputs make_inputs(range x, range y, std::uint64_t seed) {
  inputs in;
  nelta_test::splitmix64 random(seed);
  for (int i = 0; i < batch; ++i) {
    in.x.push_back(uniform(random, x));
    // Drawn even for the range {0, 0}, where it gives zero: x and y take turns on one generator,
    // so skipping it would change every later x.
    in.y.push_back(uniform(random, y));
    in.y_long.push_back(in.y.back());
  }
  return in;
}

inputs make_mixed_inputs(std::uint64_t seed) {
  const double special[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, -NAN};
  inputs in;
  nelta_test::splitmix64 random(seed);
  for (int i = 0; i < batch; ++i) {
    const std::uint64_t pick = random.next() % 10;
    double x;
    // Picks 0 to 6 are moderate, 7 and 8 huge, 9 special; the huge exponent runs from 52 to 52 +
    // 971 = 1023.
    if (pick < 7)
      x = uniform(random, range{-1e6, 1e6});
    else if (pick < 9)
      x = std::ldexp(uniform(random, range{1, 2}), 52 + static_cast<int>(random.next() % 972)) *
          (random.next() >> 63 ? -1 : 1);
    else
      x = special[random.next() % 6];
    in.x.push_back(x);
    in.y.push_back(0);
    in.y_long.push_back(0);
  }
  return in;
}

const inputs* keep(inputs in) {
  // A deque, since push_back leaves pointers to its earlier elements valid; local, so that it
  // exists when another file's static initializer calls.
  static std::deque<inputs> all;
  all.push_back(std::move(in));
  return &all.back();
}

}  // namespace nelta_bench
