// SPDX-License-Identifier: MIT
// Policies, the error functions and the checked narrowing to double and long
// double.
#include <cmath>
#include <limits>
#include <type_traits>

#include "c_policy.hpp"
#include "checks.hpp"
#include "nelta/math/policies/error_handling.hpp"

namespace {

using namespace nelta_test;
namespace policies = nelta::math::policies;
using c_policies::c_policy;
using policies::inner_policy;

// For a floating type, min() is the smallest positive normal value, here 2^-1022, not the most
// negative one; the lowest finite double is -dbl_max.
constexpr double dbl_min = std::numeric_limits<double>::min();
constexpr long double ldbl_max = std::numeric_limits<long double>::max();

// The checks here are static_asserts, so a wrong setting stops the build rather than failing at
// run time.
TEST(Policy, SettingsAreFoundInAnyPosition) {
  using p = policies::policy<policies::digits2<24>, policies::promote_double<false>,
                             policies::domain_error<policies::report_errno>>;
  static_assert(p::precision_type::value == 24);
  static_assert(!p::promote_double_type::value);
  static_assert(std::is_same_v<p::domain_error_type, policies::domain_error<policies::report_errno>>);
  // Unset kinds take their defaults.
  static_assert(std::is_same_v<p::denorm_error_type, policies::denorm_error<policies::report_errno>>);
  static_assert(p::promote_float_type::value);
}

// c_policy evaluates a double in long double, while inner_policy keeps it in double, so code
// already running under inner_policy does not widen a second time. A long double stays as it is.
TEST(Policy, WorkingPoliciesWidenOnlyAtTheTop) {
  static_assert(c_policy::promote_double_type::value);
  static_assert(!inner_policy::promote_double_type::value);
  static_assert(!inner_policy::promote_float_type::value);
  static_assert(std::is_same_v<policies::evaluation<double, c_policy>::type, long double>);
  static_assert(std::is_same_v<policies::evaluation<double, inner_policy>::type, double>);
  static_assert(std::is_same_v<policies::evaluation<long double, inner_policy>::type, long double>);
}

TEST(Policy, PrecisionPolicyEpsilonIsTwoToMinus23) {
  using precision = policies::precision_policy<c_policy, 24>;
  // Replacing the precision must leave the error handling alone: the underflow setting still reads
  // report_errno.
  static_assert(std::is_same_v<precision::underflow_error_type,
                               policies::underflow_error<policies::report_errno>>);
  // With 24 significant bits the spacing above 1 is 2^(1-24) = 2^-23, although the value is
  // returned as a long double with more bits than that.
  EXPECT_TRUE(same_bits(policies::get_epsilon<long double, precision>(), 0x1p-23L));
}

TEST(ErrorFunctions, SubstitutesAndErrno) {
  const char* f = "f<%1%>(%1%)";
  EXPECT_TRUE(reports(with_sentinel([&] { return policies::raise_domain_error<double>(f, nullptr, -5.0, c_policy()); }),
                      std::numeric_limits<double>::quiet_NaN(), EDOM));
  // A message in place of nullptr changes neither the value nor errno.
  EXPECT_TRUE(reports(with_sentinel([&] { return policies::raise_domain_error<long double>(f, "m", -5.0L, inner_policy()); }),
                      std::numeric_limits<long double>::quiet_NaN(), EDOM));
  // A pole is a domain error: EDOM, not ERANGE.
  EXPECT_TRUE(reports(with_sentinel([&] { return policies::raise_pole_error<long double>(f, nullptr, -2.0L, inner_policy()); }),
                      std::numeric_limits<long double>::quiet_NaN(), EDOM));
  EXPECT_TRUE(reports(with_sentinel([&] { return policies::raise_overflow_error<double>(f, nullptr, c_policy()); }),
                      inf, ERANGE));
  EXPECT_TRUE(reports(with_sentinel([&] { return policies::raise_underflow_error<long double>(f, nullptr, inner_policy()); }),
                      0.0L, ERANGE));
  // Unlike underflow, which gives zero, a denorm error hands its argument back. 2^-16400 lies
  // below the smallest normal long double, 2^-16382, but is still representable.
  EXPECT_TRUE(reports(with_sentinel([&] { return policies::raise_denorm_error<long double>(f, nullptr, 0x1p-16400L, inner_policy()); }),
                      0x1p-16400L, ERANGE));
}

TEST(ErrorFunctions, DomainErrorNaNHasSignBitClearWhateverTheArgument) {
  const double r = policies::raise_domain_error<double>("f", nullptr, -std::numeric_limits<double>::quiet_NaN(), c_policy());
  // Compared as an integer, since a NaN never equals itself. Returning the negative argument would
  // give 0xfff8000000000000, with the sign bit set.
  EXPECT_EQ(bits_of(r), 0x7ff8000000000000ull);
}

TEST(ErrorFunctions, RoundingErrorSaturatesBySignOfTheValue) {
  const char* f = "r";
  // The zero passed before the policy is not the result: the value's sign selects one end of the
  // target type's range.
  auto to_int = [&](long double v) { return with_sentinel([&] { return policies::raise_rounding_error<long double, int>(f, nullptr, v, 0, inner_policy()); }); };
  EXPECT_TRUE(reports(to_int(1e10L), 2147483647, ERANGE));
  // Written as a difference because 2147483648 does not fit in int, so negating that literal would
  // give a wider type.
  EXPECT_TRUE(reports(to_int(-1e10L), -2147483647 - 1, ERANGE));
  // The upper limit needs a value greater than zero. Zero, -0.0 and NaN all fail that test and go
  // to the lower limit.
  EXPECT_TRUE(reports(to_int(0.0L), -2147483647 - 1, ERANGE));
  EXPECT_TRUE(reports(to_int(std::numeric_limits<long double>::quiet_NaN()), -2147483647 - 1, ERANGE));
  auto to_long = [&](double v) { return with_sentinel([&] { return policies::raise_rounding_error<double, long>(f, nullptr, v, 0L, c_policy()); }); };
  EXPECT_TRUE(reports(to_long(1e300), std::numeric_limits<long>::max(), ERANGE));
  EXPECT_TRUE(reports(to_long(-0.0), std::numeric_limits<long>::min(), ERANGE));
  auto to_llong = [&](double v) { return with_sentinel([&] { return policies::raise_rounding_error<double, long long>(f, nullptr, v, 0LL, c_policy()); }); };
  EXPECT_TRUE(reports(to_llong(inf), std::numeric_limits<long long>::max(), ERANGE));
  // For floating targets the lower limit is -max, and an infinity comes back as a finite value.
  auto to_double = [&](double v) { return with_sentinel([&] { return policies::raise_rounding_error<double, double>(f, nullptr, v, 0.0, c_policy()); }); };
  EXPECT_TRUE(reports(to_double(inf), dbl_max, ERANGE));
  EXPECT_TRUE(reports(to_double(std::numeric_limits<double>::quiet_NaN()), -dbl_max, ERANGE));
  auto to_ldouble = [&](long double v) { return with_sentinel([&] { return policies::raise_rounding_error<long double, long double>(f, nullptr, v, 0.0L, inner_policy()); }); };
  EXPECT_TRUE(reports(to_ldouble(-linf), -ldbl_max, ERANGE));
}

// The error field is the errno expected after the call, or untouched when the conversion must not
// set it.
struct narrowing_case {
  long double val;
  double expected;
  int error;
};

// The narrowing of the promoted road, with its boundaries: half an ulp above
// the largest double, 2^-1075 (half the smallest subnormal) and the smallest
// normal double.
TEST(CheckedNarrowing, ToDouble) {
  // Held in long double so that the sums below keep their extra bits; in double, adding a quarter
  // ulp would round straight back to dbl_max.
  const long double dmax = dbl_max;
  // The largest double is 2^1024 - 2^971, so its last significand bit is worth 2^(1023-52) =
  // 2^971.
  const long double ulp_of_max = 0x1p971L;
  // The report follows the wide value, not the rounded one: dmax + ulp/4 ends as a finite dbl_max
  // yet gives ERANGE. Plain loss of precision, as in 1/3, is not reported, and a true -0.0 keeps
  // its sign.
  const narrowing_case cases[] = {
      {linf, inf, ERANGE},
      {-linf, -inf, ERANGE},
      {1e400L, inf, ERANGE},
      {-1e400L, -inf, ERANGE},
      {dmax + ulp_of_max / 4, dbl_max, ERANGE},  // rounds back to the largest double
      {-(dmax + ulp_of_max / 4), -dbl_max, ERANGE},
      {dmax + ulp_of_max / 2, inf, ERANGE},      // the tie rounds to even: infinity
      {dmax, dbl_max, untouched},
      {1e-400L, 0.0, ERANGE},
      {-1e-400L, 0.0, ERANGE},                           // the sign of the lost value is not kept
      {0x1p-1075L, 0.0, ERANGE},                         // the tie rounds to even: zero
      {0x1.0000000000000002p-1075L, 0x1p-1074, ERANGE},  // just above the tie: smallest subnormal
      {-0x1.0000000000000002p-1075L, -0x1p-1074, ERANGE},
      {1e-310L, 1e-310, ERANGE},
      {0x1.fffffffffffffffep-1023L, dbl_min, ERANGE},    // rounds up to the smallest normal, still reported
      {dbl_min, dbl_min, untouched},
      {0.0L, 0.0, untouched},
      {-0.0L, -0.0, untouched},
      {1.0L / 3, 1.0 / 3, untouched},
  };
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] {
      return policies::checked_narrowing_cast<double, inner_policy>(c.val, "f<%1%>(%1%)");
    });
    // The exact form matters here: six decimal digits would print dmax, dmax + ulp/4 and dmax +
    // ulp/2 alike as 1.79769e+308.
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "val = " << hex(c.val);
  }
}

TEST(CheckedNarrowing, NaNPassesUnreported) {
  const auto got = with_sentinel([] {
    return policies::checked_narrowing_cast<double, inner_policy>(std::numeric_limits<long double>::quiet_NaN(), "f");
  });
  // Only NaN-ness is required, so the sign and payload after narrowing are left open.
  EXPECT_TRUE(std::isnan(got.value));
  EXPECT_EQ(got.error, untouched);
}

TEST(CheckedNarrowing, ToLongDoubleReportsOnlyInfinitiesAndSubnormals) {
  // A separate struct, because narrowing_case stores the expected value as a double, which cannot
  // hold ldbl_max or 1e-4940L.
  const struct {
    long double val;
    long double expected;
    int error;
  } cases[] = {
      {linf, linf, ERANGE},
      {-linf, -linf, ERANGE},
      {ldbl_max, ldbl_max, untouched},
      {1e-4940L, 1e-4940L, ERANGE},
      {-0x1p-16445L, -0x1p-16445L, ERANGE},
      {std::numeric_limits<long double>::min(), std::numeric_limits<long double>::min(), untouched},
      {0.0L, 0.0L, untouched},
  };
  // With no narrower format to round to, the value comes back unchanged in every row and errno
  // alone tells them apart. The smallest normal value is not reported, so the subnormal limit is
  // strict.
  for (const auto& c : cases) {
    const auto got = with_sentinel([&] {
      return policies::checked_narrowing_cast<long double, inner_policy>(c.val, "f");
    });
    EXPECT_TRUE(reports(got, c.expected, c.error)) << "val = " << hex(c.val);
  }
}

}  // namespace
