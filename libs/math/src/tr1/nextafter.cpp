// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Steps x to the adjacent double toward y, with both arguments in double, unlike nelta_nexttoward.
extern "C" double nelta_nextafter(double x, double y) {
  return c_policies::nextafter<double>(x, y);
}
