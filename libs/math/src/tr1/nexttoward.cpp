// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// The direction is decided with x widened to long double (exact), so a target
// that no double equals still steps toward it; the step is a double step.
extern "C" double nelta_nexttoward(double x, long double y) {
  return nelta::math::detail::step_toward<long double>(x, y, c_policies::c_policy());
}
