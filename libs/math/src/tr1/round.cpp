#include "c_policy.hpp"
#include "nelta/math/tr1.h"

extern "C" double nelta_round(double x) { return c_policies::round<double>(x); }
