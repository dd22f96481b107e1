// SPDX-License-Identifier: MIT
// The error function erf(z) and its complement erfc(z) = 1 - erf(z).
//
// One kernel, erf_imp, serves both: the flag `complement` asks for erfc.
// Below 0.5 erf is approximated and erfc formed as 1 - erf; from 0.5 upward
// erfc is approximated (erf would lose everything to cancellation there) and
// erf formed as 1 - erfc.  Negative arguments are reflected:
//   erf(-z) = -erf(z),   erfc(-z) = 2 - erfc(z) = 1 + erf(z).
//
// Forms, with Y an offset exact in single precision and P/Q a rational
// correction fitted to the remainder (so that Y carries the bulk of the value
// and P/Q only a few per cent of it):
//   z < 1e-10       erf(z)  = z*1.125 + z*c          (c = 2/sqrt(pi) - 1.125)
//   [1e-10, 0.5)    erf(z)  = z*(Y + P(z^2)/Q(z^2))
//   [0.5, 1.5)      erfc(z) = (Y + P(t)/Q(t))*exp(-z^2)/z,  t = z - 0.5
//   [1.5, 2.5)                                              t = z - 1.5
//   [2.5, 4.5)                                              t = z - 3.5
//   [4.5, L)                                                t = 1/z
// Every interval test is strict against its upper end, so 0.5, 1.5, 2.5 and
// 4.5 belong to the interval above them.  Beyond the cut-off L erfc is 0 and
// erf 1 at the working precision.
//
// exp(-z^2) is where the error would come from: the rounding of z*z, up to
// z^2*2^-64 relative, passes into exp(-z*z) as a relative error of z^2*2^-64
// (a fifth of a double ulp at z = 27, hundreds of long double ulps there).  So
// z is split into a short head and an exact tail, sq = z*z rounded and
// err = z^2 - sq recovered from head^2 + 2*head*tail + tail^2, and exp(-z^2)
// formed as exp(-sq)*exp(-err).
//
// Two variants, selected by the significand size of the caller's type:
// int_<53> for double results, evaluated in long double with short tables, and
// int_<64> for long double results, with longer tables, a wider split and the
// split on [0.5, 1.5) as well.  Every coefficient table is constexpr data:
// no branch fills anything at its first use, so concurrent first calls have
// no guard to wait on.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_ERF_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_ERF_HPP

#include <math.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "nelta/math/policies/error_handling.hpp"
#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tools/big_constant.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tools/exact.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/rational.hpp"

namespace nelta {
namespace math {

template <class T, class Policy>
T erf(T z, const Policy& pol);

template <class T, class Policy>
T erfc(T z, const Policy& pol);

namespace detail {

// exp(-z^2)/z for z >= 0.5, with z split after `head_bits` significant bits.
// head*head is exact (2*head_bits <= 64); 2*head*tail and tail*tail round
// at most once each, far below the size of err.  The grouping adds the terms
// in order of decreasing size and is deliberate.
template <class T>
inline T exp_minus_square_over(T z, int head_bits) {
  int e;
  const T m = tools::frexp(z, &e);
  const T head = tools::ldexp(tools::floor(tools::ldexp(m, head_bits)), e - head_bits);
  const T tail = z - head;
  const T sq = z * z;
  const T err = ((head * head - sq) + (2 * head) * tail) + tail * tail;
  return (tools::exp(-sq) * tools::exp(-err)) / z;
}

// A long double coefficient as two doubles: hi, the coefficient rounded to
// double, and lo, the rest.  The coefficient has 64 significant bits and hi
// its leading 53 rounded, so lo is a multiple of the coefficient's last place
// below half of hi's, at most 11 bits, a double exactly; and hi + lo, added
// in long double, is the coefficient exactly, in every rounding direction.
// On x86-64 two 64-bit loads and an addition cost a few micro-operations
// where one 80-bit load is a microcoded sequence of about ten.  The tables
// of pairs are not const, though nothing writes them: of a const table the
// compiler would fold each hi + lo back into one 80-bit constant.  They are
// constant-initialized, so nothing fills them at run time.
#ifdef NELTA_MATH_SOFT_EXTENDED
// binary80 loads as two integers, and a pair would cost two conversions and
// an addition: there the "pair" is the coefficient itself, the same value.
struct double_pair {
  tools::extended value;
};

NELTA_MATH_FORCE_INLINE tools::extended value_of(const double_pair& c) { return c.value; }
#else
struct double_pair {
  double hi, lo;
};

NELTA_MATH_FORCE_INLINE tools::extended value_of(const double_pair& c) {
  return static_cast<tools::extended>(c.hi) + static_cast<tools::extended>(c.lo);
}
#endif

// The evaluators take a coefficient c as c * x and v + c, on its value.
NELTA_MATH_FORCE_INLINE tools::extended operator*(const double_pair& c, tools::extended x) {
  return value_of(c) * x;
}
NELTA_MATH_FORCE_INLINE tools::extended operator+(tools::extended v, const double_pair& c) {
  return v + value_of(c);
}

template <std::size_t N>
struct double_pair_table {
  double_pair c[N];
};

// The table of pairs of a long double table, checked exact at compile time.
template <std::size_t N>
constexpr double_pair_table<N> split_into_pairs(const tools::extended (&a)[N]) {
  double_pair_table<N> pairs{};
  for (std::size_t i = 0; i < N; ++i) {
#ifdef NELTA_MATH_SOFT_EXTENDED
    pairs.c[i].value = a[i];
#else
    pairs.c[i].hi = static_cast<double>(a[i]);
    pairs.c[i].lo = static_cast<double>(a[i] - pairs.c[i].hi);
    if (static_cast<tools::extended>(pairs.c[i].hi) + pairs.c[i].lo != a[i]) throw "inexact pair";
#endif
  }
  return pairs;
}

// The tables are left as written by the formatter: they line up the digits
// of positive and negative coefficients.
// clang-format off

// 53-bit variant, for double results.  The fits are written once, below, and
// used by two evaluations of the same forms: erf_imp for a long double z and
// erf_of_double for the exported functions, which takes the intervals and
// the split of z from the double's bits (see there).  Their tables are long
// double (T), evaluated from their pairs of doubles.

// erf(z) = z*(Y + P(z^2)/Q(z^2)) on [1e-10, 0.5), relative error below
// 1.6e-17 (Fits.Erf in test/fits_test.cpp, as for every table here).
NELTA_MATH_FORCE_INLINE tools::extended erf53_small(tools::extended z) {
  using T = tools::extended;
  constexpr T Y = 1.044948577880859375f;
  static constexpr T P[] = {
      NELTA_MATH_BIG_CONSTANT(T,  0.0834305892146531832907),
      NELTA_MATH_BIG_CONSTANT(T, -0.338165134459360935041),
      NELTA_MATH_BIG_CONSTANT(T, -0.0509990735146777432841),
      NELTA_MATH_BIG_CONSTANT(T, -0.00772758345802133288487),
      NELTA_MATH_BIG_CONSTANT(T, -0.000322780120964605683831),
  };
  static constexpr T Q[] = {
      NELTA_MATH_BIG_CONSTANT(T, 1.0),
      NELTA_MATH_BIG_CONSTANT(T, 0.455004033050794024546),
      NELTA_MATH_BIG_CONSTANT(T, 0.0875222600142252549554),
      NELTA_MATH_BIG_CONSTANT(T, 0.00858571925074406212772),
      NELTA_MATH_BIG_CONSTANT(T, 0.000370900071787748000569),
  };
  static auto p = split_into_pairs(P);
  static auto q = split_into_pairs(Q);
  const tools::extended s = z * z;
  return (tools::evaluate_polynomial(p.c, s) / tools::evaluate_polynomial(q.c, s) + Y) * z;
}

// The erfc fits: Y + P(t)/Q(t) ~ erfc(z)*z*e^(z^2), the quotient first.

// [0.5, 1.5), t = z - 0.5.  Y + P/Q is within 1.3e-16 relative of
// erfc(z)*z*e^(z^2): the weakest fit of the 53-bit tables, about half an ulp
// of a double on its own.
NELTA_MATH_FORCE_INLINE tools::extended erfc53_fit_half(tools::extended z) {
  using T = tools::extended;
  constexpr T Y = 0.405935764312744140625f;
  static constexpr T P[] = {
      NELTA_MATH_BIG_CONSTANT(T, -0.098090592216281240205),
      NELTA_MATH_BIG_CONSTANT(T,  0.178114665841120341155),
      NELTA_MATH_BIG_CONSTANT(T,  0.191003695796775433986),
      NELTA_MATH_BIG_CONSTANT(T,  0.0888900368967884466578),
      NELTA_MATH_BIG_CONSTANT(T,  0.0195049001251218801359),
      NELTA_MATH_BIG_CONSTANT(T,  0.00180424538297014223957),
  };
  static constexpr T Q[] = {
      NELTA_MATH_BIG_CONSTANT(T, 1.0),
      NELTA_MATH_BIG_CONSTANT(T, 1.84759070983002217845),
      NELTA_MATH_BIG_CONSTANT(T, 1.42628004845511324508),
      NELTA_MATH_BIG_CONSTANT(T, 0.578052804889902404909),
      NELTA_MATH_BIG_CONSTANT(T, 0.12385097467900864233),
      NELTA_MATH_BIG_CONSTANT(T, 0.0113385233577001411017),
      NELTA_MATH_BIG_CONSTANT(T, 0.337511472483094676155e-5),
  };
  static auto p = split_into_pairs(P);
  static auto q = split_into_pairs(Q);
  const tools::extended t = z - NELTA_MATH_EXTENDED(0.5);
  return tools::evaluate_polynomial(p.c, t) / tools::evaluate_polynomial(q.c, t) + Y;
}

// [1.5, 2.5), t = z - 1.5; relative error below 3e-17.
NELTA_MATH_FORCE_INLINE tools::extended erfc53_fit_one_and_half(tools::extended z) {
  using T = tools::extended;
  constexpr T Y = 0.50672817230224609375f;
  static constexpr T P[] = {
      NELTA_MATH_BIG_CONSTANT(T, -0.0243500476207698441272),
      NELTA_MATH_BIG_CONSTANT(T,  0.0386540375035707201728),
      NELTA_MATH_BIG_CONSTANT(T,  0.04394818964209516296),
      NELTA_MATH_BIG_CONSTANT(T,  0.0175679436311802092299),
      NELTA_MATH_BIG_CONSTANT(T,  0.00323962406290842133584),
      NELTA_MATH_BIG_CONSTANT(T,  0.000235839115596880717416),
  };
  static constexpr T Q[] = {
      NELTA_MATH_BIG_CONSTANT(T, 1.0),
      NELTA_MATH_BIG_CONSTANT(T, 1.53991494948552447182),
      NELTA_MATH_BIG_CONSTANT(T, 0.982403709157920235114),
      NELTA_MATH_BIG_CONSTANT(T, 0.325732924782444448493),
      NELTA_MATH_BIG_CONSTANT(T, 0.0563921837420478160373),
      NELTA_MATH_BIG_CONSTANT(T, 0.00410369723978904575884),
  };
  static auto p = split_into_pairs(P);
  static auto q = split_into_pairs(Q);
  const tools::extended t = z - NELTA_MATH_EXTENDED(1.5);
  return tools::evaluate_polynomial(p.c, t) / tools::evaluate_polynomial(q.c, t) + Y;
}

// [2.5, 4.5), centred: t = z - 3.5; relative error below 3e-17.
NELTA_MATH_FORCE_INLINE tools::extended erfc53_fit_three_and_half(tools::extended z) {
  using T = tools::extended;
  constexpr T Y = 0.5405750274658203125f;
  static constexpr T P[] = {
      NELTA_MATH_BIG_CONSTANT(T, 0.00295276716530971662634),
      NELTA_MATH_BIG_CONSTANT(T, 0.0137384425896355332126),
      NELTA_MATH_BIG_CONSTANT(T, 0.00840807615555585383007),
      NELTA_MATH_BIG_CONSTANT(T, 0.00212825620914618649141),
      NELTA_MATH_BIG_CONSTANT(T, 0.000250269961544794627958),
      NELTA_MATH_BIG_CONSTANT(T, 0.113212406648847561139e-4),
  };
  static constexpr T Q[] = {
      NELTA_MATH_BIG_CONSTANT(T, 1.0),
      NELTA_MATH_BIG_CONSTANT(T, 1.04217814166938418171),
      NELTA_MATH_BIG_CONSTANT(T, 0.442597659481563127003),
      NELTA_MATH_BIG_CONSTANT(T, 0.0958492726301061423444),
      NELTA_MATH_BIG_CONSTANT(T, 0.0105982906484876531489),
      NELTA_MATH_BIG_CONSTANT(T, 0.000479411269521714493907),
  };
  static auto p = split_into_pairs(P);
  static auto q = split_into_pairs(Q);
  const tools::extended t = z - NELTA_MATH_EXTENDED(3.5);
  return tools::evaluate_polynomial(p.c, t) / tools::evaluate_polynomial(q.c, t) + Y;
}

// [4.5, 28), asymptotic: t = 1/z; relative error below 5.5e-17.
NELTA_MATH_FORCE_INLINE tools::extended erfc53_fit_asymptotic(tools::extended z) {
  using T = tools::extended;
  constexpr T Y = 0.5579090118408203125f;
  static constexpr T P[] = {
      NELTA_MATH_BIG_CONSTANT(T,  0.00628057170626964891937),
      NELTA_MATH_BIG_CONSTANT(T,  0.0175389834052493308818),
      NELTA_MATH_BIG_CONSTANT(T, -0.212652252872804219852),
      NELTA_MATH_BIG_CONSTANT(T, -0.687717681153649930619),
      NELTA_MATH_BIG_CONSTANT(T, -2.5518551727311523996),
      NELTA_MATH_BIG_CONSTANT(T, -3.22729451764143718517),
      NELTA_MATH_BIG_CONSTANT(T, -2.8175401114513378771),
  };
  static constexpr T Q[] = {
      NELTA_MATH_BIG_CONSTANT(T, 1.0),
      NELTA_MATH_BIG_CONSTANT(T, 2.79257750980575282228),
      NELTA_MATH_BIG_CONSTANT(T, 11.0567237927800161565),
      NELTA_MATH_BIG_CONSTANT(T, 15.930646027911794143),
      NELTA_MATH_BIG_CONSTANT(T, 22.9367376522880577224),
      NELTA_MATH_BIG_CONSTANT(T, 13.5064170191802889145),
      NELTA_MATH_BIG_CONSTANT(T, 5.48409182238641741584),
  };
  static auto p = split_into_pairs(P);
  static auto q = split_into_pairs(Q);
  const tools::extended t = 1 / z;
  return tools::evaluate_polynomial(p.c, t) / tools::evaluate_polynomial(q.c, t) + Y;
}

// clang-format on

// 1.125 + c = 2/sqrt(pi): erf(z) = z*1.125 + z*c below 1e-10, two products,
// then the sum.
template <class T>
constexpr T erf_tiny_c = NELTA_MATH_BIG_CONSTANT(T, 0.003379167095512573896158903121545171688);

// 53-bit variant for a long double z.  A NaN argument is reported through the
// denorm category (errno = ERANGE) and returned as it is.
//
// On [0.5, 1.5) z^2 < 2.25: the rounding of z*z moves exp by at most 2^-63
// relative, and one exp suffices.  erfc(28) is below 2^-1130, zero even as a
// subnormal double.  erf is taken as 1 from the single-precision value
// nearest 5.8, where erfc is 2.4e-16, about two ulps of a double just below 1.
template <class T, class Policy>
T erf_imp(T z, bool complement, const Policy& pol, const int_<53>& tag) {
  if ((nelta::math::isnan)(z))
    return policies::raise_denorm_error<T>("nelta::math::erf<%1%>(%1%)",
                                           "Expected a finite argument but got %1%", z, pol);

  // -0 is not negative here: it goes on as a zero.
  if (z < 0) {
    if (!complement) return -erf_imp(T(-z), false, pol, tag);
    if (z < T(-0.5)) return 2 - erf_imp(T(-z), true, pol, tag);
    return erf_imp(T(-z), false, pol, tag) + 1;
  }

  T result;
  if (z < T(0.5)) {
    if (z < T(1e-10)) {
      // The sign of a zero argument is not kept.
      result = z == 0 ? T(0) : z * T(1.125) + z * erf_tiny_c<T>;
    } else {
      result = erf53_small(z);
    }
  } else if (z < (complement ? T(28) : T(NELTA_MATH_EXTENDED(5.80000019073486328125)))) {
    complement = !complement;
    if (z < T(1.5)) {
      result = erfc53_fit_half(z);
      result = result * (tools::exp(z * -z) / z);
    } else {
      if (z < T(2.5))
        result = erfc53_fit_one_and_half(z);
      else if (z < T(4.5))
        result = erfc53_fit_three_and_half(z);
      else
        result = erfc53_fit_asymptotic(z);
      result = result * exp_minus_square_over(z, 26);
    }
  } else {
    // Saturated, +inf included: erfc = 0, erf = 1.
    result = 0;
    complement = !complement;
  }

  if (complement) result = 1 - result;
  return result;
}

// e^-err, correctly rounded to long double, for the remainder err = z^2 - sq
// of a double z in [1.5, 28) and sq = z*z rounded to long double in any
// direction: what tools::exp(-err) returns, without its call.
//
// err is exact (see erf_of_double), a multiple of 2^-104 (z^2 is a multiple
// of 2^-104 for z >= 1, being the square of a multiple of 2^-52, and sq a
// multiple of 2^-65), and |err| < ulp(sq) <= 2^-54 (sq < 784 < 2^10).  So
// d = -err is n*2^-104 for an integer n with |n| < 2^50, and
//   e^d = 1 + d + delta,  0 <= delta < d^2 < 2^-108.
// Below 1 the long doubles are spaced 2^-64: d*2^64 is a multiple of 2^-40,
// so if it is not a half-integer it lies at least 2^-40 from one, while delta
// is under 2^-44 of the spacing and cannot carry e^d across a midpoint; if it
// is one, delta > 0 puts e^d above it.  Either way the nearest long double is
// 1 + k*2^-64 with k = floor(d*2^64 + 1/2), rounding half up.  Above 1 the
// spacing is 2^-63 and the same argument (d*2^63 a multiple of 2^-41, delta
// under 2^-45 of it) gives k = 2*floor(d*2^63 + 1/2).  For d in (-2^-65, 0)
// both the nearest value and k = 0 give 1.
//
// Every step is exact, so nothing depends on the rounding direction: err
// times -2^104 is the integer n (at most 50 bits, a double exactly), the
// conversion to an integer is exact, k*2^-64 is exact in double (|k| <= 2^10)
// and so is the sum 1 + k*2^-64 in long double.  The C library's expl gives
// no such guarantee, so with it (NELTA_PLATFORM_ELEMENTARY) the call stays.
//
// The integer k is formed from err before erf_of_double calls exp(-sq), and
// 1 + k*2^-64 after it, so that err does not wait in memory across that
// call.
class minus_square_remainder_exp {
 public:
  NELTA_MATH_FORCE_INLINE explicit minus_square_remainder_exp(tools::extended err)
#ifdef NELTA_PLATFORM_ELEMENTARY
      : err_(err) {
  }
  NELTA_MATH_FORCE_INLINE tools::extended value() const { return tools::exp(-err_); }
  NELTA_MATH_FORCE_INLINE bool square_rounded_up() const { return err_ < 0; }
#else
  {
    // above = 1 for d > 0: the spacing is 2^-63 there, twice that below 1.
    // The sign of d is that of chance, so it selects by arithmetic, not by
    // a branch.
    const std::int64_t n = static_cast<std::int64_t>(static_cast<double>(err * -NELTA_MATH_EXTENDED(0x1p104)));
    const int above = n > 0;
    square_rounded_up_ = above;
    units_ = static_cast<std::int64_t>(
        static_cast<std::uint64_t>((n + (std::int64_t(1) << (39 + above))) >> (40 + above)) << above);
  }
  NELTA_MATH_FORCE_INLINE tools::extended value() const {
    return NELTA_MATH_EXTENDED(1.0) + static_cast<tools::extended>(static_cast<double>(units_) * 0x1p-64);
  }
  // Whether sq lies above z^2: err < 0, that is n > 0.
  NELTA_MATH_FORCE_INLINE bool square_rounded_up() const { return square_rounded_up_; }
#endif

 private:
#ifdef NELTA_PLATFORM_ELEMENTARY
  tools::extended err_;
#else
  std::int64_t units_;  // k
  bool square_rounded_up_;
#endif
};

// e^-sq for sq = z*z rounded to long double, z a double in [1.5, 28) given
// by its bits: the library's exp of sq's fields formed in integers, without
// storing the x87's sq only to have exp decode it again.
//
// z = m*2^(e-52) with m the 53-bit significand, so z^2 = m^2 * 2^(2e-104)
// with m^2 in [2^104, 2^106), exact in 128 bits.  Its leading 64 bits are
// sq's significand rounded toward zero; one more unit is the neighbour
// above.  The x87 rounds to one of the
// two: to nearest, ties to even, in the default rounding, which is taken
// first; in a directed rounding it may have taken the other, which the sign
// of err = z^2 - sq (exact, see erf_of_double) tells after the call, and
// then the other is taken, with a second call.  With the C library's expl
// (NELTA_PLATFORM_ELEMENTARY) the x87's sq is passed as it is.
class minus_rounded_square_exp {
 public:
#ifdef NELTA_PLATFORM_ELEMENTARY
  NELTA_MATH_FORCE_INLINE minus_rounded_square_exp(std::uint64_t, tools::extended sq) : sq_(sq) {}
  NELTA_MATH_FORCE_INLINE tools::extended value(bool) const { return tools::exp(-sq_); }
#else
  NELTA_MATH_FORCE_INLINE minus_rounded_square_exp(std::uint64_t magnitude, tools::extended) {
    using u128 = unsigned __int128;
    const std::uint64_t m = (magnitude & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const u128 square = static_cast<u128>(m) * m;
    const int top = static_cast<int>(square >> 105);  // 1 if m^2 >= 2^105
    const int dropped = 41 + top;
    significand_ = static_cast<std::uint64_t>(square >> dropped);
    exponent_ = 2 * (static_cast<int>(magnitude >> 52) - 1023) + top;
    const std::uint64_t rest = static_cast<std::uint64_t>(square) & ((std::uint64_t(1) << dropped) - 1);
    const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
    nearest_up_ = rest > half || (rest == half && (significand_ & 1) != 0);
  }
  // x87_rounded_up: whether the x87's sq lies above z^2.
  NELTA_MATH_FORCE_INLINE tools::extended value(bool x87_rounded_up) const {
    tools::extended e = of_neighbour(nearest_up_);
    if (NELTA_MATH_UNLIKELY(x87_rounded_up != nearest_up_)) e = of_neighbour(x87_rounded_up);
    return e;
  }

 private:
  // One more unit never carries: m^2 is never within 2^42 below 2^105 or
  // 2^106 (2^106 - (2^53 - 1)^2 = 2^54 - 1, and the square nearest 2^105
  // from below, floor(2^52.5)^2, is 2^52.7 away from it), so the leading 64
  // bits are never all ones.
  NELTA_MATH_FORCE_INLINE tools::extended of_neighbour(bool above) const {
    return tools::exp_of_fields(true, exponent_, significand_ + above);
  }
#endif

 private:
#ifdef NELTA_PLATFORM_ELEMENTARY
  tools::extended sq_;
#else
  std::uint64_t significand_;  // z^2's leading 64 bits
  int exponent_;               // of its leading bit
  bool nearest_up_;            // whether the nearest is the neighbour above
#endif
};

// The double's bits of the thresholds erf_of_double compares with: for
// non-negative doubles, the order of the bits is the order of the values.
inline constexpr std::uint64_t bits_of_double(double x) { return __builtin_bit_cast(std::uint64_t, x); }

// erf (complement false) or erfc (true) of a double, before narrowing: what
// erf_imp returns for the widened x, bit for bit, with the same operations on
// the same operands, computed with less traffic through memory.
//
// - The NaN test, the sign and the interval come from the double's bits as
//   integers (each threshold is a double, or 5.80000019073486328125, a
//   float), so no long double is stored to be classified and none is passed
//   to an outlined kernel.  The reflection is taken once, after the one
//   evaluation for |x|.
// - The head of z = |x| (z with every significand bit after the 26th
//   cleared) is the double with its low 27 bits cleared: what
//   ldexp(floor(ldexp(m, 26)), e - 26) computes, without frexp, floor and
//   ldexp.
// - err = ((head*head - sq) + (2*head)*tail) + tail*tail, on the same
//   operands as there, and every one of these operations is exact for a
//   double z in [1.5, 28) (z = M*2^(e-53), 2^(e-1) <= z < 2^e, e >= 1): head
//   has 26 significant bits and tail at most 27, so head*head (52 bits),
//   (2*head)*tail (53) and tail*tail (54) are exact; head*head - sq is under
//   2^(2e-25) in magnitude and a multiple of 2^(2e-65), 40 bits; its sum with
//   (2*head)*tail is z^2 - sq - tail*tail, under 2^(2e-51) and a multiple of
//   2^(2e-78); the last sum is z^2 - sq, under 2^(2e-64) and a multiple of
//   2^(2e-106).  So err = z^2 - sq exactly, whatever the rounding of sq, and
//   e^-err is rounded directly (minus_square_remainder_exp).
template <class Policy>
NELTA_MATH_FORCE_INLINE tools::extended erf_of_double(double x, bool complement, const Policy& pol) {
  using T = tools::extended;
  constexpr std::uint64_t sign_bit = std::uint64_t(1) << 63;
  const std::uint64_t bits = bits_of_double(x);
  const std::uint64_t magnitude = bits & ~sign_bit;
  // A NaN comes back as the widening to long double leaves it: quiet, with
  // its payload.  The quiet bit is set here because the compiler, seeing the
  // widening and the final narrowing, may leave both out.
  constexpr std::uint64_t quiet_bit = std::uint64_t(1) << 51;
  if (NELTA_MATH_UNLIKELY(magnitude > bits_of_double(__builtin_inf())))
    return policies::raise_denorm_error<T>("nelta::math::erf<%1%>(%1%)",
                                           "Expected a finite argument but got %1%",
                                           T(__builtin_bit_cast(double, bits | quiet_bit)), pol);

  // erf(-z) = -erf(z); erfc(-z) = 2 - erfc(z) for z > 0.5 and erf(z) + 1 up
  // to 0.5.  -0 is not negative here: it goes on as a zero.
  const bool negative = bits != magnitude && magnitude != 0;
  const bool erfc_asked = complement;
  const bool from_erf = negative && complement && magnitude <= bits_of_double(0.5);
  if (from_erf) complement = false;
  const double zd = __builtin_bit_cast(double, magnitude);
  const T z = zd;

  T result;
  if (magnitude < bits_of_double(0.5)) {
    if (magnitude < bits_of_double(1e-10))
      result = magnitude == 0 ? T(0) : z * T(1.125) + z * erf_tiny_c<T>;
    else
      result = erf53_small(z);
  } else if (magnitude < (complement ? bits_of_double(28) : bits_of_double(5.80000019073486328125))) {
    complement = !complement;
    // The fit is computed before the call of exp, so that the two overlap;
    // of what the call has to keep, k is an integer and z is widened again
    // from x after it, where a long double would wait in memory as 80 bits.
    if (magnitude < bits_of_double(1.5)) {
      const T fit = erfc53_fit_half(z);
      result = fit * (tools::exp(z * -z) / tools::fabs(T(x)));
    } else {
      const T head = __builtin_bit_cast(double, magnitude & ~std::uint64_t(0x7ffffff));
      const T tail = z - head;
      const T sq = z * z;
      const minus_square_remainder_exp exp_minus_err(((head * head - sq) + (2 * head) * tail) + tail * tail);
      const minus_rounded_square_exp exp_minus_sq(magnitude, sq);
      T fit;
      if (magnitude < bits_of_double(2.5))
        fit = erfc53_fit_one_and_half(z);
      else if (magnitude < bits_of_double(4.5))
        fit = erfc53_fit_three_and_half(z);
      else
        fit = erfc53_fit_asymptotic(z);
      result = fit * ((exp_minus_sq.value(exp_minus_err.square_rounded_up()) * exp_minus_err.value()) /
                      tools::fabs(T(x)));
    }
  } else {
    result = 0;
    complement = !complement;
  }
  if (complement) result = 1 - result;

  if (negative) {
    if (from_erf) return result + 1;
    return erfc_asked ? 2 - result : -result;
  }
  return result;
}

// The 64-bit tables are left as written by the formatter, as the 53-bit ones.
// clang-format off

// 64-bit variant: the same forms with longer fits, the split of z on every
// erfc interval and kept to 32 bits.
//
// A NaN is reported and returned as in the 53-bit variant.  Without the test
// it would fail every comparison below and come out as erf = 1, erfc = 0.
template <class T, class Policy>
T erf_imp(T z, bool complement, const Policy& pol, const int_<64>& tag) {
  if ((nelta::math::isnan)(z))
    return policies::raise_denorm_error<T>("nelta::math::erf<%1%>(%1%)",
                                           "Expected a finite argument but got %1%", z, pol);

  if (z < 0) {
    if (!complement) return -erf_imp(T(-z), false, pol, tag);
    if (z < T(-0.5)) return 2 - erf_imp(T(-z), true, pol, tag);
    return erf_imp(T(-z), false, pol, tag) + 1;
  }

  T result;
  if (z < T(0.5)) {
    if (z == 0) {
      result = 0;  // the sign of a zero argument is not kept
    } else if (z < T(1e-10)) {
      result = z * T(1.125) + z * erf_tiny_c<T>;
    } else {
      // erf(z) = z*(Y + P(z^2)/Q(z^2)) on [1e-10, 0.5), relative error below
      // 1.3e-19, the rounding of the evaluation (Fits.Erf, as for every
      // table here).
      constexpr T Y = 1.044948577880859375f;
      static constexpr T P[] = {
          NELTA_MATH_BIG_CONSTANT(T,  0.0834305892146531988966),
          NELTA_MATH_BIG_CONSTANT(T, -0.338097283075565413695),
          NELTA_MATH_BIG_CONSTANT(T, -0.0509602734406067204596),
          NELTA_MATH_BIG_CONSTANT(T, -0.00904906346158537794396),
          NELTA_MATH_BIG_CONSTANT(T, -0.000489468651464798669181),
          NELTA_MATH_BIG_CONSTANT(T, -0.200305626366151877759e-4),
      };
      static constexpr T Q[] = {
          NELTA_MATH_BIG_CONSTANT(T, 1.0),
          NELTA_MATH_BIG_CONSTANT(T, 0.455817300515875172439),
          NELTA_MATH_BIG_CONSTANT(T, 0.0916537354356241792007),
          NELTA_MATH_BIG_CONSTANT(T, 0.0102722652675910031202),
          NELTA_MATH_BIG_CONSTANT(T, 0.000650511752687851548735),
          NELTA_MATH_BIG_CONSTANT(T, 0.189532519105655496778e-4),
      };
      const T s = z * z;
      result = (tools::evaluate_polynomial(P, s) / tools::evaluate_polynomial(Q, s) + Y) * z;
    }
  } else if (z < (complement ? T(110) : T(NELTA_MATH_EXTENDED(6.400000095367431640625)))) {
    // erfc(110) is below 2^-17400, zero even as a subnormal long double.  erf
    // is taken as 1 from the single-precision value nearest 6.4, where erfc
    // is 1.4e-19, under three ulps of a long double just below 1.
    complement = !complement;
    if (z < T(1.5)) {
      // erfc(z) = (Y + P(t)/Q(t))*exp(-z^2)/z, t = z - 0.5, on [0.5, 1.5);
      // Y + P/Q within 1.7e-19 relative of erfc(z)*z*e^(z^2).
      constexpr T Y = 0.405935764312744140625f;
      static constexpr T P[] = {
          NELTA_MATH_BIG_CONSTANT(T, -0.0980905922162812031672),
          NELTA_MATH_BIG_CONSTANT(T,  0.159989089922969141329),
          NELTA_MATH_BIG_CONSTANT(T,  0.222359821619935712378),
          NELTA_MATH_BIG_CONSTANT(T,  0.127303921703577362312),
          NELTA_MATH_BIG_CONSTANT(T,  0.0384057530342762400273),
          NELTA_MATH_BIG_CONSTANT(T,  0.00628431160851156719325),
          NELTA_MATH_BIG_CONSTANT(T,  0.000441266654514391746428),
          NELTA_MATH_BIG_CONSTANT(T,  0.266689068336295642561e-7),
      };
      static constexpr T Q[] = {
          NELTA_MATH_BIG_CONSTANT(T, 1.0),
          NELTA_MATH_BIG_CONSTANT(T, 2.03237474985469469291),
          NELTA_MATH_BIG_CONSTANT(T, 1.78355454954969405222),
          NELTA_MATH_BIG_CONSTANT(T, 0.867940326293760578231),
          NELTA_MATH_BIG_CONSTANT(T, 0.248025606990021698392),
          NELTA_MATH_BIG_CONSTANT(T, 0.0396649631833002269861),
          NELTA_MATH_BIG_CONSTANT(T, 0.00279220237309449026796),
      };
      const T t = z - T(0.5);
      result = tools::evaluate_polynomial(P, t) / tools::evaluate_polynomial(Q, t) + Y;
      result = result * exp_minus_square_over(z, 32);
    } else if (z < T(2.5)) {
      // Same form on [1.5, 2.5), t = z - 1.5; relative error below 1.7e-19.
      constexpr T Y = 0.50672817230224609375f;
      static constexpr T P[] = {
          NELTA_MATH_BIG_CONSTANT(T, -0.024350047620769840217),
          NELTA_MATH_BIG_CONSTANT(T,  0.0343522687935671451309),
          NELTA_MATH_BIG_CONSTANT(T,  0.0505420824305544949541),
          NELTA_MATH_BIG_CONSTANT(T,  0.0257479325917757388209),
          NELTA_MATH_BIG_CONSTANT(T,  0.00669349844190354356118),
          NELTA_MATH_BIG_CONSTANT(T,  0.00090807914416099524444),
          NELTA_MATH_BIG_CONSTANT(T,  0.515917266698050027934e-4),
      };
      static constexpr T Q[] = {
          NELTA_MATH_BIG_CONSTANT(T, 1.0),
          NELTA_MATH_BIG_CONSTANT(T, 1.71657861671930336344),
          NELTA_MATH_BIG_CONSTANT(T, 1.26409634824280366218),
          NELTA_MATH_BIG_CONSTANT(T, 0.512371437838969015941),
          NELTA_MATH_BIG_CONSTANT(T, 0.120902623051120950935),
          NELTA_MATH_BIG_CONSTANT(T, 0.0158027197831887485261),
          NELTA_MATH_BIG_CONSTANT(T, 0.000897871370778031611439),
      };
      const T t = z - T(1.5);
      result = tools::evaluate_polynomial(P, t) / tools::evaluate_polynomial(Q, t) + Y;
      result = result * exp_minus_square_over(z, 32);
    } else if (z < T(4.5)) {
      // Same form on [2.5, 4.5), centred: t = z - 3.5; relative error below
      // 1.7e-19.
      constexpr T Y = 0.5405750274658203125f;
      static constexpr T P[] = {
          NELTA_MATH_BIG_CONSTANT(T, 0.0029527671653097284033),
          NELTA_MATH_BIG_CONSTANT(T, 0.0141853245895495604051),
          NELTA_MATH_BIG_CONSTANT(T, 0.0104959584626432293901),
          NELTA_MATH_BIG_CONSTANT(T, 0.00343963795976100077626),
          NELTA_MATH_BIG_CONSTANT(T, 0.00059065441194877637899),
          NELTA_MATH_BIG_CONSTANT(T, 0.523435380636174008685e-4),
          NELTA_MATH_BIG_CONSTANT(T, 0.189896043050331257262e-5),
      };
      static constexpr T Q[] = {
          NELTA_MATH_BIG_CONSTANT(T, 1.0),
          NELTA_MATH_BIG_CONSTANT(T, 1.19352160185285642574),
          NELTA_MATH_BIG_CONSTANT(T, 0.603256964363454392857),
          NELTA_MATH_BIG_CONSTANT(T, 0.165411142458540585835),
          NELTA_MATH_BIG_CONSTANT(T, 0.0259729870946203166468),
          NELTA_MATH_BIG_CONSTANT(T, 0.00221657568292893699158),
          NELTA_MATH_BIG_CONSTANT(T, 0.804149464190309799804e-4),
      };
      const T t = z - T(3.5);
      result = tools::evaluate_polynomial(P, t) / tools::evaluate_polynomial(Q, t) + Y;
      result = result * exp_minus_square_over(z, 32);
    } else {
      // Same form on [4.5, 110), asymptotic: t = 1/z; relative error below
      // 1.7e-19 up to 106.5, beyond which erfc is subnormal.
      constexpr T Y = 0.55825519561767578125f;
      static constexpr T P[] = {
          NELTA_MATH_BIG_CONSTANT(T,  0.00593438793008050214106),
          NELTA_MATH_BIG_CONSTANT(T,  0.0280666231009089713937),
          NELTA_MATH_BIG_CONSTANT(T, -0.141597835204583050043),
          NELTA_MATH_BIG_CONSTANT(T, -0.978088201154300548842),
          NELTA_MATH_BIG_CONSTANT(T, -5.47351527796012049443),
          NELTA_MATH_BIG_CONSTANT(T, -13.8677304660245326627),
          NELTA_MATH_BIG_CONSTANT(T, -27.1274948720539821722),
          NELTA_MATH_BIG_CONSTANT(T, -29.2545152747009461519),
          NELTA_MATH_BIG_CONSTANT(T, -16.8865774499799676937),
      };
      static constexpr T Q[] = {
          NELTA_MATH_BIG_CONSTANT(T, 1.0),
          NELTA_MATH_BIG_CONSTANT(T, 4.72948911186645394541),
          NELTA_MATH_BIG_CONSTANT(T, 23.6750543147695749212),
          NELTA_MATH_BIG_CONSTANT(T, 60.0021517335693186785),
          NELTA_MATH_BIG_CONSTANT(T, 131.766251645149522868),
          NELTA_MATH_BIG_CONSTANT(T, 178.167924971283482513),
          NELTA_MATH_BIG_CONSTANT(T, 182.499390505915222699),
          NELTA_MATH_BIG_CONSTANT(T, 104.365251479578577989),
          NELTA_MATH_BIG_CONSTANT(T, 30.8365511891224291717),
      };
      const T t = 1 / z;
      result = tools::evaluate_polynomial(P, t) / tools::evaluate_polynomial(Q, t) + Y;
      result = result * exp_minus_square_over(z, 32);
    }
  } else {
    result = 0;
    complement = !complement;
  }

  if (complement) result = 1 - result;
  return result;
}

// clang-format on

// Load-time warm-up.  Constructing `initializer` evaluates erf for long double
// once in each of its six branches; the 53-bit instance repeats the same
// evaluations.  The tables are constant data, so neither fills anything: the
// evaluations only touch the branches before the first call does.
// force_instantiate() does nothing at run time: referring to `initializer`
// makes every user of the family also create it.
template <class T, class Policy, class Tag>
struct erf_initializer {
  struct init {
    init() {
      NELTA_MATH_NOTE_WARM_UP(Tag::value == 64 ? "erf 64" : "erf 53");
      do_init(Tag());
    }
    // Both precisions warm up erf for long double, whose tables are the
    // 64-bit ones: one argument in each branch (tiny, [1e-10, 0.5) and the
    // four erfc intervals).  Every result is a normal long double, so
    // nothing reports.
    template <int N>
    static void do_init(const int_<N>&) {
      nelta::math::erf(static_cast<T>(1e-12), Policy());
      nelta::math::erf(static_cast<T>(0.25), Policy());
      nelta::math::erf(static_cast<T>(1.25), Policy());
      nelta::math::erf(static_cast<T>(2.25), Policy());
      nelta::math::erf(static_cast<T>(4.25), Policy());
      nelta::math::erf(static_cast<T>(5.25), Policy());
    }
    void force_instantiate() const {}
  };
  static const init initializer;
  // Both warm-ups evaluate the 64-bit variant, so the 64-bit initializer is
  // referred to first: in a source that uses only the 53-bit one it is still
  // constructed before it.
  static void force_instantiate() {
    erf_initializer<T, Policy, int_<64>>::initializer.force_instantiate();
    initializer.force_instantiate();
  }
};

template <class T, class Policy, class Tag>
const typename erf_initializer<T, Policy, Tag>::init erf_initializer<T, Policy, Tag>::initializer;

// The precision tag of a result type: 53 for double (although the arithmetic
// is long double), 64 for long double.
template <class T>
using erf_precision = int_<std::numeric_limits<T>::digits>;

// erf_imp on z widened to the evaluation type V under inner_policy; for a
// double evaluated in long double, erf_of_double, which gives the same bits.
template <class V, class T, class Tag>
NELTA_MATH_FORCE_INLINE V erf_evaluate(T z, bool complement, const Tag& tag) {
  if constexpr (std::is_same<T, double>::value && std::is_same<V, tools::extended>::value &&
                Tag::value == 53)
    return erf_of_double(z, complement, policies::inner_policy());
  else
    return erf_imp(static_cast<V>(z), complement, policies::inner_policy(), tag);
}

}  // namespace detail

// erf for double widens to long double, evaluates with the 53-bit variant and
// narrows with the tests for subnormal and vanishing results; erf for long
// double evaluates with the 64-bit variant and narrows to its own type.
template <class T, class Policy>
T erf(T z, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  using tag_type = detail::erf_precision<T>;
  detail::erf_initializer<value_type, policies::inner_policy, tag_type>::force_instantiate();
  const value_type result = detail::erf_evaluate<value_type>(z, false, tag_type());
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      result, "nelta::math::erf<%1%>(%1%, %1%)");
}

template <class T, class Policy>
T erfc(T z, const Policy&) {
  using value_type = typename policies::evaluation<T, Policy>::type;
  using tag_type = detail::erf_precision<T>;
  detail::erf_initializer<value_type, policies::inner_policy, tag_type>::force_instantiate();
  const value_type result = detail::erf_evaluate<value_type>(z, true, tag_type());
  return policies::checked_narrowing_cast<T, policies::inner_policy>(
      result, "nelta::math::erfc<%1%>(%1%, %1%)");
}

}  // namespace math
}  // namespace nelta

#endif
