/* SPDX-License-Identifier: MIT */
/* A library of two functions for the test of the ABI check itself
 * (abi_check_bites): built as it is for the baseline, then with one change
 * each (-DPARAMETER=float, -DRESULT=float, -DREMOVED), which the check must
 * refuse. */
#ifndef PARAMETER
#define PARAMETER double
#endif
#ifndef RESULT
#define RESULT double
#endif

RESULT fixture_scale(PARAMETER x) { return (RESULT)(2 * x); }

#ifndef REMOVED
double fixture_twice(double x) { return x + x; }
#endif
