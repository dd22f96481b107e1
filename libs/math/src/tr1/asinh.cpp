// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Computes the inverse hyperbolic sine for C callers, reporting errors through errno under
// c_policy.
extern "C" double nelta_asinh(double x) { return c_policies::asinh<double>(x); }
