// SPDX-License-Identifier: MIT
// The largest error of every coefficient table on its interval, against
// MPFR: the figures the comments above the tables quote.  Each fit is
// evaluated as the library evaluates it, so the rounding of the evaluation is
// part of the figure; where the kernel multiplies the fit by an exponential
// factor, that factor is divided out again with the kernel's own function, so
// that the figure is the fit's and not the exponential's.  Each row prints
// its figure; the bound beside it is the figure the comment states.
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/cbrt.hpp"
#include "nelta/math/special_functions/erf.hpp"
#include "nelta/math/special_functions/expm1.hpp"
#include "nelta/math/special_functions/gamma.hpp"
#include "nelta/math/special_functions/lanczos.hpp"
#include "oracle.hpp"

namespace {

using namespace nelta_test;
namespace math = nelta::math;
using math::int_;
using math::lanczos::lanczos17m64;
using math::policies::inner_policy;

// Fills out with the value the fit approximates at x, to 256 bits.
using target = std::function<void(exact& out, long double x)>;

struct fit_row {
  const char* name;
  long double lo, hi;  // sampled on [lo, hi], hi included
  std::function<long double(long double)> fit;
  target reference;
  double bound;  // largest relative error, as the comment states it
};

// Points spread evenly, and evenly in log |x| as well when the interval
// spans more than a factor of 4 on one side of zero.
std::vector<long double> samples(long double lo, long double hi) {
  constexpr int n = 1500;
  std::vector<long double> xs;
  for (int i = 0; i <= n; ++i) xs.push_back(std::fmin(lo + (hi - lo) * i / n, hi));
  if (lo > 0 && hi / lo > 4)
    for (int i = 0; i <= n; ++i) xs.push_back(std::fmin(lo * std::pow(hi / lo, static_cast<long double>(i) / n), hi));
  return xs;
}

double relative_error(long double computed, const exact& value) {
  exact diff;
  mpfr_set_ld(diff.get(), computed, MPFR_RNDN);
  mpfr_sub(diff.get(), diff.get(), value.get(), MPFR_RNDN);
  mpfr_div(diff.get(), diff.get(), value.get(), MPFR_RNDN);
  return std::fabs(mpfr_get_d(diff.get(), MPFR_RNDN));
}

void check_fits(const std::vector<fit_row>& rows) {
  exact value;
  for (const auto& r : rows) {
    double worst = 0;
    long double worst_x = r.lo;
    for (long double x : samples(r.lo, r.hi)) {
      r.reference(value, x);
      const double e = relative_error(r.fit(x), value);
      if (e > worst) worst = e, worst_x = x;
    }
    std::printf("%-40s relative error %.2g (2^%.1f) at %La\n", r.name, worst, std::log2(worst), worst_x);
    EXPECT_LE(worst, r.bound) << r.name << ", worst at " << hex(worst_x);
  }
}

// MPFR's f(x).
target of(mpfr_unary f) {
  return [f](exact& out, long double x) { evaluate(out, f, x); };
}

// erfc(z) * z * e^(z^2), what Y + P(t)/Q(t) approximates.
void scaled_erfc(exact& out, long double z) {
  exact x(z), e;
  mpfr_sqr(e.get(), x.get(), MPFR_RNDN);
  mpfr_exp(e.get(), e.get(), MPFR_RNDN);
  mpfr_erfc(out.get(), x.get(), MPFR_RNDN);
  mpfr_mul(out.get(), out.get(), x.get(), MPFR_RNDN);
  mpfr_mul(out.get(), out.get(), e.get(), MPFR_RNDN);
}

// The erfc fit of a precision, recovered from the kernel by dividing out the
// exponential factor it was multiplied by: both roundings are below 2^-64.
template <int N>
long double erfc_fit(long double z, int head_bits) {
  const long double erfc = math::detail::erf_imp(z, true, inner_policy(), int_<N>());
  return erfc / math::detail::exp_minus_square_over(z, head_bits);
}

// On [0.5, 1.5) the 53-bit kernel takes exp(-z^2)/z without the split; the
// exact factor is divided out instead, and its rounding (a few parts in 1e20)
// stays far below the fit's error.
long double erfc53_first_fit(long double z) {
  const long double erfc = math::detail::erf_imp(z, true, inner_policy(), int_<53>());
  exact x(z), f;
  mpfr_sqr(f.get(), x.get(), MPFR_RNDN);
  mpfr_neg(f.get(), f.get(), MPFR_RNDN);
  mpfr_exp(f.get(), f.get(), MPFR_RNDN);
  mpfr_div(f.get(), f.get(), x.get(), MPFR_RNDN);
  return erfc / mpfr_get_ld(f.get(), MPFR_RNDN);
}

template <int N>
long double erf_kernel(long double z) {
  return math::detail::erf_imp(z, false, inner_policy(), int_<N>());
}

TEST(Fits, Erf) {
  const long double below_half = std::nextafter(0.5L, 0.0L);
  check_fits({
      {"erf 53 [1e-10, 0.5), z*(Y + P/Q)(z^2)", 1e-10L, below_half, erf_kernel<53>, of(mpfr_erf), 1.6e-17},
      {"erfc 53 [0.5, 1.5), t = z - 0.5", 0.5L, 1.5L, erfc53_first_fit, scaled_erfc, 1.3e-16},
      {"erfc 53 [1.5, 2.5), t = z - 1.5", 1.5L, 2.5L, [](long double z) { return erfc_fit<53>(z, 26); },
       scaled_erfc, 3e-17},
      {"erfc 53 [2.5, 4.5), t = z - 3.5", 2.5L, 4.5L, [](long double z) { return erfc_fit<53>(z, 26); },
       scaled_erfc, 3e-17},
      {"erfc 53 [4.5, 28), t = 1/z", 4.5L, std::nextafter(28.0L, 0.0L), [](long double z) { return erfc_fit<53>(z, 26); },
       scaled_erfc, 5.5e-17},
      {"erf 64 [1e-10, 0.5), z*(Y + P/Q)(z^2)", 1e-10L, below_half, erf_kernel<64>, of(mpfr_erf), 1.3e-19},
      {"erfc 64 [0.5, 1.5), t = z - 0.5", 0.5L, 1.5L, [](long double z) { return erfc_fit<64>(z, 32); },
       scaled_erfc, 1.7e-19},
      {"erfc 64 [1.5, 2.5), t = z - 1.5", 1.5L, 2.5L, [](long double z) { return erfc_fit<64>(z, 32); },
       scaled_erfc, 1.7e-19},
      {"erfc 64 [2.5, 4.5), t = z - 3.5", 2.5L, 4.5L, [](long double z) { return erfc_fit<64>(z, 32); },
       scaled_erfc, 1.7e-19},
      {"erfc 64 [4.5, 106.5], t = 1/z", 4.5L, 106.5L, [](long double z) { return erfc_fit<64>(z, 32); },
       scaled_erfc, 1.7e-19},
  });
}

template <int N>
long double expm1_kernel(long double x) {
  return math::detail::expm1_imp(x, int_<N>(), inner_policy());
}

TEST(Fits, Expm1) {
  // Both signs, and close to the epsilon where the form takes over from x.
  check_fits({
      {"expm1 53 [2^-63, 0.5], x*Y + x*P/Q", 0x1p-63L, 0.5L, expm1_kernel<53>, of(mpfr_expm1), 1.3e-17},
      {"expm1 53 [-0.5, -2^-63]", -0.5L, -0x1p-63L, expm1_kernel<53>, of(mpfr_expm1), 1.3e-17},
      {"expm1 64 [2^-63, 0.5], x*Y + x*P/Q", 0x1p-63L, 0.5L, expm1_kernel<64>, of(mpfr_expm1), 1.3e-19},
      {"expm1 64 [-0.5, -2^-63]", -0.5L, -0x1p-63L, expm1_kernel<64>, of(mpfr_expm1), 1.3e-19},
  });
}

TEST(Fits, CbrtGuess) {
  check_fits({
      {"cbrt guess [0.5, 1), P(m)", 0.5L, std::nextafter(1.0L, 0.0L),
       [](long double m) { return math::detail::cbrt_guess(m); }, of(mpfr_cbrt), 1.3e-6},
  });
}

// L(x) = Gamma(x) e^(x + g - 0.5) / (x + g - 0.5)^(x - 0.5), times e^-g
// when scaled.
void lanczos_value(exact& out, const exact& x, bool scaled) {
  exact zgh, t;
  mpfr_add_d(zgh.get(), x.get(), lanczos17m64::g() - 0.5, MPFR_RNDN);
  mpfr_gamma(out.get(), x.get(), MPFR_RNDN);
  mpfr_exp(t.get(), zgh.get(), MPFR_RNDN);
  mpfr_mul(out.get(), out.get(), t.get(), MPFR_RNDN);
  mpfr_sub_d(t.get(), x.get(), 0.5, MPFR_RNDN);
  mpfr_pow(t.get(), zgh.get(), t.get(), MPFR_RNDN);
  mpfr_div(out.get(), out.get(), t.get(), MPFR_RNDN);
  if (scaled) {
    mpfr_set_d(t.get(), -lanczos17m64::g(), MPFR_RNDN);
    mpfr_exp(t.get(), t.get(), MPFR_RNDN);
    mpfr_mul(out.get(), out.get(), t.get(), MPFR_RNDN);
  }
}

target lanczos_reference(bool scaled) {
  return [scaled](exact& out, long double z) { lanczos_value(out, exact(z), scaled); };
}

// L(base + dz)/L(base) - 1, with base + dz exact.
target lanczos_change(int base) {
  return [base](exact& out, long double dz) {
    exact at, there, z(dz);
    mpfr_add_si(z.get(), z.get(), base, MPFR_RNDN);
    lanczos_value(there, z, false);
    mpfr_set_si(z.get(), base, MPFR_RNDN);
    lanczos_value(at, z, false);
    mpfr_div(out.get(), there.get(), at.get(), MPFR_RNDN);
    mpfr_sub_ui(out.get(), out.get(), 1, MPFR_RNDN);
  };
}

TEST(Fits, Lanczos) {
  check_fits({
      {"lanczos_sum [1e-3, 1e5]", 1e-3L, 1e5L, [](long double z) { return lanczos17m64::lanczos_sum(z); },
       lanczos_reference(false), 4.5e-19},
      {"lanczos_sum_expG_scaled [1e-3, 1e5]", 1e-3L, 1e5L,
       [](long double z) { return lanczos17m64::lanczos_sum_expG_scaled(z); }, lanczos_reference(true), 5.5e-19},
      {"lanczos_sum_near_1 [1e-3, 1]", 1e-3L, 1.0L, [](long double dz) { return lanczos17m64::lanczos_sum_near_1(dz); },
       lanczos_change(1), 1.2e-18},
      {"lanczos_sum_near_2 [1e-3, 1]", 1e-3L, 1.0L, [](long double dz) { return lanczos17m64::lanczos_sum_near_2(dz); },
       lanczos_change(2), 2.7e-18},
  });
}

long double lgamma_small(long double z) {
  return math::detail::lgamma_small_imp(z, z - 1, z - 2, int_<64>(), inner_policy(), lanczos17m64());
}

TEST(Fits, LgammaSmall) {
  // Inside [1, 3] there is no recurrence and no logarithm: the figures are
  // the three brackets', through their zero factors.
  const long double next_to_1 = std::nextafter(1.0L, 2.0L), next_to_2 = std::nextafter(2.0L, 3.0L);
  check_fits({
      {"lgamma A [2, 3), (z-2)(z+1)(Y + R(z-2))", next_to_2, std::nextafter(3.0L, 2.0L), lgamma_small,
       of(mpfr_lgamma_abs), 1.3e-19},
      {"lgamma B (1, 1.5], (z-1)(z-2)(Y + R(z-1))", next_to_1, 1.5L, lgamma_small, of(mpfr_lgamma_abs), 1.3e-19},
      {"lgamma C (1.5, 2), (z-1)(z-2)(Y + R(2-z))", std::nextafter(1.5L, 2.0L), std::nextafter(2.0L, 1.0L),
       lgamma_small, of(mpfr_lgamma_abs), 1.3e-19},
  });
}

}  // namespace
