// SPDX-License-Identifier: MIT
// Compile-time policies: which action each error category takes, whether
// arguments are widened, and an optional working precision.
//
// A policy is an empty type.  Each of its thirteen parameters is either a
// setting or default_policy; a setting may stand in any position, and the
// policy's value for a kind is the setting of that kind among its arguments,
// or else that kind's default.
#ifndef NELTA_MATH_POLICIES_POLICY_HPP
#define NELTA_MATH_POLICIES_POLICY_HPP

#include <type_traits>

#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/extended.hpp"

namespace nelta {
namespace math {
namespace policies {

// The one action this library takes: set errno, return a substitute value.
enum error_policy_type { report_errno = 1 };

namespace detail {

struct domain_kind {};
struct pole_kind {};
struct overflow_kind {};
struct underflow_kind {};
struct denorm_kind {};
struct evaluation_kind {};
struct rounding_kind {};
struct promote_float_kind {};
struct promote_double_kind {};
struct digits2_kind {};

template <class Kind, error_policy_type E>
struct error_setting {
  using kind = Kind;
  static constexpr error_policy_type value = E;
};

}  // namespace detail

template <error_policy_type E>
using domain_error = detail::error_setting<detail::domain_kind, E>;
template <error_policy_type E>
using pole_error = detail::error_setting<detail::pole_kind, E>;
template <error_policy_type E>
using overflow_error = detail::error_setting<detail::overflow_kind, E>;
template <error_policy_type E>
using underflow_error = detail::error_setting<detail::underflow_kind, E>;
template <error_policy_type E>
using denorm_error = detail::error_setting<detail::denorm_kind, E>;
template <error_policy_type E>
using evaluation_error = detail::error_setting<detail::evaluation_kind, E>;
template <error_policy_type E>
using rounding_error = detail::error_setting<detail::rounding_kind, E>;

template <bool B>
struct promote_float {
  using kind = detail::promote_float_kind;
  static constexpr bool value = B;
};

template <bool B>
struct promote_double {
  using kind = detail::promote_double_kind;
  static constexpr bool value = B;
};

// Working precision in bits; 0 stands for the precision of the value type.
template <int N>
struct digits2 {
  using kind = detail::digits2_kind;
  static constexpr int value = N;
};

struct default_policy {
  using kind = void;
};

namespace detail {

template <class Kind, class Default, class... Args>
struct find_setting {
  using type = Default;
};

template <class Kind, class Default, class A, class... Rest>
struct find_setting<Kind, Default, A, Rest...> {
  using type =
      std::conditional_t<std::is_same_v<typename A::kind, Kind>, A,
                         typename find_setting<Kind, Default, Rest...>::type>;
};

}  // namespace detail

template <class A1 = default_policy, class A2 = default_policy,
          class A3 = default_policy, class A4 = default_policy,
          class A5 = default_policy, class A6 = default_policy,
          class A7 = default_policy, class A8 = default_policy,
          class A9 = default_policy, class A10 = default_policy,
          class A11 = default_policy, class A12 = default_policy,
          class A13 = default_policy>
struct policy {
 private:
  template <class Kind, class Default>
  using setting = typename detail::find_setting<Kind, Default, A1, A2, A3, A4,
                                                A5, A6, A7, A8, A9, A10, A11,
                                                A12, A13>::type;

 public:
  using domain_error_type = setting<detail::domain_kind, domain_error<report_errno>>;
  using pole_error_type = setting<detail::pole_kind, pole_error<report_errno>>;
  using overflow_error_type = setting<detail::overflow_kind, overflow_error<report_errno>>;
  using underflow_error_type = setting<detail::underflow_kind, underflow_error<report_errno>>;
  using denorm_error_type = setting<detail::denorm_kind, denorm_error<report_errno>>;
  using evaluation_error_type = setting<detail::evaluation_kind, evaluation_error<report_errno>>;
  using rounding_error_type = setting<detail::rounding_kind, rounding_error<report_errno>>;
  using promote_float_type = setting<detail::promote_float_kind, promote_float<true>>;
  using promote_double_type = setting<detail::promote_double_kind, promote_double<true>>;
  using precision_type = setting<detail::digits2_kind, digits2<0>>;
};

// Everything below a public template runs under this policy: the working
// policy's five error settings, with widening switched off so that nothing
// is widened a second time.
using inner_policy =
    policy<domain_error<report_errno>, pole_error<report_errno>,
           overflow_error<report_errno>, evaluation_error<report_errno>,
           rounding_error<report_errno>, promote_float<false>,
           promote_double<false>>;

// The normalised form of Policy with a working precision of Bits bits: every
// error category spelt out, then the precision.
template <class Policy, int Bits>
using precision_policy =
    policy<typename Policy::domain_error_type, typename Policy::pole_error_type,
           typename Policy::overflow_error_type,
           typename Policy::underflow_error_type,
           typename Policy::denorm_error_type,
           typename Policy::evaluation_error_type,
           typename Policy::rounding_error_type, digits2<Bits>>;

// The type in which a public template evaluates an argument of type T.
template <class T, class Policy>
struct evaluation {
  using type = T;
};

template <class Policy>
struct evaluation<double, Policy> {
  using type = std::conditional_t<Policy::promote_double_type::value,
                                  tools::extended, double>;
};

namespace detail {

// 2^(1 - d) for a precision of d bits, held as an exact single-precision
// constant (a power of two needs one significant bit).
template <class T, class Digits, bool fits_in_a_shift, bool is_large>
struct series_factor_calc;

template <class T, class Digits>
struct series_factor_calc<T, Digits, true, false> {
  static T get() {
    static_assert(Digits::value > 0 && Digits::value <= 64);
    constexpr float factor = 1.0f / static_cast<float>(1ull << (Digits::value - 1));
    return static_cast<T>(factor);
  }
};

template <class T, class Policy>
T get_epsilon_imp() {
  using digits = typename Policy::precision_type;
  return series_factor_calc<T, digits, true, false>::get();
}

}  // namespace detail

// The convergence tolerance of a policy with a working precision.
template <class T, class Policy>
T get_epsilon() {
  return detail::get_epsilon_imp<T, Policy>();
}

}  // namespace policies
}  // namespace math
}  // namespace nelta

#endif
