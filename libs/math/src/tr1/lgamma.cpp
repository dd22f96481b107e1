// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Exports log-gamma to C, with c_policy turning reported errors into errno values.
extern "C" double nelta_lgamma(double x) { return c_policies::lgamma<double>(x); }
