// SPDX-License-Identifier: MIT
#include "oracle.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace nelta_test {

// The argument goes into MPFR without loss, since a long double's significand fits easily in 256
// bits, so the only rounding is the one f makes on its result.
void evaluate(exact& out, mpfr_unary f, long double x) {
  exact arg(x);
  f(out.get(), arg.get(), MPFR_RNDN);
}

void evaluate(exact& out, mpfr_binary f, long double x, long double y) {
  exact a(x), b(y);
  f(out.get(), a.get(), b.get(), MPFR_RNDN);
}

int mpfr_lgamma_abs(mpfr_ptr out, mpfr_srcptr x, mpfr_rnd_t rnd) {
  int sign;
  return mpfr_lgamma(out, &sign, x, rnd);
}

// NaNs are settled first because a NaN compares unequal even to itself. The sign bits are compared
// as well because == takes -0.0 and +0.0 as equal.
bool correctly_rounded(double computed, const exact& value) {
  const double expected = round_to_double(value);
  if (std::isnan(expected) || std::isnan(computed)) return std::isnan(expected) && std::isnan(computed);
  return std::signbit(computed) == std::signbit(expected) && computed == expected;
}

namespace {

// Rounds value once to precision bits with the exponent range [emin, emax]
// of a binary format, so that a subnormal result is rounded once, at its own
// precision.  rounded is initialised here.
void round_in_format(mpfr_t rounded, const exact& value, mpfr_prec_t precision, mpfr_exp_t emin,
                     mpfr_exp_t emax) {
  mpfr_init2(rounded, precision);
  // The exponent range is MPFR state that outlives this call, so it is saved here and restored
  // below; otherwise later 256-bit evaluations would run in the narrowed range.
  const mpfr_exp_t old_emin = mpfr_get_emin(), old_emax = mpfr_get_emax();
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  // A value outside the narrowed exponent range passes through mpfr_set
  // unchanged; the range check turns it into zero, the smallest subnormal
  // or an infinity.
  const int inexact = mpfr_check_range(rounded, mpfr_set(rounded, value.get(), MPFR_RNDN), MPFR_RNDN);
  // Needs the ternary value of the rounding before it: knowing which way that went, it can round
  // to the fewer bits of a subnormal without rounding twice.
  mpfr_subnormalize(rounded, inexact, MPFR_RNDN);
  mpfr_set_emin(old_emin);
  mpfr_set_emax(old_emax);
}

}  // namespace

double round_to_double(const exact& value) {
  mpfr_t rounded;
  // MPFR significands lie in [1/2, 1), so the smallest subnormal 2^-1074 is 1/2 * 2^-1073 and has
  // exponent -1073, while every finite double is below 2^1024.
  round_in_format(rounded, value, 53, -1073, 1024);
  const double d = mpfr_get_d(rounded, MPFR_RNDN);
  mpfr_clear(rounded);
  return d;
}

long double round_to_long_double(const exact& value) {
  mpfr_t rounded;
  round_in_format(rounded, value, 64, -16444, 16384);
  const long double d = mpfr_get_ld(rounded, MPFR_RNDN);
  mpfr_clear(rounded);
  return d;
}

namespace {

double ulp_error_at(const exact& computed, bool computed_finite, const exact& value,
                    int precision, long min_exponent) {
  if (mpfr_nan_p(value.get()) || mpfr_nan_p(computed.get()))
    return mpfr_nan_p(value.get()) && mpfr_nan_p(computed.get())
               ? 0
               : std::numeric_limits<double>::infinity();
  // An infinity matches only an infinity of the same sign; against anything else the error is
  // infinite.
  if (!computed_finite || mpfr_inf_p(value.get()))
    return mpfr_equal_p(computed.get(), value.get()) ? 0
                                                     : std::numeric_limits<double>::infinity();
  // ulp of the exact value: 2^(e - precision) for |value| in [2^(e-1), 2^e),
  // never below the type's smallest subnormal 2^min_exponent.
  long e = mpfr_zero_p(value.get()) ? min_exponent + precision : mpfr_get_exp(value.get());
  // For value 1.0, e is 1, so at 53 bits the ulp is 2^-52. For 2^-1074, e is -1073 and the
  // difference -1126 is raised to -1074.
  long ulp_exponent = e - precision;
  if (ulp_exponent < min_exponent) ulp_exponent = min_exponent;
  exact diff;
  mpfr_sub(diff.get(), computed.get(), value.get(), MPFR_RNDN);
  mpfr_abs(diff.get(), diff.get(), MPFR_RNDN);
  // Scaling by a power of two divides by the ulp without a rounding of its own.
  mpfr_mul_2si(diff.get(), diff.get(), -ulp_exponent, MPFR_RNDN);
  return mpfr_get_d(diff.get(), MPFR_RNDN);
}

}  // namespace

double ulp_error(double computed, const exact& value) {
  exact c(computed);
  return ulp_error_at(c, std::isfinite(computed), value, 53, -1074);
}

double ulp_error(long double computed, const exact& value) {
  exact c(computed);
  return ulp_error_at(c, std::isfinite(computed), value, 64, -16445);
}

std::vector<double> uniform_points(double lo, double hi, int n) {
  std::vector<double> xs;
  xs.reserve(n);
  // A single point is lo, which also avoids dividing 0 by 0.
  for (int i = 0; i < n; ++i) xs.push_back(lo + (hi - lo) * (n == 1 ? 0.0 : double(i) / (n - 1)));
  return xs;
}

// The sign comes from lo alone. From 1 to 100 with n = 3 the points are about 1, 10 and 100; exp
// and log round, so the ends may miss lo and hi slightly.
std::vector<double> log_points(double lo, double hi, int n) {
  std::vector<double> xs;
  xs.reserve(n);
  const double sign = lo < 0 ? -1.0 : 1.0;
  const double a = std::log(std::fabs(lo)), b = std::log(std::fabs(hi));
  for (int i = 0; i < n; ++i)
    xs.push_back(sign * std::exp(a + (b - a) * (n == 1 ? 0.0 : double(i) / (n - 1))));
  return xs;
}

std::string accuracy::describe() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "max %.3f ulp at x = %a", max_ulp, worst_x);
  return buf;
}

accuracy measure(double (*f)(double), mpfr_unary reference, const std::vector<double>& xs) {
  accuracy worst;
  exact value;
  for (double x : xs) {
    evaluate(value, reference, x);
    const double err = ulp_error(f(x), value);
    // The strict comparison keeps the first x among equal errors, and leaves both fields 0 when xs
    // is empty or no error exceeds 0.
    if (err > worst.max_ulp) {
      worst.max_ulp = err;
      worst.worst_x = x;
    }
  }
  return worst;
}

}  // namespace nelta_test
