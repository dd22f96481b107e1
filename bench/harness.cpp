// SPDX-License-Identifier: MIT
#include "harness.hpp"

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
    in.y.push_back(uniform(random, y));
    in.y_long.push_back(in.y.back());
  }
  return in;
}

const inputs* keep(inputs in) {
  static std::deque<inputs> all;
  all.push_back(std::move(in));
  return &all.back();
}

}  // namespace nelta_bench
