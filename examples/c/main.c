/* SPDX-License-Identifier: MIT */
/* Calls nelta math from C99 and shows how it reports errors: errno is set
 * only when a call reports something, never cleared, so the caller clears it
 * before the call it wants to check. */
#include <errno.h>
#include <math.h>
#include <stdio.h>

#include <nelta/math/tr1.h>

static const char* errno_name(int e) {
  switch (e) {
    case 0: return "0";
    case EDOM: return "EDOM";
    case ERANGE: return "ERANGE";
    default: return "other";
  }
}

static void show(const char* name, double (*f)(double), double x) {
  double r;
  errno = 0;
  r = f(x);
  printf("%s(%g) = %.17g  errno %s\n", name, x, r, errno_name(errno));
}

int main(void) {
  double r;

  printf("nelta math %s\n", NELTA_MATH_VERSION);

  show("log1p", nelta_log1p, 0.5);   /* in the domain: errno untouched */
  show("log1p", nelta_log1p, -1.0);  /* pole of ln(1 + x): -inf, ERANGE */
  show("log1p", nelta_log1p, -2.0);  /* outside the domain: NaN, EDOM */
  show("tgamma", nelta_tgamma, 4.5);
  show("tgamma", nelta_tgamma, -3.0);  /* a pole: NaN, EDOM */
  show("erfc", nelta_erfc, 27.0);      /* subnormal result: kept, ERANGE */
  show("erf", nelta_erf, NAN);         /* a NaN argument is reported: ERANGE */

  /* A reporting call leaves errno set; a later good call does not clear it. */
  errno = 0;
  nelta_log1p(-2.0);
  r = nelta_log1p(1.0);
  printf("log1p(-2) then log1p(1) = %.17g  errno %s\n", r, errno_name(errno));

  errno = 0;
  r = nelta_copysign(3.0, -0.0);
  printf("copysign(3, -0) = %g  errno %s\n", r, errno_name(errno));
  return 0;
}
