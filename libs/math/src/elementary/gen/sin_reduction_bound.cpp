// SPDX-License-Identifier: MIT
// How close a binary80 argument comes to a multiple of pi/2: the bound the
// reduction of libs/math/src/elementary/sin.cpp relies on, computed with MPFR
// and GMP:
//   g++ -O2 -o sin_reduction_bound sin_reduction_bound.cpp -lmpfr -lgmp
//   ./sin_reduction_bound
//
// x = M * 2^(e - 63) with 2^63 <= M < 2^64 and 0 <= e <= 16383 (every x above
// 1).  x * 2/pi is M * a_e up to an integer, a_e = frac(2^(e-63) * 2/pi), so
// the distance of x * 2/pi to the nearest integer is ||M a_e||.  By the best
// approximation property of continued fractions, ||q a|| >= ||q_k a|| for
// every 0 < q < q_(k+1), q_k the denominators of a's convergents; with
// q_(k+1) the first at or above 2^64, ||q_k a_e|| bounds ||M a_e|| from below
// for every M of the binade.  The program prints the smallest bound over all
// e, the exponent where it is reached, and q_k there (an argument that
// reaches the bound when q_k >= 2^63).  It also prints the closest such
// argument q_k * 2^(e - 63) whose nearest integer is even, where sin x is
// +-sin(y) and keeps the relative error of y (an odd one gives +-cos(y)).
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>

int main() {
  constexpr mpfr_prec_t table_bits = 16384 + 1200;  // 2/pi to far beyond the last exponent
  constexpr mpfr_prec_t work_bits = 1000;           // a_e and its continued fraction
  mpfr_t two_over_pi, a, frac, x, next, distance;
  mpfr_init2(two_over_pi, table_bits);
  mpfr_init2(a, table_bits);
  mpfr_inits2(work_bits, frac, x, next, distance, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(a, MPFR_RNDN);
  mpfr_ui_div(two_over_pi, 2, a, MPFR_RNDN);
  mpz_t p0, p1, q0, q1, t, limit, digit;
  mpz_inits(p0, p1, q0, q1, t, limit, digit, nullptr);
  mpz_ui_pow_ui(limit, 2, 64);
  double worst = 1;
  int worst_exponent = -1;
  mpz_t worst_q, even_q, whole;
  mpz_inits(worst_q, even_q, whole, nullptr);
  double even_worst = 1;
  int even_exponent = -1;
  for (int e = 0; e <= 16383; ++e) {
    mpfr_mul_2si(a, two_over_pi, e - 63, MPFR_RNDN);  // exact
    mpfr_frac(frac, a, MPFR_RNDN);                    // keeps table_bits - e - 1 > work_bits bits
    // Convergents p/q of frac = [0; d1, d2, ...]: (p0/q0, p1/q1) the last two.
    mpz_set_ui(p0, 1);
    mpz_set_ui(q0, 0);
    mpz_set_ui(p1, 0);
    mpz_set_ui(q1, 1);
    mpfr_set(x, frac, MPFR_RNDN);
    for (;;) {
      mpfr_ui_div(x, 1, x, MPFR_RNDN);  // x = 1 / (previous x - its digit)
      mpfr_get_z(digit, x, MPFR_RNDD);
      mpfr_sub_z(x, x, digit, MPFR_RNDN);
      mpz_mul(t, digit, q1);
      mpz_add(t, t, q0);  // the next denominator
      if (mpz_cmp(t, limit) >= 0) break;
      mpz_swap(q0, q1);
      mpz_swap(q1, t);
      mpz_mul(t, digit, p1);
      mpz_add(t, t, p0);
      mpz_swap(p0, p1);
      mpz_swap(p1, t);
    }
    mpfr_mul_z(distance, frac, q1, MPFR_RNDN);
    mpfr_sub_z(distance, distance, p1, MPFR_RNDN);
    mpfr_abs(distance, distance, MPFR_RNDN);
    const double d = mpfr_get_d(distance, MPFR_RNDN);
    // The nearest integer to q * 2^(e-63) * 2/pi: q times the integer part
    // of 2^(e-63) * 2/pi, plus p.
    mpfr_get_z(whole, a, MPFR_RNDZ);
    mpz_mul(whole, whole, q1);
    mpz_add(whole, whole, p1);
    if (mpz_sizeinbase(q1, 2) == 64 && mpz_even_p(whole) && d < even_worst) {
      even_worst = d;
      even_exponent = e;
      mpz_set(even_q, q1);
    }
    if (d < worst) {
      worst = d;
      worst_exponent = e;
      mpz_set(worst_q, q1);
    }
  }
  std::printf("every binary80 x > 1: |x * 2/pi - nearest integer| >= %a = 2^%.2f\n", worst,
              std::log2(worst));
  gmp_printf("reached by q = %#Zx at exponent %d\n", worst_q, worst_exponent);
  gmp_printf("closest with an even nearest integer: %#Zx * 2^(%d - 63), 2^%.2f\n", even_q,
             even_exponent, std::log2(even_worst));
  mpz_clears(worst_q, even_q, whole, nullptr);
  mpz_clears(p0, p1, q0, q1, t, limit, digit, nullptr);
  mpfr_clears(frac, x, next, distance, static_cast<mpfr_ptr>(nullptr));
  mpfr_clear(a);
  mpfr_clear(two_over_pi);
  return 0;
}
