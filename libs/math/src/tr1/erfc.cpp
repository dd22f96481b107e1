// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Computes 1 - erf(x) directly, since subtracting would cancel to 0 for large x.
extern "C" double nelta_erfc(double x) { return c_policies::erfc<double>(x); }
