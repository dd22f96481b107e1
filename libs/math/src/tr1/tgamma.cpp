// SPDX-License-Identifier: MIT
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

// Exports the gamma function itself, not its logarithm, with errors reported through errno.
extern "C" double nelta_tgamma(double x) { return c_policies::tgamma<double>(x); }
