#include "harness.hpp"

#include <deque>

namespace nelta_bench {

namespace {

// splitmix64: a fixed, portable sequence.
std::uint64_t next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

double uniform(std::uint64_t& state, range r) {
  const double u = static_cast<double>(next(state) >> 11) * 0x1p-53;
  return r.lo + (r.hi - r.lo) * u;
}

}  // namespace

inputs make_inputs(range x, range y, std::uint64_t seed) {
  inputs in;
  std::uint64_t state = seed;
  for (int i = 0; i < batch; ++i) {
    in.x.push_back(uniform(state, x));
    in.y.push_back(uniform(state, y));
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
