// SPDX-License-Identifier: MIT
// The public header in a C++ translation unit, after <cmath>: the C
// declarations with the types the C check gives them, and the
// classification templates.
#include <cmath>

#include "uses_header.c"

[[maybe_unused]] bool (*const predicates[])(double) = {
    nelta::math::tr1::signbit<double>, nelta::math::tr1::isfinite<double>,
    nelta::math::tr1::isinf<double>,   nelta::math::tr1::isnan<double>,
    nelta::math::tr1::isnormal<double>};
[[maybe_unused]] int (*const classify)(double) = nelta::math::tr1::fpclassify<double>;
