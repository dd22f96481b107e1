/*
 * Rounds a double to long long by the default conversion pair, without a CPU test.
 */
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

extern "C" long long nelta_llround(double x) { return c_policies::llround<double>(x); }
