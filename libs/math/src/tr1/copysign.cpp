// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/special_functions/sign.hpp"
#include "nelta/math/tr1.h"

extern "C" double nelta_copysign(double x, double y) {
  return nelta::math::copysign<double, double>(x, y);
}
