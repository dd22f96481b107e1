/* SPDX-License-Identifier: MIT */
/* A shared library with one function-local static filled at its first call,
   the pattern the guard-counting test must be able to see. */
#ifndef NELTA_TEST_GUARDED_STATIC_FIXTURE_H
#define NELTA_TEST_GUARDED_STATIC_FIXTURE_H
#ifdef __cplusplus
extern "C" {
#endif
int nelta_guarded_static_fixture(void);
#ifdef __cplusplus
}
#endif
#endif
