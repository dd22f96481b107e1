// SPDX-License-Identifier: MIT
// A classification template called with an argument that is not a double:
// must not compile.  NAME and ARGUMENT come from the command line.
#include "nelta/math/tr1.h"

int main() { return static_cast<int>(nelta::math::tr1::NAME(ARGUMENT)); }
