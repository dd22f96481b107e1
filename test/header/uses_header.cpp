// SPDX-License-Identifier: MIT
// The public header in a C++ translation unit, after <cmath>: the C
// declarations with the types the C check gives them, and the
// classification templates.
#include <cmath>

#include "uses_header.c"

bool (*const predicates[])(double) __attribute__((unused)) = {
    nelta::math::tr1::signbit<double>, nelta::math::tr1::isfinite<double>,
    nelta::math::tr1::isinf<double>, nelta::math::tr1::isnan<double>,
    nelta::math::tr1::isnormal<double>};
int (*const classify)(double) __attribute__((unused)) = nelta::math::tr1::fpclassify<double>;
