// SPDX-License-Identifier: MIT
// A fixed-size array whose index operator checks its index.
#ifndef NELTA_ARRAY_HPP
#define NELTA_ARRAY_HPP

#include <cassert>
#include <cstddef>

namespace nelta {

// An aggregate, so a table of literals is constant data.
template <class T, std::size_t N>
struct array {
  T elems[N];

  const T& operator[](std::size_t i) const {
    assert((i < N) && ("out of range"));
    return elems[i];
  }
};

}  // namespace nelta

#endif
