// SPDX-License-Identifier: MIT
// Error reporting and the final narrowing step of the promoted road.
//
// Each category has an outer function, which takes the policy, supplies the
// default message and selects the policy's action, and an inner function per
// action.  The one action, report_errno, stores EDOM or ERANGE in errno and
// returns a substitute value.  Function names and messages are carried along
// for a reader of the code and for other actions; nothing formats them, so a
// report cannot allocate or fail.
#ifndef NELTA_MATH_POLICIES_ERROR_HANDLING_HPP
#define NELTA_MATH_POLICIES_ERROR_HANDLING_HPP

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <limits>

#include "nelta/math/policies/policy.hpp"
#include "nelta/math/tools/extended.hpp"
#include "nelta/math/tools/precision.hpp"

namespace nelta {
namespace math {
namespace policies {
namespace detail {

template <class T>
inline T raise_domain_error(const char* /*function*/, const char* /*message*/,
                            const T& /*val*/, const domain_error<report_errno>&) {
  errno = EDOM;
  return std::numeric_limits<T>::quiet_NaN();
}

// A pole is reported as a domain error, with EDOM and a NaN.
template <class T>
inline T raise_pole_error(const char* function, const char* message,
                          const T& val, const pole_error<report_errno>&) {
  return raise_domain_error<T>(function, message, val,
                               domain_error<report_errno>());
}

// Always +inf: callers that need -inf negate it.
template <class T>
inline T raise_overflow_error(const char* /*function*/, const char* /*message*/,
                              const overflow_error<report_errno>&) {
  errno = ERANGE;
  return std::numeric_limits<T>::infinity();
}

template <class T>
inline T raise_underflow_error(const char* /*function*/, const char* /*message*/,
                               const underflow_error<report_errno>&) {
  errno = ERANGE;
  return T(0);
}

template <class T>
inline T raise_denorm_error(const char* /*function*/, const char* /*message*/,
                            const T& val, const denorm_error<report_errno>&) {
  errno = ERANGE;
  return val;
}

// Saturates: the target's largest value for val > 0, its lowest otherwise
// (zeros and NaN included; the comparison is a quiet one, so a NaN raises no
// flag).
template <class T, class TargetType>
inline TargetType raise_rounding_error(const char* /*function*/,
                                       const char* /*message*/, const T& val,
                                       const TargetType& /*t*/,
                                       const rounding_error<report_errno>&) {
  errno = ERANGE;
  return tools::isgreater(val, T(0)) ? std::numeric_limits<TargetType>::max()
                                     : std::numeric_limits<TargetType>::lowest();
}

}  // namespace detail

template <class T, class Policy>
inline T raise_domain_error(const char* function, const char* message,
                            const T& val, const Policy&) {
  if (message == nullptr) message = "Domain Error evaluating function at %1%";
  return detail::raise_domain_error<T>(function, message, val,
                                       typename Policy::domain_error_type());
}

template <class T, class Policy>
inline T raise_pole_error(const char* function, const char* message,
                          const T& val, const Policy&) {
  if (message == nullptr) message = "Evaluation of function at pole %1%";
  return detail::raise_pole_error<T>(function, message, val,
                                     typename Policy::pole_error_type());
}

template <class T, class Policy>
inline T raise_overflow_error(const char* function, const char* message,
                              const Policy&) {
  if (message == nullptr) message = "Overflow Error";
  return detail::raise_overflow_error<T>(function, message,
                                         typename Policy::overflow_error_type());
}

template <class T, class Policy>
inline T raise_underflow_error(const char* function, const char* message,
                               const Policy&) {
  if (message == nullptr) message = "Underflow Error";
  return detail::raise_underflow_error<T>(
      function, message, typename Policy::underflow_error_type());
}

template <class T, class Policy>
inline T raise_denorm_error(const char* function, const char* message,
                            const T& val, const Policy&) {
  if (message == nullptr) message = "Denorm Error";
  return detail::raise_denorm_error<T>(function, message, val,
                                       typename Policy::denorm_error_type());
}

template <class T, class TargetType, class Policy>
inline TargetType raise_rounding_error(const char* function,
                                       const char* message, const T& val,
                                       const TargetType& t, const Policy&) {
  if (message == nullptr)
    message = "Value %1% can not be represented in the target integer type.";
  return detail::raise_rounding_error<T, TargetType>(
      function, message, val, t, typename Policy::rounding_error_type());
}

// The IEEE exception that C99's Annex F gives a report, raised beside it:
// FE_INVALID for a domain error, FE_DIVBYZERO for a pole, FE_OVERFLOW and
// FE_UNDERFLOW for a finite result beyond the range, where the arithmetic
// does not raise it itself.  feraiseexcept performs an operation that raises
// it, so a caller who traps it stops there, after errno is set.  Returns the
// report's substitute.
template <class T>
inline T with_exception(int excepts, T substitute) {
  std::feraiseexcept(excepts);
  return substitute;
}

namespace detail {

// |val| beyond the largest R (infinities included; NaN compares false).  This
// and the other tests compare quietly, so that a NaN raises no flag.  The
// stored result is val rounded to R, so it keeps its sign and may be the
// largest finite R when val lies within half an ulp above it.
template <class R, class T, class Tag>
inline bool check_overflow(T val, R* result, const char* function, const Tag& tag) {
  if (tools::isgreater(tools::fabs(val), tools::max_value<R>())) {
    raise_overflow_error<R>(function, nullptr, tag);
    *result = static_cast<R>(val);
    return true;
  }
  return false;
}

// A nonzero val that rounds to zero in R gives +0 whatever its sign.
template <class R, class T, class Tag>
inline bool check_underflow(T val, R* result, const char* function, const Tag& tag) {
  if (val != 0 && static_cast<R>(val) == 0) {
    *result = raise_underflow_error<R>(function, nullptr, tag);
    return true;
  }
  return false;
}

// The test reads val before rounding, so a value just below the smallest
// normal R reports even when it rounds up to that normal value.
template <class R, class T, class Tag>
inline bool check_denorm(T val, R* result, const char* function, const Tag& tag) {
  if (tools::isless(tools::fabs(val), tools::min_value<R>()) && static_cast<R>(val) != 0) {
    *result = raise_denorm_error<R>(function, nullptr, static_cast<R>(val), tag);
    return true;
  }
  return false;
}

}  // namespace detail

// A normal R, the common result, fails all three tests; it is recognised by
// one range test first, and everything else (NaN included) takes the tests
// in their order.
template <class R, class Policy, class T>
inline R checked_narrowing_cast(T val, const char* function) {
  const T magnitude = tools::fabs(val);
  if (tools::isgreaterequal(magnitude, tools::min_value<R>()) &&
      tools::islessequal(magnitude, tools::max_value<R>()))
    return static_cast<R>(val);
  R result = 0;
  if (detail::check_overflow<R>(val, &result, function,
                                typename Policy::overflow_error_type()))
    return result;
  if (detail::check_underflow<R>(val, &result, function,
                                 typename Policy::underflow_error_type()))
    return result;
  if (detail::check_denorm<R>(val, &result, function,
                              typename Policy::denorm_error_type()))
    return result;
  return static_cast<R>(val);
}

}  // namespace policies
}  // namespace math
}  // namespace nelta

#endif
