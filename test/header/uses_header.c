/* SPDX-License-Identifier: MIT */
/* The public header in a strict C99 translation unit, after <math.h>: every
 * declaration is valid C99 and has the type callers rely on. */
#include <math.h>

#include "nelta/math/tr1.h"

double (*const unary[])(double) = {nelta_acosh, nelta_asinh, nelta_atanh, nelta_cbrt,  nelta_erf,
                                   nelta_erfc,  nelta_expm1, nelta_lgamma, nelta_log1p, nelta_round,
                                   nelta_tgamma, nelta_trunc};
double (*const binary[])(double, double) = {nelta_copysign, nelta_fmax, nelta_fmin, nelta_hypot,
                                            nelta_nextafter};
double (*const toward)(double, long double) = nelta_nexttoward;
long (*const to_long)(double) = nelta_lround;
long long (*const to_long_long)(double) = nelta_llround;
