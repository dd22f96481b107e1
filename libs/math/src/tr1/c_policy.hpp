// The policy of the C interface, and the forwarding templates through which
// each exported function reaches its public template.
#ifndef NELTA_MATH_SRC_TR1_C_POLICY_HPP
#define NELTA_MATH_SRC_TR1_C_POLICY_HPP

#include "nelta/math/policies/policy.hpp"
#include "nelta/math/special_functions/log1p.hpp"

namespace c_policies {

namespace policies = nelta::math::policies;

// Every category reports through errno; double arguments are widened to long
// double on the promoted road (promote_double keeps its default).
using c_policy = policies::policy<
    policies::domain_error<policies::report_errno>,
    policies::pole_error<policies::report_errno>,
    policies::overflow_error<policies::report_errno>,
    policies::evaluation_error<policies::report_errno>,
    policies::rounding_error<policies::report_errno>>;

template <class T>
inline T log1p(T x) {
  return nelta::math::log1p(x, c_policy());
}

}  // namespace c_policies

#endif
