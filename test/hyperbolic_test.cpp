// acosh, asinh and atanh: the failure tables, the form each side of every
// threshold takes (compared bit for bit with that form evaluated here), the
// long double edges of atanh's poles, and accuracy against MPFR.
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/constants/constants.hpp"
#include "nelta/math/special_functions/acosh.hpp"
#include "nelta/math/special_functions/asinh.hpp"
#include "nelta/math/special_functions/atanh.hpp"
#include "nelta/math/special_functions/sqrt1pm1.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"

namespace {

using namespace nelta_test;
namespace math = nelta::math;
using math::policies::inner_policy;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr long double linf = std::numeric_limits<long double>::infinity();
constexpr long double lnan = std::numeric_limits<long double>::quiet_NaN();
constexpr double denorm_min = std::numeric_limits<double>::denorm_min();
constexpr double dbl_max = std::numeric_limits<double>::max();

const long double re = math::tools::root_epsilon<long double>();
const long double fre = math::tools::forth_root_epsilon<long double>();
const long double ln2 = math::constants::ln_two<long double>();

// The doubles either side of a threshold that is not itself a double.
double double_below(long double t) {
  double d = static_cast<double>(t);
  return d < t ? d : std::nextafter(d, 0.0);
}
double double_above(long double t) { return std::nextafter(double_below(t), inf); }
// 1 + y for the largest y = k * 2^-52 below t.
double one_plus_below(long double t) { return 1.0 + std::floor(t * 0x1p52L) * 0x1p-52; }

struct case_row {
  double x;
  double expected;
  int error;
};

template <class F>
void check_table(F f, const char* name, std::initializer_list<case_row> cases) {
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] { return f(c.x); });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << name << "(" << hex(c.x) << ")";
  }
}

// A row naming the form that x must take.  The kernel's long double result
// must be that form, evaluated here, to the last bit; near the thresholds the
// competing forms usually round to the same double but often differ in long
// double.  The exported function must give the form's value rounded.
struct form_row {
  double x;
  long double (*form)(long double);
  const char* form_name;
};

template <class F>
void check_forms(long double (*kernel)(long double), F exported, const char* name,
                 std::initializer_list<form_row> rows) {
  for (const auto& r : rows) {
    volatile double opaque = r.x;  // no folding of the forms at compile time
    const long double x = opaque;
    const long double expected = r.form(x);
    EXPECT_TRUE(same_bits(kernel(x), expected))
        << name << "(" << hex(r.x) << ") should take the " << r.form_name << " form";
    EXPECT_TRUE(reports(with_sentinel([&] { return exported(r.x); }),
                        static_cast<double>(expected), untouched))
        << name << "(" << hex(r.x) << ")";
  }
}

// ---- acosh ----

long double acosh_series(long double x) {
  const long double y = x + (-1);
  return std::sqrt(y + y) * ((y / (-12) + 1) + (y * (3 * y)) / 160);
}
long double acosh_log1p(long double x) {
  const long double y = x - 1;
  return ::log1pl(std::sqrt((y * y) + (y + y)) + y);
}
long double acosh_log(long double x) { return ::logl(std::sqrt((x * x) + (-1)) + x); }
long double acosh_large(long double x) { return ln2 + ::logl(x); }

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
              nelta_acosh, "acosh",
              {
                  {1.0 + 0x1p-52, acosh_series, "series"},
                  {one_plus_below(re), acosh_series, "series"},
                  {0x1.000000016a09dp+0, acosh_series, "series"},
                  {std::nextafter(one_plus_below(re), 2.0), acosh_log1p, "log1p"},
                  {std::nextafter(1.5, 0.0), acosh_log1p, "log1p"},
                  {0x1.7ffffffee7p+0, acosh_log1p, "log1p"},
                  {1.5, acosh_log, "log"},
                  {0x1.800000012p+0, acosh_log, "log"},
                  {double_below(1 / re), acosh_log, "log"},
                  {double_above(1 / re), acosh_large, "ln 2 + log"},
                  {0x1.6a09e667f3bdp+31, acosh_large, "ln 2 + log"},
                  {4e9, acosh_large, "ln 2 + log"},
                  {dbl_max, acosh_large, "ln 2 + log"},
              });
}

// ---- asinh ----

long double asinh_series(long double x) { return (x * (x * x)) / (-6) + x; }
long double asinh_log1p(long double x) {
  return ::log1pl(math::sqrt1pm1(x * x, inner_policy()) + x);
}
long double asinh_log(long double x) { return ::logl(std::sqrt((x * x) + 1) + x); }
long double asinh_large(long double x) { return (::logl(x) + ln2) + 1 / (x * (4 * x)); }
long double identity(long double x) { return x; }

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
              nelta_asinh, "asinh",
              {
                  {1e-10, identity, "identity"},
                  {double_below(re), identity, "identity"},
                  {double_above(re), asinh_series, "series"},
                  {1e-6, asinh_series, "series"},
                  {double_below(fre), asinh_series, "series"},
                  {-double_below(fre), asinh_series, "series"},
                  {double_above(fre), asinh_log1p, "log1p of sqrt1pm1"},
                  {std::nextafter(0.5, 0.0), asinh_log1p, "log1p of sqrt1pm1"},
                  {0x1.ffffffffffff4p-2, asinh_log1p, "log1p of sqrt1pm1"},
                  {0.5, asinh_log, "log"},
                  {0x1.0000000000005p-1, asinh_log, "log"},
                  {double_below(1 / re), asinh_log, "log"},
                  {double_above(1 / re), asinh_large, "ln 2 + log"},
                  {0x1.6a09e667f3bdp+31, asinh_large, "ln 2 + log"},
                  {1e300, asinh_large, "ln 2 + log"},
              });
}

// At and beyond -fre the negative half evaluates the positive one; inside
// the cubic series is odd by itself.
TEST(Asinh, NegativeHalfMirrorsThePositive) {
  const auto at = [](long double x) { return math::detail::asinh_imp(x, inner_policy()); };
  EXPECT_TRUE(same_bits(at(-fre), -at(fre)));
  EXPECT_TRUE(same_bits(at(fre), asinh_log1p(fre)));
  const long double inside = std::nextafter(fre, 0.0L);
  EXPECT_TRUE(same_bits(at(-inside), asinh_series(-inside)));
  EXPECT_TRUE(same_bits(at(inside), asinh_series(inside)));
  for (double x : log_points(1e-300, 1e300, 2000))
    EXPECT_TRUE(same_bits(nelta_asinh(-x), -nelta_asinh(x))) << "x = " << hex(x);
}

// ---- atanh ----

long double atanh_series(long double x) { return (x * (x * x)) / 3 + x; }
long double atanh_log1p(long double x) {
  const long double up = ::log1pl(x);
  return (up - ::log1pl(-x)) / 2;
}
long double atanh_log(long double x) { return ::logl((x + 1) / (1 - x)) / 2; }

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
              nelta_atanh, "atanh",
              {
                  {1e-10, identity, "identity"},
                  {double_below(re), identity, "identity"},
                  {1e-6, atanh_series, "series"},
                  {-double_below(fre), atanh_series, "series"},
                  {0x1.306fe0a31b708p-16, atanh_series, "series"},
                  {double_above(fre), atanh_log1p, "log1p difference"},
                  {0x1.306fe0a31b718p-16, atanh_log1p, "log1p difference"},
                  {0x1.ffffffffffffdp-2, atanh_log1p, "log1p difference"},
                  {-double_above(fre), atanh_log1p, "log1p difference"},
                  {std::nextafter(0.5, 0.0), atanh_log1p, "log1p difference"},
                  {-std::nextafter(0.5, 0.0), atanh_log1p, "log1p difference"},
                  {0.5, atanh_log, "log"},
                  {-0.5, atanh_log, "log"},
                  {std::nextafter(1.0, 0.0), atanh_log, "log"},
                  {std::nextafter(-1.0, 0.0), atanh_log, "log"},
              });
}

// In long double the pole takes in everything within 2^-63 of +-1.
TEST(Atanh, PolesInLongDouble) {
  const auto at = [](long double x) {
    return with_sentinel([x] { return math::detail::atanh_imp(x, inner_policy()); });
  };
  EXPECT_TRUE(reports(at(1 - 0x1p-64L), linf, ERANGE));
  EXPECT_TRUE(reports(at(1 - 0x1p-63L), atanh_log(1 - 0x1p-63L), untouched));
  EXPECT_TRUE(reports(at(-1 + 0x1p-64L), -linf, ERANGE));
  EXPECT_TRUE(reports(at(-1 + 0x1p-63L), atanh_log(-1 + 0x1p-63L), untouched));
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
