/*
 * Drops the fraction of a double, so -2.7 gives -2, using the default conversion pair.
 */
#include "c_policy.hpp"
#include "nelta/math/tr1.h"

extern "C" double nelta_trunc(double x) { return c_policies::trunc<double>(x); }
