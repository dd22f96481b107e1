/*
 * Rounds a double to long, whose width, and so the representable range, depends on the platform.
 */
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

extern "C" long nelta_lround(double x) { return c_policies::lround<double>(x); }
