// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/tr1.h"

// A NaN is missing data: the other argument is returned.  On equality the
// first argument is, so fmax(-0, +0) is -0.
extern "C" double nelta_fmax(double x, double y) {
  if ((nelta::math::isnan<double>)(x)) return y;
  if ((nelta::math::isnan<double>)(y)) return x;
  return x < y ? y : x;
}
