// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Computes e^x - 1 for C callers, keeping the digits that subtraction would lose near zero.
extern "C" double nelta_expm1(double x) { return c_policies::expm1<double>(x); }
