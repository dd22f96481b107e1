// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Exports rounding to a whole double; on x86 the macro also defines the two variants it picks
// between.
NELTA_MATH_SSE41_DISPATCH(nelta_round, double, round)
