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
//   2     64-bit y - y^2 Q(y)      every x               2^-76             1 in 8,400 reached
//   3     log1p_fast (128 bits)    every x               2^-113.8          none seen
//   4     log1p_accurate (256)     every x               2^-237            none seen
// Rungs 1 and 2 need rounding to nearest (their double arithmetic assumes
// it); in another mode the call goes from rung 0 to rung 3, integers only.
// Rung 0: for a normal 0 < x < 2^-54, x - x^2/2 < ln(1 + x) < x lies within
// 2^-55 x of x, inside half the ulp below x (at least 2^-54 x), and for
// -2^-54 < x < 0 ln(1 + x) is within 2^-54.9 |x| beyond x, inside half the
// ulp above |x| (at least 2^-53.0 |x|); subnormals are smaller still.
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <xmmintrin.h>

#include "log.hpp"
#include "log_kernel.hpp"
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

// r^2 = high + low exactly (Veltkamp's split of r into 26 + 27 bits,
// Dekker's product), and r - high/2 = head + tail exactly (Fast2Sum, for
// |r| <= 2^-7 so that |high/2| <= 2^-8 |r|).
struct double_double {
  double high, low;
};
NELTA_ELEMENTARY_HOT double_double exact_square(double r) {
  const double split = r * 134217729.0;  // 2^27 + 1
  const double r_h = split - (split - r);
  const double r_l = r - r_h;
  const double high = r * r;
  return {high, ((r_h * r_h - high) + 2.0 * r_h * r_l) + r_l * r_l};
}
NELTA_ELEMENTARY_HOT double_double minus_half_square(double r, const double_double& square) {
  const double half = -0.5 * square.high;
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
  const double cube = (x * sq.high) * (0x1.5555555555555p-2 - 0.25 * x);
  const double lo = h.low + (-0.5 * sq.low + cube);
  return {h.high, lo, 0x1p-100 * (h.high < 0 ? -h.high : h.high)};
}

// Rung 1, for 2^-30 <= |x| < 2^1000 and rounding to nearest: the table.
//
//
// 1 + x = t + d (one_plus), t = 2^e m, m in [1, 2).
// Bin i, the top 7 bits of m's fraction, gives y = m (or m / 2 and e + 1 from
// about sqrt 2 up), c ~ 1/y and -ln c as a double-double, and
//   ln(1 + x) = e ln 2 - ln c + log1p(r),  r = c (y + d / 2^e) - 1,
// |r| <= 2^-7.  The bins of y = 1 have c = 1 and ln c = 0, so that for small
// x r is x itself, exactly; elsewhere |r| <= 0.511 |ln y| and <= 0.345 |ln c|
// (the generator prints both).  c has 12 bits and y_head 27, so c y_head - 1
// and c y_tail are exact (Sterbenz for the first), and their sum is r_h + r_l
// exactly (TwoSum); r = r_h + eps, eps = r_l + c d / 2^e, |eps| <= 2^-52.4.
//   log1p(r) = r_h - r_h^2/2 + r_h^3 P(r_h) + eps (1 - r_h + r_h^2 - r_h^3),
// r_h^2 exact (Veltkamp's split, Dekker's product), P the Taylor series
// 1/3 - r/4 + ... - r^7/10, by Estrin's scheme.
//
// Error, in units of 2^-70 |ln(1 + x)|, with rho = |r_h| <= 2^-7 and
// |ln(1 + x)| >= rho (1 - 2^-8) (r = x in the bins of y = 1 with e = 0;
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
// c != 1, a zero otherwise), their tails within 2^-100 relative.  So
// |hi + lo - ln(1 + x)| < 2^-64.9 |ln(1 + x)|, with hi = s_h and lo not
// renormalised, |lo| <= 2^-15.4 |hi| (the tail).  The test's lo +- err rounds
// within 2^-53 |lo| <= 2^-68.4 |hi|; err = 1.5 * 2^-65 |hi| = 2^-64.41 |hi|
// covers both (2^-64.9 + 2^-68.4 < 2^-64.75).
// Measured: at most 0.16 of err over the test's 2 * 10^5 arguments.
struct log1p_reduction_entry {
  double c, head, tail;  // c ~ 1/y, -ln c = head + tail to 2^-106
};

// log1p_double_tables.cpp prints these; max |c y - 1| = 2^-7.
constexpr log1p_reduction_entry log1p_reduction[128] = {
    {0x1p+0, 0x0p+0, 0x0p+0},                                     // 0
    {0x1.fa2p-1, 0x1.7a2c82e212c65p-7, -0x1.d1c95731568a4p-61},   // 1
    {0x1.f64p-1, 0x1.3b024b78c5669p-6, 0x1.e23a02f82a1d4p-60},    // 2
    {0x1.f26p-1, 0x1.b9e8027e1918ep-6, -0x1.bb4f4fcfb9727p-60},   // 3
    {0x1.eeap-1, 0x1.1ad398c6cd588p-5, -0x1.b49716ef271a6p-59},   // 4
    {0x1.eaep-1, 0x1.592bbc15215c9p-5, -0x1.e5634e6c1fbfcp-62},   // 5
    {0x1.e74p-1, 0x1.95e430f8ce45ep-5, -0x1.67bb43a6e5d7fp-60},   // 6
    {0x1.e3ap-1, 0x1.d310ba20455a1p-5, 0x1.4dbdae98f9f4cp-59},    // 7
    {0x1.e02p-1, 0x1.074883629640bp-4, -0x1.51ee824c30c1fp-59},   // 8
    {0x1.dcap-1, 0x1.254062f0a9417p-4, -0x1.af40c3a9bab6dp-64},   // 9
    {0x1.d92p-1, 0x1.4370ce02b7de8p-4, -0x1.308315b2d0329p-59},   // 10
    {0x1.d5cp-1, 0x1.60c38ba79945dp-4, -0x1.3bc513ed6a1c8p-58},   // 11
    {0x1.d28p-1, 0x1.7d33687c293c9p-4, -0x1.cf063e63e7075p-58},   // 12
    {0x1.cf2p-1, 0x1.9af124d64c626p-4, -0x1.4f5f8c466d77ap-59},   // 13
    {0x1.cbep-1, 0x1.b7c9832f5801ap-4, 0x1.358893be169bfp-63},    // 14
    {0x1.c8cp-1, 0x1.d3b73f37e1f9bp-4, -0x1.fd984b5ff12efp-58},   // 15
    {0x1.c58p-1, 0x1.f0f70cdd992e3p-4, 0x1.f6c272c1dca71p-60},    // 16
    {0x1.c26p-1, 0x1.06a4d1d26c5e6p-3, -0x1.b22efa3b4dedfp-57},   // 17
    {0x1.bf6p-1, 0x1.1454d8953741cp-3, 0x1.6f103ed5fdceap-57},    // 18
    {0x1.bc4p-1, 0x1.22aff2ddbd971p-3, -0x1.535834b0ffc28p-60},   // 19
    {0x1.b96p-1, 0x1.2ffbf29a6645cp-3, -0x1.b4621a2bc5451p-57},   // 20
    {0x1.b66p-1, 0x1.3df3ab13505f7p-3, -0x1.8a4f7c9ebdc82p-57},   // 21
    {0x1.b38p-1, 0x1.4b6d6fefe22a4p-3, 0x1.767ab73ca8d5ep-57},    // 22
    {0x1.b0ap-1, 0x1.58fe0e4c62eaep-3, -0x1.0111e0128a1b8p-59},   // 23
    {0x1.adcp-1, 0x1.66a5d42a3ad34p-3, 0x1.267540052ff1dp-57},    // 24
    {0x1.abp-1, 0x1.73cb9074fd14dp-3, -0x1.521a000b4cf01p-57},    // 25
    {0x1.a82p-1, 0x1.81a18b4220535p-3, -0x1.75d551b2a6857p-58},   // 26
    {0x1.a58p-1, 0x1.8e588ebac2dbfp-3, -0x1.46a9a5dd7ff12p-57},   // 27
    {0x1.a2cp-1, 0x1.9bc062f26fc3ap-3, 0x1.b03013cda9bfcp-57},    // 28
    {0x1.a02p-1, 0x1.a8a14ffee66bdp-3, 0x1.f2ba95e8bb64bp-57},    // 29
    {0x1.9d8p-1, 0x1.b5971a213acdbp-3, -0x1.e2f8aadc42f8fp-57},   // 30
    {0x1.9aep-1, 0x1.c2a205610593fp-3, 0x1.839904bfa522dp-57},    // 31
    {0x1.986p-1, 0x1.cf21d5ecbaa65p-3, -0x1.163340c0236e7p-58},   // 32
    {0x1.95cp-1, 0x1.dc56cae452f5ap-3, -0x1.0abb63cfd2336p-57},   // 33
    {0x1.934p-1, 0x1.e8ff2622babc7p-3, 0x1.3d33981e51981p-60},    // 34
    {0x1.90ep-1, 0x1.f518262c38082p-3, 0x1.0b8a15d088ef6p-59},    // 35
    {0x1.8e6p-1, 0x1.00f40470c7324p-2, 0x1.a5f3a45f05206p-57},    // 36
    {0x1.8cp-1, 0x1.07138604d5862p-2, 0x1.cdb16ed4e9138p-56},     // 37
    {0x1.89ap-1, 0x1.0d3c7586cd5e4p-2, 0x1.642610bcbfdcep-57},    // 38
    {0x1.874p-1, 0x1.136ef02e8290cp-2, -0x1.60c396093faf8p-58},   // 39
    {0x1.85p-1, 0x1.1956d3b9bc2fap-2, 0x1.7b9d68d50a15dp-56},     // 40
    {0x1.82ap-1, 0x1.1f9c39f74c557p-2, 0x1.515541d5d6c35p-56},    // 41
    {0x1.806p-1, 0x1.2596410df963ap-2, -0x1.f442de36410f7p-59},   // 42
    {0x1.7e2p-1, 0x1.2b9943b06bd76p-2, -0x1.4c4833124d84ep-63},   // 43
    {0x1.7bep-1, 0x1.31a55d07a8591p-2, -0x1.5dfb4b1118495p-56},   // 44
    {0x1.79cp-1, 0x1.3763e64645463p-2, -0x1.c1adc46953834p-57},   // 45
    {0x1.77ap-1, 0x1.3d2abb3b3b4dfp-2, -0x1.0479718ca1525p-58},   // 46
    {0x1.756p-1, 0x1.4351b33743eb9p-2, -0x1.340f4b656e1cp-56},    // 47
    {0x1.734p-1, 0x1.4929e8db4e6e4p-2, 0x1.5955b1c3785bp-58},     // 48
    {0x1.714p-1, 0x1.4eb1f36b07184p-2, 0x1.1d1b95e5ecebep-60},    // 49
    {0x1.6f2p-1, 0x1.549aec5def881p-2, 0x1.7166af2b67691p-56},    // 50
    {0x1.6d2p-1, 0x1.5a32eb2e4eacbp-2, 0x1.5d5a4b18b2a7fp-56},    // 51
    {0x1.6b2p-1, 0x1.5fd2c78c78828p-2, 0x1.242ad6f292541p-57},    // 52
    {0x1.692p+0, -0x1.604dc828f9fa8p-2, 0x1.84487415704cbp-56},   // 53
    {0x1.672p+0, -0x1.5a9ded96bc65p-2, 0x1.c04ec2e48f4d5p-57},    // 54
    {0x1.652p+0, -0x1.54e5f19e5bde4p-2, 0x1.8a73613f800ddp-63},   // 55
    {0x1.634p+0, -0x1.4f81fe4763dp-2, -0x1.84de5807b96b5p-56},    // 56
    {0x1.614p+0, -0x1.49b9feb7c176bp-2, -0x1.c58ab60d731b6p-60},  // 57
    {0x1.5f6p+0, -0x1.4446dddb9775ep-2, -0x1.e34224b4e750fp-56},  // 58
    {0x1.5d8p+0, -0x1.3ecc460ef5f5p-2, 0x1.4313e09807affp-58},    // 59
    {0x1.5bap+0, -0x1.394a22c2c68afp-2, 0x1.a43a6074185bcp-58},   // 60
    {0x1.59ep+0, -0x1.341f20bffcc36p-2, 0x1.38679425834abp-58},   // 61
    {0x1.58p+0, -0x1.2e8e2bae11d31p-2, 0x1.8f4cdb95ebdf9p-56},    // 62
    {0x1.564p+0, -0x1.29552f81ff523p-2, -0x1.301771c407dbfp-56},  // 63
    {0x1.548p+0, -0x1.241558bfd1404p-2, 0x1.9bae06a5c872dp-65},   // 64
    {0x1.52ap+0, -0x1.1e6dd5557e7acp-2, -0x1.3c6d2bcbfa72ap-57},  // 65
    {0x1.51p+0, -0x1.1980d2dd4236fp-2, -0x1.9d3d1b0e4d147p-56},   // 66
    {0x1.4f4p+0, -0x1.142bfeb9a0474p-2, 0x1.9e7a4a75619eep-56},   // 67
    {0x1.4d8p+0, -0x1.0ed005f657da4p-2, -0x1.c56bd2abfe82ap-56},  // 68
    {0x1.4bep+0, -0x1.09cf9680fea1fp-2, -0x1.c91ccf17cde5cp-57},  // 69
    {0x1.4a2p+0, -0x1.0465a08154ffap-2, 0x1.05f0ad83878e2p-56},   // 70
    {0x1.488p+0, -0x1.feb0233e607ccp-3, -0x1.6e32d5e8c707fp-57},  // 71
    {0x1.46ep+0, -0x1.f488311d1b493p-3, 0x1.058a0d0c0c448p-57},   // 72
    {0x1.454p+0, -0x1.ea5349e23ac0ep-3, 0x1.b2ce30cd2d061p-58},   // 73
    {0x1.43ap+0, -0x1.e0114c533197fp-3, 0x1.4990bcaac412fp-59},   // 74
    {0x1.42p+0, -0x1.d5c216b4fbb91p-3, -0x1.6e443597e4d4p-57},    // 75
    {0x1.408p+0, -0x1.cc320c0176502p-3, -0x1.039a653793a85p-57},  // 76
    {0x1.3eep+0, -0x1.c1c909e2d7bd1p-3, 0x1.1010c910f9e12p-57},   // 77
    {0x1.3d6p+0, -0x1.b820f2fc7e508p-3, -0x1.77bcc3821db0fp-57},  // 78
    {0x1.3bep+0, -0x1.ae6d25f27432cp-3, 0x1.352f1cb7b8c26p-57},   // 79
    {0x1.3a6p+0, -0x1.a4ad8639d545dp-3, 0x1.3290e916323ebp-57},   // 80
    {0x1.38ep+0, -0x1.9ae1f6dee5b79p-3, 0x1.7c3601090eb17p-57},   // 81
    {0x1.376p+0, -0x1.910a5a830e0f4p-3, 0x1.40946d86bfa74p-57},   // 82
    {0x1.35ep+0, -0x1.8726935acac62p-3, -0x1.764c6465f6264p-57},  // 83
    {0x1.346p+0, -0x1.7d36832b8f0e3p-3, 0x1.74cf74e521faap-58},   // 84
    {0x1.33p+0, -0x1.740f8f54037a5p-3, 0x1.b264062a84cdbp-58},    // 85
    {0x1.318p+0, -0x1.6a079d0f7aad2p-3, 0x1.eedcbac2a7f18p-62},   // 86
    {0x1.302p+0, -0x1.60ca8fe8858afp-3, -0x1.2287fa61504fp-57},   // 87
    {0x1.2ecp+0, -0x1.5782cb309162ep-3, 0x1.8d45e51106d5ep-58},   // 88
    {0x1.2d6p+0, -0x1.4e3035ed4f533p-3, 0x1.b7f2721ca4572p-57},   // 89
    {0x1.2bep+0, -0x1.43f837179ea96p-3, -0x1.43518e61b14e8p-61},  // 90
    {0x1.2aap+0, -0x1.3b6a34236e055p-3, 0x1.c799bbcbe6905p-57},   // 91
    {0x1.294p+0, -0x1.31f693eb19966p-3, -0x1.b234b8d20972p-58},   // 92
    {0x1.27ep+0, -0x1.2877bbc0b6ba6p-3, 0x1.7205e9247dde8p-60},   // 93
    {0x1.268p+0, -0x1.1eed90e2dc2c3p-3, 0x1.4e47b44db854p-57},    // 94
    {0x1.254p+0, -0x1.16377fb124192p-3, 0x1.e540be89c1eaap-59},   // 95
    {0x1.23ep+0, -0x1.0c976b47bd8b8p-3, 0x1.2a6e69610e28cp-60},   // 96
    {0x1.22ap+0, -0x1.03cd40a51ac0dp-3, -0x1.2f3828ce0d1ffp-57},  // 97
    {0x1.216p+0, -0x1.f5f2c61e80efbp-4, -0x1.8ea33c44dd50ep-60},  // 98
    {0x1.202p+0, -0x1.e4377a0da49b7p-4, -0x1.4aae6add4cc22p-61},  // 99
    {0x1.1ecp+0, -0x1.d09f72b4c4824p-4, -0x1.80006a9c6606cp-58},  // 100
    {0x1.1d8p+0, -0x1.beba818146765p-4, 0x1.e2db7c7d5a13p-58},    // 101
    {0x1.1c6p+0, -0x1.ae8e7a104ebc8p-4, -0x1.5d8750887890ep-60},  // 102
    {0x1.1b2p+0, -0x1.9c83311a52e69p-4, 0x1.0b6fe7b8b5b41p-58},   // 103
    {0x1.19ep+0, -0x1.8a6377a915c29p-4, 0x1.1296e6f9d7a43p-58},   // 104
    {0x1.18ap+0, -0x1.782f1f39baf2ap-4, -0x1.9c160d1a8947dp-61},  // 105
    {0x1.178p+0, -0x1.67bb0726ec0fcp-4, 0x1.b692c214ddbecp-58},   // 106
    {0x1.164p+0, -0x1.555efe40b50b5p-4, 0x1.a1cde5c772a1ap-58},   // 107
    {0x1.152p+0, -0x1.44c6dfb9b7606p-4, -0x1.75f0688514f9bp-58},  // 108
    {0x1.14p+0, -0x1.341d7961bd1d1p-4, 0x1.b599f227becbbp-58},    // 109
    {0x1.12cp+0, -0x1.2185b3b75a1cep-4, -0x1.d81c3373f1357p-58},  // 110
    {0x1.11ap+0, -0x1.10b75afd660c6p-4, -0x1.7330e591f579p-60},   // 111
    {0x1.108p+0, -0x1.ffae9119b9303p-5, -0x1.ba13162a9c446p-60},  // 112
    {0x1.0f6p+0, -0x1.ddcaadb46ef1bp-5, -0x1.09ab6f79cf161p-62},  // 113
    {0x1.0e4p+0, -0x1.bbc2bfc44f417p-5, -0x1.e5bafa0943c21p-60},  // 114
    {0x1.0d2p+0, -0x1.99967a4f2b1c8p-5, -0x1.976b97544edd3p-59},  // 115
    {0x1.0cp+0, -0x1.77458f632dcfcp-5, -0x1.18d3ca87b9296p-59},   // 116
    {0x1.0bp+0, -0x1.58a5bafc8e4d5p-5, 0x1.ce55c2b4e2b72p-59},    // 117
    {0x1.09ep+0, -0x1.360ebf5d83765p-5, -0x1.9281d2d2c97b2p-59},  // 118
    {0x1.08cp+0, -0x1.13523785971f3p-5, 0x1.876e3f4b360c5p-59},   // 119
    {0x1.07cp+0, -0x1.e8a3ee30cdcacp-6, -0x1.7086b1c00b395p-63},  // 120
    {0x1.06ap+0, -0x1.a29b453fcb6eep-6, 0x1.1ee76475a0b6cp-61},   // 121
    {0x1.05ap+0, -0x1.641a176270d6fp-6, -0x1.8ca45dca6d9e5p-60},  // 122
    {0x1.04ap+0, -0x1.255ba259f78e4p-6, 0x1.f7c6f338ad3a6p-60},   // 123
    {0x1.038p+0, -0x1.bcf712c74384cp-7, 0x1.f6842688f499ap-62},   // 124
    {0x1.028p+0, -0x1.3e7295d25a7d9p-7, 0x1.ff29a11443a06p-65},   // 125
    {0x1.018p+0, -0x1.7ee11ebd82e94p-8, 0x1.61e96e2fc5d9p-62},    // 126
    {0x1p+0, 0x0p+0, 0x0p+0},                                     // 127
};

constexpr double ln2_head = 0x1.62e42fefa38p-1;    // 42 bits: e ln2_head is exact
constexpr double ln2_tail = 0x1.ef35793c7673p-45;  // ln 2 - head - tail = 2^-102.02

NELTA_ELEMENTARY_HOT log1p_double_estimate table_estimate(double x) {
  const exact_sum s = one_plus(x);
  const double t = s.t, d = s.d;
  const u64 t_bits = double_format::to_bits(t);
  const int i = static_cast<int>((t_bits >> 45) & 127);
  const bool fold = i >= 53;
  const int e = static_cast<int>(t_bits >> 52) - 1023 + fold;  // -53 <= e <= 1000
  const u64 fraction = t_bits & ((u64{1} << 52) - 1);
  const double y = double_format::from_bits(fraction | (static_cast<u64>(fold ? 1022 : 1023) << 52));
  const double y_head = double_format::from_bits(double_format::to_bits(y) & ~((u64{1} << 26) - 1));
  const double y_tail = y - y_head;
  const double d_scaled = d * double_format::from_bits(static_cast<u64>(1023 - e) << 52);  // exact
  const log1p_reduction_entry& entry = log1p_reduction[i];
  const double c = entry.c;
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
  const double sq_h = square.high, sq_l = square.low;
  const double_double head = minus_half_square(r_h, square);
  const double h = head.high, h_l = head.low;
  // P(r) = 1/3 - r/4 + r^2/5 - ... - r^7/10, Taylor's coefficients in
  // double, by Estrin's scheme on r^2 = sq_h and r^4 (short dependences)
  const double sq2 = sq_h * sq_h;
  const double poly = (0x1.5555555555555p-2 + r_h * -0x1p-2) +
                      sq_h * (0x1.999999999999ap-3 + r_h * -0x1.5555555555555p-3) +
                      sq2 * ((0x1.2492492492492p-3 + r_h * -0x1p-3) +
                             sq_h * (0x1.c71c71c71c71cp-4 + r_h * -0x1.999999999999ap-4));
  // the tail of log1p(r); the grouping is deliberate, smallest terms first
  const double cube = r_h * sq_h;
  const double tail = h_l + ((eps * ((1.0 - r_h) + (sq_h - cube)) - 0.5 * sq_l) + cube * poly);
  // e ln 2 - ln c + h + tail
  const double k_head = e * ln2_head;
  const double a_h = k_head + entry.head;
  const double a_l = entry.head - (a_h - k_head);
  const double s_h = a_h + h;
  const double s_l = h - (s_h - a_h);
  // not renormalised: the rounding test takes s_h + lo as it is
  const double lo = s_l + (tail + (a_l + (e * ln2_tail + entry.tail)));
  return {s_h, lo, 0x1.8p-65 * (s_h < 0 ? -s_h : s_h)};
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
  // d/t is taken as (d 2^115)/t, the same bits as d/t times 2^115, but
  // never subnormal (for x > 2^1022 d/t = 1/x would be, and would raise
  // FE_UNDERFLOW); its whole part is 0 there either way.
  const exact_sum s = one_plus(x);
  const double correction_2_115 = (s.d * 0x1p115) / s.t;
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

// Whether the caller rounds to nearest, which rungs 1 and 2 need: their
// double arithmetic (1 + x, d/t, the double-doubles) assumes it, and in
// another mode 1 + x can even overflow.
bool rounds_to_nearest() { return (_mm_getcsr() & 0x6000) == 0; }

// ln(1 + x) rounded to Format, the finite x > -1, x != 0 decoded as b: for a
// double first by rung 2, then by the long double's two paths, which see no
// rounding mode.
template <class Format, class Decoded>
typename Format::type log1p_rounded(typename Format::type x, const Decoded& b) {
  typename Format::type r;
  if constexpr (std::is_same_v<Format, double_format>)
    if (rounds_to_nearest() && round_nearest<Format>(integer_estimate(x, b), &r)) return r;
  if (round_nearest<Format>(log1p_fast(b), &r)) return r;
  return round_accurate<Format>(log1p_accurate(b));
}

// Special values, then the finite x > -1, x != 0 for log1p_rounded.
template <class Format, class Decoded>
typename Format::type log1p_of(typename Format::type x, const Decoded& b) {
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
  return log1p_rounded<Format>(x, b);
}

}  // namespace

log1p_double_estimate log1p_double_fast(double x) {
  return x > -0x1p-30 && x < 0x1p-30 ? series_estimate(x) : table_estimate(x);
}
approximation<u128> log1p_double_integer_fast(double x) { return integer_estimate(x, decode(x)); }

long double log1p(long double x) { return log1p_of<long_double_format>(x, decode(x)); }

// Decoded from its own bits (a round trip through long double would cost
// a store and a reload of the x87 register), rounded straight to double.
double log1p(double x) {
  const binary64 b = decode(x);
  if (b.kind == encoding::finite) {
    if (b.exponent < -54) return x;  // rung 0
    if (b.exponent < 1000 && (!b.negative || b.exponent < 0) && rounds_to_nearest()) {
      const log1p_double_estimate f = b.exponent < -30 ? series_estimate(x) : table_estimate(x);
      const double below = f.hi + (f.lo - f.err);
      if (below == f.hi + (f.lo + f.err)) return below;
    }
  }
  return log1p_of<double_format>(x, b);
}

double log1p_integer_paths(double x) { return log1p_of<double_format>(x, decode(x)); }

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
// What the library calls (nelta/math/tools/elementary.hpp).
long double tools::log1p(long double x) { return elementary::log1p(x); }
double tools::log1p(double x) { return elementary::log1p(x); }
#endif

}  // namespace math
}  // namespace nelta
