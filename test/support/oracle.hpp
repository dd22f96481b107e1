// SPDX-License-Identifier: MIT
// MPFR as the accuracy oracle: exact values at 256 bits, and the error of a
// computed result in units in the last place of the exact value.
#ifndef NELTA_TEST_SUPPORT_ORACLE_HPP
#define NELTA_TEST_SUPPORT_ORACLE_HPP

#include <mpfr.h>

#include <string>
#include <vector>

namespace nelta_test {

constexpr mpfr_prec_t oracle_bits = 256;

// A 256-bit MPFR number that cleans up after itself.
class exact {
 public:
  exact() { mpfr_init2(v_, oracle_bits); }
  explicit exact(long double x) : exact() { mpfr_set_ld(v_, x, MPFR_RNDN); }
  exact(const exact&) = delete;
  exact& operator=(const exact&) = delete;
  ~exact() { mpfr_clear(v_); }
  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
};

using mpfr_unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// f(x) to 256 bits.
void evaluate(exact& out, mpfr_unary f, long double x);

using mpfr_binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// f(x, y) to 256 bits.
void evaluate(exact& out, mpfr_binary f, long double x, long double y);

// ln|Γ(x)| in the shape of the other references (MPFR's lgamma also returns
// the sign of Γ(x), which is dropped here).
int mpfr_lgamma_abs(mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd);

// Whether a computed double is the correctly rounded value (a NaN matches a
// NaN, whatever its payload).
bool correctly_rounded(double computed, const exact& value);

// The correctly rounded double of an exact value (subnormals included).
double round_to_double(const exact& value);

// The binary80 long double nearest to an exact value (subnormals, overflow
// and underflow included).  The 256-bit value decides every case except one
// within 2^-190 ulp of a rounding boundary.
long double round_to_long_double(const exact& value);

// |computed - value| in ulps of the exact value at double precision (53 bits,
// with the subnormal ulp 2^-1074 as the floor).  Infinite or NaN mismatches
// give +inf; matching non-finite values give 0.
double ulp_error(double computed, const exact& value);

// The same in ulps of the 64-bit long double significand (floor 2^-16445).
double ulp_error(long double computed, const exact& value);

// Deterministic sample sets: n points evenly spaced on [lo, hi], and n points
// evenly spaced in log |x| between |lo| and |hi| (same sign, both nonzero).
std::vector<double> uniform_points(double lo, double hi, int n);
std::vector<double> log_points(double lo, double hi, int n);

// The largest error of f against its MPFR reference over xs.
struct accuracy {
  double max_ulp = 0;
  double worst_x = 0;
  std::string describe() const;
};
accuracy measure(double (*f)(double), mpfr_unary reference, const std::vector<double>& xs);

}  // namespace nelta_test

#endif
