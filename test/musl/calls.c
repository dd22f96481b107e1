/* SPDX-License-Identifier: MIT */
/* A fixed batch of calls of every exported C function, one line each: the
 * function, the arguments' bits, the result's bits and the errno the call
 * left (4242: untouched).  Built against glibc and against musl, statically
 * and dynamically, it must print the same lines: the library's results come
 * from its own arithmetic, whatever C library and loader it runs with. */
#include <errno.h>
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "nelta/math/tr1.h"

enum { sentinel = 4242, random_calls = 3000 };

static uint64_t state = 0x6e656c7461u;

/* splitmix64: the same sequence on every platform. */
static uint64_t next(void) {
  uint64_t z = (state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

static uint64_t bits(double x) {
  uint64_t b;
  memcpy(&b, &x, sizeof b);
  return b;
}

static double from_bits(uint64_t b) {
  double x;
  memcpy(&x, &b, sizeof x);
  return x;
}

static double uniform(double lo, double hi) {
  return lo + (hi - lo) * ((double)(next() >> 11) * 0x1p-53);
}

static const double specials[] = {
    0.0, -0.0, 0x1p-1074, -0x1p-1074, DBL_MIN, -DBL_MIN, 1e-310, -1e-310, 1e-300, 0x1p-60,
    0.25, -0.25, 0.5, -0.5, 0.75, 1.0, -1.0, 1.5, 2.0, -2.0, 2.5, -2.5, 3.0, -3.5, 10.0, -19.5,
    -20.0, -20.5, 26.6, 27.0, 28.0, 100.5, -170.5, -171.5, -180.5, 171.6, 171.7, 709.8, 710.0,
    0x1p52 + 1, 0x1p63, -0x1p63, 1e19, 1e300, -1e300, 0x1.8p1022, DBL_MAX, -DBL_MAX, INFINITY,
    -INFINITY, NAN, -NAN};
enum { special_count = sizeof specials / sizeof specials[0] };

/* The arguments of call i: the specials, then random bit patterns, then
 * uniform on [-30, 30]. */
static double argument(int i) {
  if (i < special_count) return specials[i];
  if (i < special_count + random_calls) return from_bits(next());
  return uniform(-30, 30);
}

enum { calls = special_count + 2 * random_calls };

static void unary(const char* name, double (*f)(double)) {
  for (int i = 0; i < calls; ++i) {
    const double x = argument(i);
    errno = sentinel;
    const double r = f(x);
    const int e = errno;
    printf("%s %016llx %016llx %d\n", name, (unsigned long long)bits(x),
           (unsigned long long)bits(r), e);
  }
}

static void binary(const char* name, double (*f)(double, double)) {
  for (int i = 0; i < calls; ++i) {
    const double x = argument(i), y = argument((i * 7 + 3) % calls);
    errno = sentinel;
    const double r = f(x, y);
    const int e = errno;
    printf("%s %016llx %016llx %016llx %d\n", name, (unsigned long long)bits(x),
           (unsigned long long)bits(y), (unsigned long long)bits(r), e);
  }
}

static void integer(const char* name, long long (*f)(double)) {
  for (int i = 0; i < calls; ++i) {
    const double x = i % 2 ? argument(i) : uniform(-0x1p64, 0x1p64);
    errno = sentinel;
    const long long r = f(x);
    const int e = errno;
    printf("%s %016llx %lld %d\n", name, (unsigned long long)bits(x), r, e);
  }
}

static long long lround_of(double x) { return nelta_lround(x); }

/* nexttoward's y a long double near x, above or below it. */
static void toward(void) {
  for (int i = 0; i < calls; ++i) {
    const double x = argument(i);
    const long double y = (long double)x * (1.0L + (long double)uniform(-0x1p-60, 0x1p-60));
    errno = sentinel;
    const double r = nelta_nexttoward(x, y);
    const int e = errno;
    unsigned char y_bytes[10];
    memcpy(y_bytes, &y, sizeof y_bytes);
    printf("nexttoward %016llx ", (unsigned long long)bits(x));
    for (int b = 9; b >= 0; --b) printf("%02x", y_bytes[b]);
    printf(" %016llx %d\n", (unsigned long long)bits(r), e);
  }
}

int main(void) {
  unary("acosh", nelta_acosh);
  unary("asinh", nelta_asinh);
  unary("atanh", nelta_atanh);
  unary("cbrt", nelta_cbrt);
  unary("erf", nelta_erf);
  unary("erfc", nelta_erfc);
  unary("expm1", nelta_expm1);
  unary("lgamma", nelta_lgamma);
  unary("log1p", nelta_log1p);
  unary("tgamma", nelta_tgamma);
  unary("round", nelta_round);
  unary("trunc", nelta_trunc);
  integer("lround", lround_of);
  integer("llround", nelta_llround);
  binary("copysign", nelta_copysign);
  binary("fmax", nelta_fmax);
  binary("fmin", nelta_fmin);
  binary("hypot", nelta_hypot);
  binary("nextafter", nelta_nextafter);
  toward();
  if (fflush(stdout) != 0 || ferror(stdout)) {
    fprintf(stderr, "calls: cannot write the results\n");
    return 1;
  }
  return 0;
}
