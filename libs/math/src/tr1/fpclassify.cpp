// SPDX-License-Identifier: MIT
// The exported classification templates: their specialisations for double.
#include "c_policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/sign.hpp"
#include "nelta/math/tr1.h"

namespace nelta {
namespace math {
namespace tr1 {

template <>
bool signbit<double>(double x) {
  return math::signbit(x) != 0;
}
template <>
int fpclassify<double>(double x) {
  return math::fpclassify(x);
}
template <>
bool isfinite<double>(double x) {
  return math::isfinite(x);
}
template <>
bool isinf<double>(double x) {
  return math::isinf(x);
}
template <>
bool isnan<double>(double x) {
  return math::isnan(x);
}
template <>
bool isnormal<double>(double x) {
  return math::isnormal(x);
}

}  // namespace tr1
}  // namespace math
}  // namespace nelta
