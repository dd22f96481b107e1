// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Computes ln(1 + x) for C callers, keeping a tiny x that forming 1 + x would round away.
extern "C" double nelta_log1p(double x) { return c_policies::log1p<double>(x); }
