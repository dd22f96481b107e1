// SPDX-License-Identifier: MIT
// ln(1 + x) in long double and in double, each correctly rounded to nearest
// for every x, straight from the high-precision value (the double result is
// never rounded through long double first).
//
// The long double: |x| < 2^-17: ln(1 + x) = x * P(x), the kernel's series in
// x itself, so the result is relative to x however small x is.
// ln(1 + x) = x - x^2/2 + ... lies just below x, so a tiny x rounds to x
// itself until x^2/2 reaches half an ulp of x (near 2^-64), and below x
// beyond; the subnormal results come out the same way.  P(x) is within
// 2^-113.8 relative (log_kernel.hpp).  |x| >= 2^-17: 1 + x is formed in 128
// bits (256 in the accurate path), exactly unless x is huge (and then within
// 2^-127 relative, below what ln resolves there), and passed to the kernel,
// whose absolute error is a small relative one because |ln(1 + x)| >=
// 2^-17.01.
//
// The double climbs five rungs, each tried where the one before cannot
// decide.  Fall-through measured over 4 * 10^6 log-uniform arguments in each
// of [2^-54, 2^-30) of either sign, [2^-30, 1), (-1, -2^-30], [1, 2^60) and
// [2^60, 2^1000):
//   rung  how                      domain                bound (relative)  falls through
//   0     x itself                 |x| < 2^-54           exact rounding    never
//   1     double-double series     2^-54 <= |x| < 2^-30  2^-100            0 in 4 * 10^6
//         double-double table      2^-30 <= |x| < 2^1000 2^-64.41          1 in 1,900
//   1     (FMA) the series         2^-54 <= |x| < 2^-30  2^-91, and h      1 in 16,000
//         (FMA) the table          2^-30 <= |x| < 2^1000 2^-63.41          1 in 950
//   2     64-bit y - y^2 Q(y)      every x               2^-76             1 in 8,400 reached
//   3     log1p_fast (128 bits)    every x               2^-113.8          none seen
//   4     log1p_accurate (256)     every x               2^-237            none seen
// Rungs 1 and 2 need rounding to nearest (their double arithmetic assumes
// it); in another mode the call goes from rung 0 to rung 3, integers only
// (by way of the FMA rung 1, whose own test fails there).
// On a CPU with FMA, in the SSE default environment (which_fast_path()),
// rung 1 is the FMA one, with exact products in place of Veltkamp's splits;
// the series' answer there is h = x - x^2/2 rounded once, or nothing (the
// cube carried it over a midpoint).
// Rung 0: for a normal 0 < x < 2^-54, x - x^2/2 < ln(1 + x) < x lies within
// 2^-55 x of x, inside half the ulp below x (at least 2^-54 x), and for
// -2^-54 < x < 0 ln(1 + x) is within 2^-54.9 |x| beyond x, inside half the
// ulp above |x| (at least 2^-53.0 |x|); subnormals are smaller still.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "double_double.hpp"
#include "log.hpp"
#include "log1p_double_tables.hpp"
#include "log_kernel.hpp"
#include "nelta/math/tools/cpu_features.hpp"
#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {
namespace {

// 1 + x = t + d exactly, t = fl(1 + x), by Fast2Sum (the larger first).
struct exact_sum {
  double t, d;
};
NELTA_ELEMENTARY_HOT exact_sum one_plus(double x) {
  const double t = 1.0 + x;
  return {t, x <= 1 ? x - (t - 1.0) : 1.0 - (t - x)};
}

// r^2 = hi + lo exactly (Veltkamp's split of r into 26 + 27 bits,
// Dekker's product), and r - hi/2 = head + tail exactly (Fast2Sum, for
// |r| <= 2^-7 so that |hi/2| <= 2^-8 |r|).
NELTA_ELEMENTARY_HOT double_double exact_square(double r) {
  const double split = r * 134217729.0;  // 2^27 + 1
  const double r_h = split - (split - r);
  const double r_l = r - r_h;
  const double high = r * r;
  return {high, ((r_h * r_h - high) + 2.0 * r_h * r_l) + r_l * r_l};
}
NELTA_ELEMENTARY_HOT double_double minus_half_square(double r, const double_double& square) {
  const double half = -0.5 * square.hi;
  const double head = r + half;
  return {head, half - (head - r)};
}

// Rung 1, for 2^-54 <= |x| < 2^-30 and rounding to nearest: the series
//   ln(1 + x) = x - x^2/2 + x^3 (1/3 - x/4) - ...,
// x^2 = sq_h + sq_l exactly (Veltkamp's split, Dekker's product), and
// x - sq_h/2 = h + h_l exactly (Fast2Sum, |sq_h/2| <= 2^-31 |x|).  Error,
// relative to |x| (|ln(1 + x)| >= |x| (1 - 2^-31)):
//   series cut after x^4:                  |x|^4 / 5                  2^-122.3
//   x^3 (1/3 - x/4): 1/3 rounded, sq_h for x^2, three roundings, each
//     2^-53 of |x|^3 / 3 <= 2^-61.58 |x|:  5 * 2^-114.58             2^-112.3
//   -sq_l/2 + the cube, rounded:           2^-53 * 2^-61.5            2^-114.5
//   h_l + that, rounded (|lo| <= 2^-52.9 |x|):                        2^-105.9
// so hi + lo is within 2^-105.6 |x|.  The test's lo +- err rounds within
// 2^-53 |lo| <= 2^-105.9 |x| more; err = 2^-100 |hi| covers both many times.
// Nothing here underflows: |x|^4 >= 2^-216 and err >= 2^-154.
NELTA_ELEMENTARY_HOT log1p_double_estimate series_estimate(double x) {
  const double_double sq = exact_square(x);
  const double_double h = minus_half_square(x, sq);
  const double cube = (x * sq.hi) * (log1p_double_tables::series[0] + log1p_double_tables::series[1] * x);
  const double lo = h.lo + (-0.5 * sq.lo + cube);
  return {h.hi, lo, 0x1p-100 * (h.hi < 0 ? -h.hi : h.hi)};
}

// t = 2^e y for the table of rung 1: y in [0.70703125, 1.4140625), folded at
// bin 53 (m >= 1.4140625, about sqrt 2, for t = 2^e' m, m in [1, 2)), its
// entry j (log1p_double_tables.hpp) and scale = 2^-e.  The bits of t less
// those of 0.70703125 = 2^-1 (1 + 53/128) hold j in the top 7 bits of the
// fraction and e in the exponent's, borrowed from where y = m (m below the
// fold); y's bits are t's with e taken from the exponent.
struct table_reduction {
  int j, e;
  double y, scale;
};
NELTA_ELEMENTARY_HOT table_reduction reduce_for_table(double t) {
  const u64 t_bits = double_format::to_bits(t);
  const u64 offset = t_bits - double_format::to_bits(0x1.6ap-1);
  const u64 e_field = offset & (u64{0xfff} << 52);
  return {static_cast<int>((offset >> 45) & 127), static_cast<int>(static_cast<std::int64_t>(offset) >> 52),
          double_format::from_bits(t_bits - e_field), double_format::from_bits((u64{1023} << 52) - e_field)};
}

// Rung 1, for 2^-30 <= |x| < 2^1000 and rounding to nearest: the table.
//
// 1 + x = t + d (one_plus), t = 2^e y (reduce_for_table), c ~ 1/y and -ln c
// as a double-double from y's entry, and
//   ln(1 + x) = e ln 2 - ln c + log1p(r),  r = c (y + d / 2^e) - 1,
// |r| <= 2^-7.  The bins next to y = 1 have c = 1 and ln c = 0, so that for
// small x r is x itself, exactly; elsewhere |r| <= 0.514 |ln y| and <= 0.514
// |ln c| (the generator prints both).  c has at most 9 bits and y_head 27, so
// c y_head - 1 and c y_tail are exact (Sterbenz for the first), and their sum
// is r_h + r_l exactly (TwoSum); r = r_h + eps, eps = r_l + c d / 2^e,
// |eps| <= 2^-52.4.
//   log1p(r) = r_h - r_h^2/2 + r_h^3 P(r_h) + eps (1 - r_h + r_h^2 - r_h^3),
// r_h^2 exact (Veltkamp's split, Dekker's product), P the Taylor series
// 1/3 - r/4 + ... - r^7/10, by Estrin's scheme.
//
// Error, in units of 2^-70 |ln(1 + x)|, with rho = |r_h| <= 2^-7 and
// |ln(1 + x)| >= rho (1 - 2^-8) (r = x in the bins of c = 1 with e = 0;
// elsewhere |ln(1 + x)| >= 2^-8 and >= rho / 0.52):
//   series cut after r^10:                 rho^10 / 11                0.37
//   coefficients 1/k rounded:              2^-53 rho^2 / 3             2.69
//   r^3 P: 6.1 roundings of 2^-53 (r^2, r^3, the product, and
//     Estrin's three last sums, each of at most 1.01 P):
//                                          6.1 * 2^-53 * 0.3353 rho^2  16.36
//   eps term cut, eps rho^4 and eps^2 / 2 (x >= 2^-30 where r = x),
//     and its three roundings:                                        0.31
//   the three sums of the tail, each 2^-53 of at most 2^-15.55 rho:   8.20
//   the two sums into lo, each 2^-53 of at most 2^-15.5 rho:          5.40
//   total 33.3, under 2^-64.91.  The sums with e ln 2 and -ln c are exact
// (Fast2Sum: |e ln2_head| >= |ln c| when e != 0, |ln c| >= |log1p(r)| when
// c != 1, a zero otherwise; the first is exact anyway, head being a
// multiple of ln2_head's last bit), their tails within 2^-90 relative.  So
// |hi + lo - ln(1 + x)| < 2^-64.9 |ln(1 + x)|, with hi = s_h and lo not
// renormalised, |lo| <= 2^-15.4 |hi| (the tail).  The test's lo +- err rounds
// within 2^-53 |lo| <= 2^-68.4 |hi|; err = 1.5 * 2^-65 |hi| = 2^-64.41 |hi|
// covers both (2^-64.9 + 2^-68.4 < 2^-64.75).
// Measured: at most 0.16 of err over the test's 2 * 10^5 arguments.  The
// table is log1p_double_tables.hpp.
NELTA_ELEMENTARY_HOT log1p_double_estimate table_estimate(double x) {
  const exact_sum s = one_plus(x);
  const table_reduction t = reduce_for_table(s.t);  // -53 <= e <= 1000
  const int e = t.e;
  const double y = t.y;
  const double y_head = double_format::from_bits(double_format::to_bits(y) & ~((u64{1} << 26) - 1));
  const double y_tail = y - y_head;
  const double d_scaled = s.d * t.scale;  // exact
  const log1p_double_tables::reduction_table& table = log1p_double_tables::reduction;
  const double c = table.c[t.j];
  // c y - 1 = r_h + r_l exactly (TwoSum), |r_l| <= 2^-53 |r_h|, and
  // r = r_h + eps, eps = r_l + c d / 2^e, |eps| <= 2^-52.4
  const double p = c * y_head - 1.0;
  const double q = c * y_tail;
  const double r_h = p + q;
  const double q_virtual = r_h - p;
  const double r_l = (p - (r_h - q_virtual)) + (q - q_virtual);
  const double eps = r_l + c * d_scaled;
  // r_h^2 = sq_h + sq_l and r_h - r_h^2 / 2 = h + h_l, exactly
  const double_double square = exact_square(r_h);
  const double sq_h = square.hi, sq_l = square.lo;
  const double_double head = minus_half_square(r_h, square);
  const double h = head.hi, h_l = head.lo;
  // P(r) = 1/3 - r/4 + r^2/5 - ... - r^7/10, Taylor's coefficients in
  // double, by Estrin's scheme on r^2 = sq_h and r^4 (short dependences)
  const double sq2 = sq_h * sq_h;
  const double* a = log1p_double_tables::series;
  const double poly = (a[0] + r_h * a[1]) + sq_h * (a[2] + r_h * a[3]) +
                      sq2 * ((a[4] + r_h * a[5]) + sq_h * (a[6] + r_h * a[7]));
  // the tail of log1p(r); the grouping is deliberate, smallest terms first
  const double cube = r_h * sq_h;
  const double tail = h_l + ((eps * ((1.0 - r_h) + (sq_h - cube)) - 0.5 * sq_l) + cube * poly);
  // e ln 2 - ln c + h + tail
  const double k_head = e * log1p_double_tables::ln2_head;
  const double a_h = k_head + table.head[t.j];
  const double a_l = table.head[t.j] - (a_h - k_head);
  const double s_h = a_h + h;
  const double s_l = h - (s_h - a_h);
  // not renormalised: the rounding test takes s_h + lo as it is
  const double lo = s_l + (tail + (a_l + (e * log1p_double_tables::ln2_tail + table.tail[t.j])));
  return {s_h, lo, 0x1.8p-65 * (s_h < 0 ? -s_h : s_h)};
}

// Rung 1 with FMA, for 2^-54 <= |x| < 2^-30: the same series, with x^2/2
// exact inside an fma.  h = x - x^2/2 rounded once, and x - x^2/2 - h
// rounded (x - h is exact, h within a factor 2 of x); the cube is added to
// it in one more fma.  Error, relative to |x| (|ln(1 + x)| >= |x| (1 - 2^-31)):
//   series cut after x^3:                          |x|^3 / 4       2^-92
//   x - x^2/2 - h rounded (at most ulp(h)/2):      2^-53 2^-53     2^-106
//   x^3/3 as (x x)(x q0), three roundings and q0's 2^-54 relative,
//     of at most 2^-61.58 |x|:                     3.5 2^-53       2^-112
//   the fma that adds it, at most 2^-52.9 |x|:                     2^-105.9
// so h + lo is within 2^-91.99 |x|; the test's lo +- err rounds within
// 2^-53 (|lo| + err) <= 2^-105.9 |x| more, and err = 2^-91 |h| >= 2^-91
// (1 - 2^-31) |x| covers both (on h, whose magnitude the test takes anyway).
// Nothing underflows: x^2 >= 2^-108 and err > 2^-146.
// The FMA rung's bounds: err = series_fma_bound h and table_fma_bound hi, of
// either sign (the rounding tests take |err|).
constexpr double series_fma_bound = 0x1p-91, table_fma_bound = 0x1.8p-64;

NELTA_ELEMENTARY_FMA_HOT log1p_double_estimate series_estimate_fma(double x) {
  const double minus_half_x = -0.5 * x;
  const double h = __builtin_fma(minus_half_x, x, x);
  const double remainder = __builtin_fma(minus_half_x, x, x - h);
  const double lo = __builtin_fma(x * x, x * log1p_double_tables::series[0], remainder);
  return {h, lo, series_fma_bound * h};
}

// Rung 1 with FMA, for 2^-30 <= |x| < 2^1000: the table of rung 1 and the
// same form, with every product that must be exact done by FMA.
//
// 1 + x = t + d (one_plus), t = 2^e y (reduce_for_table), and d / 2^e
// exactly.  c is a multiple of 2^-8 (y >= 1) or 2^-7 (y < 1), so r = c y - 1,
// a multiple of 2^-60 below 2^-7, is one exact fma, and the true argument of
// log1p is r + eps, eps = c d / 2^e rounded once: |eps| <= 2^-52.5, within
// 2^-105.5.  In the bins of c = 1 with e = 0 (x in [-2^-7, 2^-7)) eps = d
// exactly, and r + eps is x itself.
//   log1p(r + eps) = r - r^2/2 + q0 r^3 + r^4 Q1(r) + eps (1 - r + r^2) - ...,
// Q1 = q1 + q2 r + ... + q6 r^5 (log1p_double_tables::series, one term
// fewer than rung 1's) by Estrin's scheme.  -r/2 = 1/2 - c (y/2) is exact
// in one fma beside r's (y/2 is exact, and so is -r/2, r being a double), so
// that it waits for c alone.  r - r^2/2 = h + h_l: h one fma, h_l another,
// of r - h (exact, h within a factor 2 of r) and -r^2/2, (r - h) - r^2/2
// being 2^-53 of h at most.  q0 r^3 is kept apart from r^4 Q1 so that Q1's
// roundings count 2^-7 less.  lo sums the small parts first, h_l, the
// tables' tails and the tail of e ln 2 - ln c + h, each ready before the
// polynomial, then the polynomial's part.  e ln2_head + head is exact (one
// fma: head is a multiple of ln2_head's last bit, the sum below 2^10).  The
// bound is looser than rung 1's, for two terms fewer: the calls it sends on
// cost less than the terms would.
//
// Error, in units of 2^-70 |ln(1 + x)|, with rho = |r| <= 2^-7: |ln(1 + x)| >=
// rho (1 - 2^-8) where r = x, >= rho / 0.514 and >= 2^-8 in the other bins
// of e = 0, and >= 0.33 where e != 0, so that |ln(1 + x)| >= rho (1 - 2^-8)
// throughout:
//   Q cut after r^6:                        rho^10 / 10 / (1 - rho)    12.9
//   q0 = 1/3 rounded (2^-54 relative):      2^-54 rho^3 / 3            1.34
//   r^3 as r (r r), two roundings:          2^-52 rho^3 / 3            2.68
//   r^4 as (r r)(r r) and Q1's roundings, 3 * 2^-55, times rho^4:     0.10
//   the fma of q0 r^3 and of r^4 Q1, each 2^-53 of at most
//     rho^3 / 3 + 2^-51.5 (< 2^-22.5):      2^-53 rho^3 / 3 each       5.36
//   eps r^3 left out, 2^-52.5 rho^3 against 2^-8 (2^-53 rho^3 against
//     rho where eps = d):                                             22.7
//   h_l's rounding (2^-53 of 2^-53 rho), eps's and that of eps (1 - r +
//     r^2), 2^-105 each against 2^-8 and 2^-106 each against 2^-30 where
//     eps = d; the terms eps r^4 (2^-80.5) and eps^2 / 2 (2^-105) left
//     out:                                                             0.15
//   the last sum into lo, 2^-53 of at most 1.01 rho^3 / 3 + 2^-35 |hi|
//     against rho / 0.514 (1.38); where c = 1 and e = 0, the small parts
//     h_l alone, of at most 1.01 rho^3 / 3 + 2^-53 rho + 1.01 * 2^-53
//     (eps = d) against rho (1 - 2^-8), rho >= 2^-30:                  2.73
//   the sums of h_l, the tails (at most 2^-43 + 1000 * 2^-44 absolute,
//     2^-35 |hi|; zero where c = 1 and e = 0) and the sum's tail, 2^-53
//     of at most 2^-35 |hi| each, and the tables' own errors (2^-90
//     relative at most):                                               0.01
// at most 48.0 units, under 2^-64.41.  The sum of e ln 2 - ln c and h is
// exact (Fast2Sum, as in rung 1), so |hi + lo - ln(1 + x)| < 2^-64.41
// |ln(1 + x)|, with |lo| <= 2^-15.57 |hi|; the test's lo +- err rounds within
// 2^-53 |lo| <= 2^-68.57 |hi| more, and err = 1.5 * 2^-64 |hi| = 2^-63.41 |hi|
// covers both twice (2^-64.41 + 2^-68.57 < 2^-64.33).
NELTA_ELEMENTARY_FMA_HOT log1p_double_estimate table_estimate_fma(double x) {
  const exact_sum s = one_plus(x);
  const table_reduction t = reduce_for_table(s.t);
  const log1p_double_tables::reduction_table& table = log1p_double_tables::reduction;
  const double c = table.c[t.j];
  // y as t 2^-e, exact, one multiplication in place of moving y's bits over
  // from the integer unit
  const double y = s.t * t.scale;
  // r = c y - 1 and -r/2 = 1/2 - c (y/2), each exact in one fma, side by side
  const double r = __builtin_fma(c, y, -1.0);
  const double minus_half_r = __builtin_fma(c, -0.5 * y, 0.5);
  const double eps = c * (s.d * t.scale);
  const double h = __builtin_fma(minus_half_r, r, r);
  const double h_l = __builtin_fma(minus_half_r, r, r - h);
  // Q1(r) by Estrin's scheme, on sq = r^2 and fourth = r^4
  const double* q = log1p_double_tables::series;
  const double sq = r * r;
  const double cube = r * sq, fourth = sq * sq;
  const double q12 = __builtin_fma(q[2], r, q[1]), q34 = __builtin_fma(q[4], r, q[3]);
  const double q56 = __builtin_fma(q[6], r, q[5]);
  const double q1_6 = __builtin_fma(fourth, q56, __builtin_fma(sq, q34, q12));
  // eps / (1 + r) to eps r^2, then q0 r^3 and r^4 Q1
  const double series = __builtin_fma(fourth, q1_6, __builtin_fma(cube, q[0], __builtin_fma(eps, sq - r, eps)));
  // e ln 2 - ln c + h + series
  const double k = t.e;
  const double_double sum = fast_two_sum(__builtin_fma(k, log1p_double_tables::ln2_head, table.head[t.j]), h);
  // not renormalised: the rounding test takes sum.hi + lo as it is; the
  // small parts first, those ready first
  const double lo = ((h_l + __builtin_fma(k, log1p_double_tables::ln2_tail, table.tail[t.j])) + sum.lo) + series;
  return {sum.hi, lo, table_fma_bound * sum.hi};
}

// Rung 2: ln(1 + x) for a double x (also given decoded), to the 2^-76
// relative that rounding to 53 bits needs (the 75 bits below them decide all
// but about 1 call in 2^20; the others go on to log1p_fast).  Written as
// y - y^2 Q(y), Q(y) = (y - ln(1 + y)) / y^2 = 1/2 - y/3 + y^2/4 - y^3/5, so
// that the part beyond y (at most 2^-17 of the result) needs only 64-bit
// arithmetic:
//   Q: degree 3, truncation |y|^5/6 / (1 - |y|) < 2^-87 of ln(1 + y); 64-bit
//      Horner on |y| at 2^-80 (as in log1p_ratio), within 2.1 * 2^-64.
//   y^2 Q: y^2 from |y| truncated at 2^-80 (2^-96), kept at 2^-96 (2^-96),
//      times Q (2^-63 * 2^-34): < 2^-94.3 absolute.
//   |x| < 2^-17: x (1 - x Q(x)), |x| at 2^-80 for x Q: < 2^-79 relative,
//      err 2^50 units of the 128-bit result.
//   |x| >= 2^-17: ln t + d/t for 1 + x = t + d (below); the reduction of t
//      is exact, and T = L1 + L2 + y - y^2 Q + d/t is within 2^-94.3
//      (y^2 Q) + 2^-105 (d/t) + 2^-115 (d/t truncated) + 1.5 u of 2^-126:
//      2^33 u; S within 2^20 + 3 units of 2^-113.  Relative to |ln(1 + x)|
//      >= 2^-17.01: < 2^-76.
NELTA_ELEMENTARY_HOT approximation<u128> integer_estimate(double x, const binary64& b) {
  using namespace log_detail;
  const bool negative = b.negative;
  const int e = b.exponent;
  const u64 m = b.significand;
  const auto quotient = [](u64 u, bool y_negative) {  // Q at 2^-64
    const auto step = [&](u64 c, u64 acc) {
      const u64 t = high(static_cast<u128>(u) * acc) >> 16;
      return y_negative ? c + t : c - t;
    };
    return step(u64{1} << 63, step(0x5555555555555555u, step(u64{1} << 62, 0x3333333333333333u)));
  };
  if (e < -17) {
    const int shift = -e - 17;  // |x| at 2^-80
    const u64 u = shift < 64 ? m >> shift : 0;
    const u128 xq = (static_cast<u128>(u) * quotient(u, negative)) >> 17;  // |x| Q at 2^-127
    const u128 f = negative ? one_127 + xq : one_127 - xq;                 // 1 - x Q at 2^-127
    const u128 n = static_cast<u128>(m) * high(f) + high(static_cast<u128>(m) * low(f));
    const int c = leading_zeros(n);
    return {negative, e + 1 - c, n << c, static_cast<u128>(1) << 50};
  }
  // 1 + x = t + d exactly, t = fl(1 + x), by Fast2Sum (the larger first),
  // and ln(1 + x) = ln t + ln(1 + d/t) with |d/t| <= 2^-53: d/t in double
  // is within 2^-106 of ln(1 + d/t).  t has 53 bits, so its reduction is
  // exact.
  // d/t is taken as d/(t 2^-115), the same bits as d/t times 2^115 (t 2^-115
  // is exact), but never subnormal: for x > 2^1022 d/t = 1/x would be, and
  // would raise FE_UNDERFLOW; its whole part is 0 there either way.
  const exact_sum s = one_plus(x);
  const double correction_2_115 = s.d / (s.t * 0x1p-115);
  const binary64 t = decode(s.t);  // t >= 2^-53, normal
  const log_reduction_fast r = reduce(t.significand, t.exponent);
  const u64 u = static_cast<u64>(r.y >> 47);
  const u128 y2 = static_cast<u128>(u) * u;                                        // at 2^-160
  const u128 y2q = (static_cast<u128>(high(y2)) * quotient(u, r.negative)) >> 34;  // at 2^-126
  const u128 y = r.y >> 1;                                                         // at 2^-126
  // d/t at 2^-115 (|d/t| * 2^115 <= 2^62), truncated, then at 2^-126
  const u128 c = static_cast<u128>(static_cast<i128>(static_cast<std::int64_t>(correction_2_115)) * 2048);
  const u128 sum = entry_value(log_stage1[r.i]) + entry_value(log_stage2[r.j + stage2_centre]) +
                   (r.negative ? -y : y) - y2q + c;
  if (r.exponent == 0) return normalise(sum, 126, u64{1} << 33);
  const u64 k = static_cast<u64>(r.exponent < 0 ? -r.exponent : r.exponent);
  const u128 k_ln2 = mul_shift(ln2_fast, k, 15);
  return normalise((r.exponent < 0 ? -k_ln2 : k_ln2) + shift_right_signed(sum, 13), 113, (u64{1} << 20) + 3);
}

// What round_sum_to_long_double() leaves of the long double's FMA path (x
// below 2^-120, sums at an end of a binade, every call under an x87
// precision control below 64 bits, the hard cases) to round_nearest() and
// the accurate path.  x's fields in registers, so that the FMA path
// reaches it by a jump, as log.cpp's.
NELTA_ELEMENTARY_COLD NELTA_ELEMENTARY_FMA extended log1p_rounded_rare(bool negative, int exponent, u64 significand) {
  const binary80 x{negative, exponent, significand, encoding::finite};
  extended r;
  if (round_nearest<extended_format>(log1p_dd(x), &r)) return r;
  return round_accurate<extended_format>(log1p_accurate(x));
}

// The long double's ln(1 + x) from the FMA fast path, rounded from its two
// doubles where that decides: out of line, compiled for FMA, as log.cpp's:
// x's fields in registers, the result returned.
NELTA_ELEMENTARY_FMA extended log1p_rounded_fma(bool negative, int exponent, u64 significand) {
  extended r;
  if (exponent >= -120) {
    const double_double v = log1p_value_dd(negative, exponent, significand);
    if (round_sum_to_long_double(v.hi, v.lo, log_detail::dd_bound_bits, &r)) return r;
  }
  return log1p_rounded_rare(negative, exponent, significand);
}

// The long double's ln(1 + x) from the integer fast path, or the accurate
// one where that cannot decide: out of line as well, x's fields in
// registers, so that log1p() itself saves no registers before it jumps to
// either path.
__attribute__((noinline)) extended log1p_rounded_integer(bool negative, int exponent, u64 significand) {
  const binary80 x{negative, exponent, significand, encoding::finite};
  extended r;
  if (round_nearest<extended_format>(log1p_fast(x), &r)) return r;
  return round_accurate<extended_format>(log1p_accurate(x));
}

// ln(1 + x) rounded to Format, the finite x > -1, x != 0 decoded as b: for a
// double first by rung 2, then by the long double's two paths (the FMA one
// or the integer one: a long double on the path given, a double always on
// the integer one), which see no rounding mode.
template <class Format, class Decoded>
NELTA_ELEMENTARY_HOT typename Format::type log1p_rounded(typename Format::type x, const Decoded& b, fast_path path) {
  typename Format::type r;
  if constexpr (std::is_same_v<Format, double_format>) {
    if (tools::rounds_to_nearest() && round_nearest<Format>(integer_estimate(x, b), &r)) return r;
  } else {
    if (path == fast_path::double_double) return log1p_rounded_fma(b.negative, b.exponent, b.significand);
    return log1p_rounded_integer(b.negative, b.exponent, b.significand);
  }
  if (round_nearest<Format>(log1p_fast(b), &r)) return r;
  return round_accurate<Format>(log1p_accurate(b));
}

// Special values, then the finite x > -1, x != 0 for log1p_rounded; inlined
// into each entry, so that tools::log1p reaches log1p by a plain jump (a
// call with another argument in front would store x and load it again).
template <class Format, class Decoded>
NELTA_ELEMENTARY_HOT typename Format::type log1p_of(typename Format::type x, const Decoded& b, fast_path path) {
  using T = typename Format::type;
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return x;  // +-0 keeps its sign
      case encoding::infinity:
        return b.negative ? std::numeric_limits<T>::quiet_NaN() : x;
      case encoding::nan:
        return x + x;  // quietened
      default:
        return static_cast<T>(invalid_operand(x));
    }
  }
  if (b.negative && b.exponent >= 0) {  // x <= -1
    const bool minus_one = b.exponent == 0 && b.significand == u64{1} << 63;
    return minus_one ? Format::infinity(true) : std::numeric_limits<T>::quiet_NaN();
  }
  return log1p_rounded<Format>(x, b, path);
}

}  // namespace

log1p_double_estimate log1p_double_fast(double x) {
  return x > -0x1p-30 && x < 0x1p-30 ? series_estimate(x) : table_estimate(x);
}
approximation<u128> log1p_double_integer_fast(double x) { return integer_estimate(x, decode(x)); }

NELTA_ELEMENTARY_FMA approximation<u128> log1p_fast_fma(const binary80& x) { return log1p_dd(x); }

extended log1p_on(fast_path path, extended x) { return log1p_of<extended_format>(x, decode(x), path); }
extended log1p(extended x) { return log1p_of<extended_format>(x, decode(x), which_fast_path()); }

namespace {

// The whole double ln(1 + x) with rung 1 in double arithmetic: decoded
// from its own bits (a round trip through long double would cost a store
// and a reload of the x87 register), rounded straight to double.  The
// fall-through decodes x again rather than keep its fields across rung 1,
// whose registers they would take.
double log1p_without_fma(double x) {
  const binary64 b = decode(x);
  log1p_double_estimate f;
  if (b.exponent >= -30 && b.exponent < 1000 && (!b.negative || b.exponent < 0)) {  // the table
    if (!arithmetic_rounds_to_nearest()) return log1p_integer_paths(x);
    f = table_estimate(x);
  } else if (b.kind == encoding::finite && b.exponent < -30) {  // the series, or x itself
    if (b.exponent < -54) return x;
    if (!arithmetic_rounds_to_nearest()) return log1p_integer_paths(x);
    f = series_estimate(x);
  } else {
    return log1p_integer_paths(x);
  }
  const double below = f.hi + (f.lo - f.err);
  if (below == f.hi + (f.lo + f.err)) return below;
  return log1p_integer_paths(x);
}

// The same with rung 1 by FMA, on a CPU that has it.  Of the environment it
// needs rounding to nearest alone: no operand or result of its arithmetic is
// subnormal (x^2 >= 2^-108 in the series, and in the table the smallest are
// d / 2^e >= 2^-1001 and r's powers, >= 2^-260), so flushing them or reading
// them as zero changes nothing, and it raises no exception but the inexact
// one that rung 1 always has (the direction is read only where an inexact
// result follows; in another direction the arithmetic runs too, and stays
// as far from overflow and underflow).  The domains are told apart on
// x's sign and exponent:
// 2^-30 <= x < 2^1000 and -1 < x <= -2^-30 are the table's, 2^-54 <= |x| <
// 2^-30 the series', |x| < 2^-54 (zeros and subnormals included) x itself;
// the rest, x <= -1, x >= 2^1000, infinities and NaNs, goes to the integer
// paths.
//
// The table's test: below = hi + (lo - err) and above = hi + (lo + err),
// err = table_fma_bound |hi| (each in one fma), and below <= above whatever
// lo is, rounding being monotonic in every direction.  The test compares
// below - 2^-1022 with above + 2^-1022, which tells the direction apart as
// well, in place of a check of its own.  To nearest both round back to
// below and above (|below|, |above| >= 2^-32, whose half ulp is far above
// 2^-1022), so that below - 2^-1022 >= above + 2^-1022 means below = above,
// one ordered comparison, and then hi + lo rounds to above as well.  In any
// other direction one of them moves a whole ulp outward, above to its
// successor upward (and toward zero below 0), below to its predecessor
// downward (and toward zero above 0), so the comparison fails and the call
// goes on to the integer paths.  2^-1022 is normal: flushing subnormals
// changes nothing.
//
// The series' test: ln(1 + x) rounds to h itself unless the cube, 2^-8.6
// ulp at most, carries h + lo over a midpoint (those rare calls fall through
// with the undecided ones).  ln(1 + x) lies within reach = |lo| + err of h,
// err = series_fma_bound |h|, the sum rounded once (2^-53 of it, inside err's
// margin over the bound).  If |h| - reach rounds to |h|, then reach is at
// most half the ulp below |h| (exactly half only where |h| is even), which
// is at most half the ulp above it: every value within reach of h rounds to
// h, toward zero by monotonicity and away from it because the ulp there is
// no smaller.  |h| - reach <= |h| always, so one ordered comparison decides.
// It reads the direction as the table's does, comparing |h| - reach with
// |h| + 2^-1022: to nearest the same comparison (|h| >= 2^-55), and upward
// one that fails, |h| + 2^-1022 going up to |h|'s successor.  Downward and
// toward zero it fails anyway: reach > 2^-146 > 0, so |h| - reach rounds
// below |h|.
NELTA_ELEMENTARY_FMA double log1p_with_fma(double x) {
  // the sign and the biased exponent: 969 for 2^-54, 993 for 2^-30, 2023 for
  // 2^1000, 2048 + 1023 for -1
  const unsigned sign_exponent = static_cast<unsigned>(double_format::to_bits(x) >> 52);
  if (NELTA_MATH_LIKELY(sign_exponent - 993 < 2023 - 993 || sign_exponent - (2048 + 993) < 30)) {
    const log1p_double_estimate f = table_estimate_fma(x);  // in any direction
    const double magnitude = __builtin_fabs(f.hi);
    const double below = f.hi + __builtin_fma(-table_fma_bound, magnitude, f.lo);
    const double above = f.hi + __builtin_fma(table_fma_bound, magnitude, f.lo);
    if (NELTA_MATH_LIKELY(below - 0x1p-1022 >= above + 0x1p-1022)) return above;
    return log1p_integer_paths(x);
  }
  const unsigned biased_exponent = sign_exponent & 2047;
  if (NELTA_MATH_LIKELY(biased_exponent - 969 < 993 - 969)) {
    const log1p_double_estimate f = series_estimate_fma(x);  // in any direction
    const double magnitude = __builtin_fabs(f.hi);
    const double reach = __builtin_fma(series_fma_bound, magnitude, __builtin_fabs(f.lo));
    if (NELTA_MATH_LIKELY(magnitude - reach >= magnitude + 0x1p-1022)) return f.hi;
  } else if (biased_exponent < 969) {
    return x;
  }
  return log1p_integer_paths(x);
}

}  // namespace

NELTA_ELEMENTARY_FMA log1p_double_estimate log1p_double_fast_fma(double x) {
  return x > -0x1p-30 && x < 0x1p-30 ? series_estimate_fma(x) : table_estimate_fma(x);
}

// On a CPU with FMA, whatever the environment, log1p_with_fma: it reads the
// rounding direction itself, and needs no more of the environment.
double log1p_on(fast_path path, double x) {
  return path == fast_path::double_double ? log1p_with_fma(x) : log1p_without_fma(x);
}
double log1p(double x) { return tools::cpu.fma ? log1p_with_fma(x) : log1p_without_fma(x); }

double log1p_integer_paths(double x) { return log1p_of<double_format>(x, decode(x), fast_path::integer); }

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
tools::extended tools::log1p(extended x) { return elementary::log1p(x); }
double tools::log1p(double x) { return elementary::log1p(x); }
#endif

}  // namespace math
}  // namespace nelta
