// The exported classification templates, instantiated for double.
#include "c_policy.hpp"
#include "nelta/math/special_functions/fpclassify.hpp"
#include "nelta/math/special_functions/sign.hpp"
#include "nelta/math/tr1.h"

namespace nelta {
namespace math {
namespace tr1 {

template <class T>
bool signbit(T x) {
  return math::signbit(x) != 0;
}
template <class T>
int fpclassify(T x) {
  return math::fpclassify(x);
}
template <class T>
bool isfinite(T x) {
  return math::isfinite(x);
}
template <class T>
bool isinf(T x) {
  return math::isinf(x);
}
template <class T>
bool isnan(T x) {
  return math::isnan(x);
}
template <class T>
bool isnormal(T x) {
  return math::isnormal(x);
}

template NELTA_MATH_EXPORT bool signbit<double>(double);
template NELTA_MATH_EXPORT int fpclassify<double>(double);
template NELTA_MATH_EXPORT bool isfinite<double>(double);
template NELTA_MATH_EXPORT bool isinf<double>(double);
template NELTA_MATH_EXPORT bool isnan<double>(double);
template NELTA_MATH_EXPORT bool isnormal<double>(double);

}  // namespace tr1
}  // namespace math
}  // namespace nelta
