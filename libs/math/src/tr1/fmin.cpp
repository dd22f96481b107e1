// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tr1.h"

// A NaN is missing data: the other argument is returned.  On equality the
// first argument is, so fmin(+0, -0) is +0.
extern "C" double nelta_fmin(double x, double y) {
  if ((nelta::math::isnan<double>)(x)) return y;
  if ((nelta::math::isnan<double>)(y)) return x;
  return y < x ? y : x;
}
