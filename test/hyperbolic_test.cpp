// SPDX-License-Identifier: MIT
// acosh, asinh and atanh: the failure tables, the kernels' long double
// results each side of every threshold against MPFR, the long double edges of
// atanh's poles, and accuracy against MPFR.
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/special_functions/acosh.hpp"
#include "nelta/math/special_functions/asinh.hpp"
#include "nelta/math/special_functions/atanh.hpp"
#include "nelta/math/special_functions/sqrt1pm1.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"
#include "splitmix64.hpp"

namespace {

using namespace nelta_test;
using nelta_test::nan;
namespace math = nelta::math;
using math::policies::inner_policy;

const long double re = math::tools::root_epsilon<long double>();
const long double fre = math::tools::forth_root_epsilon<long double>();

// The doubles either side of a threshold that is not itself a double.
double double_below(long double t) {
  double d = static_cast<double>(t);
  return d < t ? d : std::nextafter(d, 0.0);
}
double double_above(long double t) { return std::nextafter(double_below(t), inf); }
// 1 + y for the largest y = k * 2^-52 below t.
double one_plus_below(long double t) { return 1.0 + std::floor(t * 0x1p52L) * 0x1p-52; }

template <class F>
void check_table(F f, const char* name, std::initializer_list<unary_case> cases) {
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return f(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << name << "(" << hex(c.x) << ")";
  }
}

// A row naming the branch that x takes beside a threshold.  Each branch's
// form holds the kernel's long double result within 3 ulps of the 64-bit
// significand of the exact value (the logarithmic forms reach 2.5 near 0.5
// and 1.5), so a wrong form, or a threshold moved to where its form no longer
// holds, shows against MPFR; the exported function gives that result rounded
// once, without a report.  Which of two forms that both hold a point takes
// it is kept by the golden hashes.
struct form_row {
  double x;
  const char* form_name;
};

template <class F>
void check_forms(long double (*kernel)(long double), F exported, mpfr_unary reference,
                 const char* name, std::initializer_list<form_row> rows) {
  exact value;
  for (const auto& r : rows) {
    volatile double opaque = r.x;  // no folding at compile time
    const long double x = opaque;
    const long double got = kernel(x);
    evaluate(value, reference, x);
    EXPECT_LE(ulp_error(got, value), 3.0)
        << name << "(" << hex(r.x) << ") in the " << r.form_name << " form: " << hex(got);
    EXPECT_TRUE(reports(with_sentinel([&] { return exported(r.x); }), static_cast<double>(got),
                        untouched))
        << name << "(" << hex(r.x) << ")";
  }
}

// ---- acosh ----

TEST(Acosh, FailureTable) {
  check_table(nelta_acosh, "acosh",
              {
                  {1.0, 0.0, untouched},
                  {0.5, nan, EDOM},
                  {std::nextafter(1.0, 0.0), nan, EDOM},
                  {0.0, nan, EDOM},
                  {-1.0, nan, EDOM},
                  {-inf, nan, EDOM},
                  {nan, nan, EDOM},
                  {inf, inf, ERANGE},
              });
}

TEST(Acosh, FormOnEachSideOfTheThresholds) {
  check_forms([](long double x) { return math::detail::acosh_imp(x, inner_policy()); },
              nelta_acosh, mpfr_acosh, "acosh",
              {
                  {1.0 + 0x1p-52, "series"},
                  {one_plus_below(re), "series"},
                  {0x1.000000016a09dp+0, "series"},
                  {std::nextafter(one_plus_below(re), 2.0), "log1p"},
                  {std::nextafter(1.5, 0.0), "log1p"},
                  {0x1.7ffffffee7p+0, "log1p"},
                  {1.5, "log"},
                  {0x1.800000012p+0, "log"},
                  {double_below(1 / re), "log"},
                  {double_above(1 / re), "ln 2 + log"},
                  {0x1.6a09e667f3bdp+31, "ln 2 + log"},
                  {4e9, "ln 2 + log"},
                  {dbl_max, "ln 2 + log"},
              });
}

// ---- asinh ----

TEST(Asinh, FailureTable) {
  check_table(nelta_asinh, "asinh",
              {
                  {0.0, 0.0, untouched},
                  {-0.0, -0.0, untouched},
                  {nan, nan, EDOM},
                  {inf, inf, ERANGE},
                  {-inf, -inf, ERANGE},
                  // Returned unchanged below re, then reported by the narrowing.
                  {denorm_min, denorm_min, ERANGE},
                  {-denorm_min, -denorm_min, ERANGE},
                  {0x1p-1023, 0x1p-1023, ERANGE},
                  {0x1p-1022, 0x1p-1022, untouched},
              });
}

TEST(Asinh, FormOnEachSideOfTheThresholds) {
  check_forms([](long double x) { return math::detail::asinh_imp(x, inner_policy()); },
              nelta_asinh, mpfr_asinh, "asinh",
              {
                  {1e-10, "identity"},
                  {double_below(re), "identity"},
                  {double_above(re), "series"},
                  {1e-6, "series"},
                  {double_below(fre), "series"},
                  {-double_below(fre), "series"},
                  {double_above(fre), "log1p of sqrt1pm1"},
                  {std::nextafter(0.5, 0.0), "log1p of sqrt1pm1"},
                  {0x1.ffffffffffff4p-2, "log1p of sqrt1pm1"},
                  {0.5, "log"},
                  {0x1.0000000000005p-1, "log"},
                  {double_below(1 / re), "log"},
                  {double_above(1 / re), "ln 2 + log"},
                  {0x1.6a09e667f3bdp+31, "ln 2 + log"},
                  {1e300, "ln 2 + log"},
              });
}

// At and beyond -fre the negative half evaluates the positive one; inside
// the cubic series is odd by itself.
TEST(Asinh, NegativeHalfMirrorsThePositive) {
  const auto at = [](long double x) { return math::detail::asinh_imp(x, inner_policy()); };
  EXPECT_TRUE(same_bits(at(-fre), -at(fre)));
  const long double inside = std::nextafter(fre, 0.0L);
  EXPECT_TRUE(same_bits(at(-inside), -at(inside)));
  exact value;
  for (long double x : {fre, inside, -inside}) {
    evaluate(value, mpfr_asinh, x);
    EXPECT_LE(ulp_error(at(x), value), 1.0) << hex(x);
  }
  for (double x : log_points(1e-300, 1e300, 2000))
    EXPECT_TRUE(same_bits(nelta_asinh(-x), -nelta_asinh(x))) << "x = " << hex(x);
}

// ---- atanh ----

TEST(Atanh, FailureTable) {
  check_table(nelta_atanh, "atanh",
              {
                  // Reported by the kernel and again by the narrowing.
                  {1.0, inf, ERANGE},
                  {-1.0, -inf, ERANGE},
                  {1.5, nan, EDOM},
                  {std::nextafter(1.0, 2.0), nan, EDOM},
                  {std::nextafter(-1.0, -2.0), nan, EDOM},
                  {inf, nan, EDOM},
                  {-inf, nan, EDOM},
                  {nan, nan, EDOM},
                  {0.0, 0.0, untouched},
                  {-0.0, -0.0, untouched},
                  {denorm_min, denorm_min, ERANGE},
                  {-denorm_min, -denorm_min, ERANGE},
              });
}

TEST(Atanh, FormOnEachSideOfTheThresholds) {
  check_forms([](long double x) { return math::detail::atanh_imp(x, inner_policy()); },
              nelta_atanh, mpfr_atanh, "atanh",
              {
                  {1e-10, "identity"},
                  {double_below(re), "identity"},
                  {1e-6, "series"},
                  {-double_below(fre), "series"},
                  {0x1.306fe0a31b708p-16, "series"},
                  {double_above(fre), "log1p difference"},
                  {0x1.306fe0a31b718p-16, "log1p difference"},
                  {0x1.ffffffffffffdp-2, "log1p difference"},
                  {-double_above(fre), "log1p difference"},
                  {std::nextafter(0.5, 0.0), "log1p difference"},
                  {-std::nextafter(0.5, 0.0), "log1p difference"},
                  {0.5, "log"},
                  {-0.5, "log"},
                  {std::nextafter(1.0, 0.0), "log"},
                  {std::nextafter(-1.0, 0.0), "log"},
              });
}

// The double kernel takes ln(1 + x) and ln(1 - x) from the log of the exact
// sum and difference for 2^-11 <= |x| < 0.5; the long double kernel takes
// them from log1p, as (log1p(x) - log1p(-x))/2 is written.  Both must give
// the same bits, on each side of 2^-11 and through every binade up to 0.5.
TEST(Atanh, LogsOfExactSumsAreTheLog1pDifference) {
  std::vector<double> xs = {0x1p-11, std::nextafter(0x1p-11, 0.0), 0x1.0000000000001p-11,
                            0x1.fffffffffffffp-3, 0x1.5555555555555p-4};
  nelta_test::splitmix64 random(2111);
  for (int i = 0; i < 200000; ++i)
    xs.push_back(std::ldexp(1 + random.unit(), -11 + static_cast<int>(random.next() % 10)));
  int failures = 0;
  for (const double a : xs)
    for (const double x : {a, -a}) {
      const long double by_logs = math::detail::atanh_imp(x, inner_policy());
      const long double by_log1p = math::detail::atanh_imp(static_cast<long double>(x), inner_policy());
      if (!same_bits(by_logs, by_log1p) && ++failures <= 5)
        ADD_FAILURE() << "atanh(" << hex(x) << "): " << hex(by_logs) << " against log1p's "
                      << hex(by_log1p);
    }
  EXPECT_EQ(failures, 0);
}

// In long double the pole takes in everything within 2^-63 of +-1.
TEST(Atanh, PolesInLongDouble) {
  const auto at = [](long double x) {
    return with_sentinel([x] { return math::detail::atanh_imp(x, inner_policy()); });
  };
  EXPECT_TRUE(reports(at(1 - 0x1p-64L), linf, ERANGE));
  EXPECT_TRUE(reports(at(-1 + 0x1p-64L), -linf, ERANGE));
  exact value;
  for (long double x : {1 - 0x1p-63L, -1 + 0x1p-63L}) {
    const auto got = at(x);
    evaluate(value, mpfr_atanh, x);
    EXPECT_EQ(errno_name(got.error), errno_name(untouched)) << hex(x);
    EXPECT_LE(ulp_error(got.value, value), 1.0) << hex(x) << " -> " << hex(got.value);
  }
  EXPECT_TRUE(reports(at(std::nextafter(1.0L, 2.0L)), lnan, EDOM));
  EXPECT_TRUE(reports(at(std::nextafter(-1.0L, -2.0L)), lnan, EDOM));
  EXPECT_TRUE(reports(with_sentinel([] {
                        return math::detail::acosh_imp(std::nextafter(1.0L, 0.0L), inner_policy());
                      }),
                      lnan, EDOM));
}

// ---- accuracy ----

std::vector<double> concat(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<double> negated(std::vector<double> xs) {
  for (double& x : xs) x = -x;
  return xs;
}

std::vector<double> offset(double base, double sign, const std::vector<double>& ts) {
  std::vector<double> xs;
  for (double t : ts) xs.push_back(base + sign * t);
  return xs;
}

TEST(HyperbolicAccuracy, AgainstMpfr) {
  const struct {
    const char* name;
    double (*f)(double);
    mpfr_unary reference;
    std::vector<double> xs;
    double bound;
  } families[] = {
      {"acosh", nelta_acosh, mpfr_acosh,
       concat({offset(1.0, 1.0, log_points(0x1p-52, 0.5, 1000)), uniform_points(1.0, 3.0, 1000),
               log_points(3.0, 1e300, 1000)}),
       0.51},
      {"asinh", nelta_asinh, mpfr_asinh,
       concat({log_points(1e-12, 1e300, 1500), negated(log_points(1e-12, 1e300, 1500)),
               uniform_points(-2.0, 2.0, 1001)}),
       0.51},
      {"atanh", nelta_atanh, mpfr_atanh,
       concat({log_points(1e-12, 0.5, 800), negated(log_points(1e-12, 0.5, 800)),
               uniform_points(-0.999, 0.999, 1001), offset(1.0, -1.0, log_points(0x1p-53, 0.5, 500)),
               offset(-1.0, 1.0, log_points(0x1p-53, 0.5, 500))}),
       0.51},
  };
  for (const auto& fam : families) {
    const accuracy a = measure(fam.f, fam.reference, fam.xs);
    std::printf("nelta_%s over %zu points: %s\n", fam.name, fam.xs.size(), a.describe().c_str());
    EXPECT_LE(a.max_ulp, fam.bound) << fam.name << ": " << a.describe();
  }
}

}  // namespace
