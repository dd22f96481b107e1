// SPDX-License-Identifier: MIT
// Calls nelta math from C++: the classification templates of
// nelta::math::tr1, and the C functions with their errno reports.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nelta/math/tr1.h>

namespace tr1 = nelta::math::tr1;

namespace {

const char* errno_name(int e) {
  switch (e) {
    case 0: return "0";
    case EDOM: return "EDOM";
    case ERANGE: return "ERANGE";
    default: return "other";
  }
}

// The FP_ macros are ints whose values the platform chooses, so the class is printed as a word
// rather than a number.
const char* category_name(int c) {
  switch (c) {
    case FP_ZERO: return "zero";
    case FP_SUBNORMAL: return "subnormal";
    case FP_NORMAL: return "normal";
    case FP_INFINITE: return "infinite";
    case FP_NAN: return "nan";
    default: return "?";
  }
}

void classify(const char* label, double x) {
  std::printf("%-10s %-9s signbit %d finite %d inf %d nan %d normal %d\n", label,
              category_name(tr1::fpclassify<double>(x)), tr1::signbit<double>(x),
              tr1::isfinite<double>(x), tr1::isinf<double>(x), tr1::isnan<double>(x),
              tr1::isnormal<double>(x));
}

// errno is zeroed before f runs, so a nonzero value afterwards belongs to this call. It is read
// while printf's arguments are evaluated, before printf itself could change it.
void call(const char* label, double (*f)(double), double x) {
  errno = 0;
  double r = f(x);
  std::printf("%-16s = %.17g  errno %s\n", label, r, errno_name(errno));
}

}  // namespace

int main() {
  typedef std::numeric_limits<double> limits;
  std::printf("nelta math %s\n", NELTA_MATH_VERSION);

  // -0.0 compares equal to 0, so only its sign bit tells the two apart.
  classify("-0", -0.0);
  classify("1", 1.0);
  // 2^-1074, the smallest positive double: finite and nonzero, yet not normal.
  classify("denorm_min", limits::denorm_min());
  classify("-inf", -limits::infinity());
  classify("nan", limits::quiet_NaN());

  // ln(1 + x) needs x > -1: the three arguments lie inside the domain, on its edge and beyond it.
  call("log1p(0.5)", nelta_log1p, 0.5);
  call("log1p(-1)", nelta_log1p, -1.0);
  call("log1p(-2)", nelta_log1p, -2.0);

  // Only the sign bit of the second argument counts, so -0.0 turns 3 into -3.
  std::printf("copysign(3, -0)  = %g\n", nelta_copysign(3.0, -0.0));
  return 0;
}
