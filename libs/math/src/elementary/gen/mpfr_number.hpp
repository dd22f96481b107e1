// SPDX-License-Identifier: MIT
// What the table generators share: an MPFR number that clears itself, and a
// value's split into the double_double the fast paths read.
#ifndef NELTA_MATH_ELEMENTARY_GEN_MPFR_NUMBER_HPP
#define NELTA_MATH_ELEMENTARY_GEN_MPFR_NUMBER_HPP

#include <mpfr.h>

namespace gen {

// An MPFR number, at 1024 bits unless said otherwise, cleared when it goes
// out of scope.
struct number {
  mpfr_t v;
  explicit number(mpfr_prec_t bits = 1024) { mpfr_init2(v, bits); }
  ~number() { mpfr_clear(v); }
  number(const number&) = delete;
  number& operator=(const number&) = delete;
};

struct double_double {
  double hi, lo;
};

// v as hi + lo: hi the double nearest to v (a zero as +0), lo the double
// nearest to v - hi, which is exact at v's own precision: a multiple of v's
// last unit, at most ulp(hi) / 2, it has 53 bits fewer than v.
inline double_double split(mpfr_srcptr v) {
  number rest(mpfr_get_prec(v));
  const double hi = mpfr_get_d(v, MPFR_RNDN) + 0.0;
  mpfr_sub_d(rest.v, v, hi, MPFR_RNDN);
  return {hi, mpfr_get_d(rest.v, MPFR_RNDN)};
}

}  // namespace gen

#endif
