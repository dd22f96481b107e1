// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bit patterns into every exported function,
// checking what must hold for every argument.
//
// Input: one byte that picks the function, then the first argument's 8
// bytes, then the second's (8 bytes, or 10 for nexttoward's long double);
// missing bytes are zero.
//
// Checked on every call: errno afterwards is the sentinel, EDOM or ERANGE;
// finite results of the transcendental functions are within the error
// they promise against MPFR (ulp_bounds.hpp); and the exact properties of the
// algorithms: erf, asinh and cbrt are odd, hypot ignores signs and order,
// round and trunc give whole numbers, lround and llround agree with round,
// fmax and fmin return one of their arguments, copysign takes only the sign
// bit, nextafter steps to the adjacent double.  A violation aborts, which
// libFuzzer reports with the input that caused it.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "nelta/math/tr1.h"
#include "oracle.hpp"
#include "ulp_bounds.hpp"
#include "values.hpp"

namespace {

using nelta_test::bits_of;
using nelta_test::errno_sentinel;

[[noreturn]] void fail(const char* function, double x, double y, const char* what) {
  std::fprintf(stderr, "nelta_fuzz: %s(%a, %a): %s\n", function, x, y, what);
  std::abort();
}

// Calls f with errno at the sentinel and checks what it leaves there.
template <class F>
auto checked(const char* function, double x, double y, F f) {
  errno = errno_sentinel;
  const auto r = f();
  if (errno != errno_sentinel && errno != EDOM && errno != ERANGE) fail(function, x, y, "errno is neither EDOM nor ERANGE");
  return r;
}

void within_bound(const char* function, double x, double y, double got, nelta_test::exact& value) {
  if (!std::isfinite(got) || !mpfr_number_p(value.get())) return;
  double bound = nelta_test::bound_for(function).promised_ulps;
  if (std::strcmp(function, "lgamma") == 0 && x < 0) {
    if (std::fabs(mpfr_get_d(value.get(), MPFR_RNDN)) < 1) {
      nelta_test::exact diff;
      mpfr_sub_d(diff.get(), value.get(), got, MPFR_RNDN);
      if (std::fabs(mpfr_get_d(diff.get(), MPFR_RNDN)) <= nelta_test::lgamma_small_result_absolute) return;
      fail(function, x, y, "absolute error above the bound for results below 1");
    }
    bound = nelta_test::lgamma_negative_ulps;
  }
  const double err = nelta_test::ulp_error(got, value);
  if (err > bound) {
    std::fprintf(stderr, "nelta_fuzz: %s: %g ulp, bound %g\n", function, err, bound);
    fail(function, x, y, "error above the bound");
  }
}

struct transcendental {
  const char* name;
  double (*f)(double);
  nelta_test::mpfr_unary reference;
};

const transcendental transcendentals[] = {
    {"acosh", &nelta_acosh, &mpfr_acosh}, {"asinh", &nelta_asinh, &mpfr_asinh},
    {"atanh", &nelta_atanh, &mpfr_atanh}, {"cbrt", &nelta_cbrt, &mpfr_cbrt},
    {"erf", &nelta_erf, &mpfr_erf},       {"erfc", &nelta_erfc, &mpfr_erfc},
    {"expm1", &nelta_expm1, &mpfr_expm1}, {"lgamma", &nelta_lgamma, &nelta_test::mpfr_lgamma_abs},
    {"log1p", &nelta_log1p, &mpfr_log1p}, {"tgamma", &nelta_tgamma, &mpfr_gamma},
};
constexpr int transcendental_count = sizeof transcendentals / sizeof transcendentals[0];

// Exact under negation of the argument, away from zero (whose sign erf
// drops): f(-x) is -f(x) bit for bit.
bool odd(const char* name) {
  return std::strcmp(name, "erf") == 0 || std::strcmp(name, "asinh") == 0 || std::strcmp(name, "cbrt") == 0;
}

void fuzz_transcendental(const transcendental& t, double x) {
  const double got = checked(t.name, x, 0, [&] { return t.f(x); });
  nelta_test::exact value;
  nelta_test::evaluate(value, t.reference, x);
  within_bound(t.name, x, 0, got, value);
  if (odd(t.name) && x != 0 && !std::isnan(x)) {
    const double mirrored = checked(t.name, -x, 0, [&] { return t.f(-x); });
    if (bits_of(mirrored) != bits_of(-got)) fail(t.name, x, 0, "f(-x) is not -f(x)");
  }
}

void fuzz_hypot(double x, double y) {
  const double got = checked("hypot", x, y, [&] { return nelta_hypot(x, y); });
  nelta_test::exact value;
  nelta_test::evaluate(value, &mpfr_hypot, x, y);
  within_bound("hypot", x, y, got, value);
  if (std::isnan(x) || std::isnan(y)) return;
  for (double r : {nelta_hypot(y, x), nelta_hypot(-x, y), nelta_hypot(x, -y)})
    if (bits_of(r) != bits_of(got)) fail("hypot", x, y, "depends on the order or the signs of its arguments");
}

bool whole(double r) { return r == std::floor(r); }  // false for NaN and infinities

void fuzz_rounding(double x) {
  const double r = checked("round", x, 0, [&] { return nelta_round(x); });
  const double t = checked("trunc", x, 0, [&] { return nelta_trunc(x); });
  if (!whole(r)) fail("round", x, 0, "result is not a whole number");
  if (!whole(t)) fail("trunc", x, 0, "result is not a whole number");
  if (std::isfinite(x) && (std::fabs(r - x) > 0.5 || std::fabs(t) > std::fabs(x) || std::fabs(x - t) >= 1))
    fail("round", x, 0, "round or trunc moved x too far");
  const long l = checked("lround", x, 0, [&] { return nelta_lround(x); });
  const long long ll = checked("llround", x, 0, [&] { return nelta_llround(x); });
  if (std::isfinite(x) && std::fabs(r) < 0x1p63 && (l != static_cast<long>(r) || ll != static_cast<long long>(r)))
    fail("lround", x, 0, "lround or llround differs from round");
}

void fuzz_choice(double x, double y) {
  const double max = checked("fmax", x, y, [&] { return nelta_fmax(x, y); });
  const double min = checked("fmin", x, y, [&] { return nelta_fmin(x, y); });
  for (double r : {max, min})
    if (bits_of(r) != bits_of(x) && bits_of(r) != bits_of(y)) fail("fmax", x, y, "fmax or fmin made up a value");
  if (!std::isnan(x) && !std::isnan(y) && (max < x || max < y || min > x || min > y))
    fail("fmax", x, y, "fmax or fmin chose the wrong argument");
  const double c = checked("copysign", x, y, [&] { return nelta_copysign(x, y); });
  constexpr std::uint64_t sign = 1ull << 63;
  if (bits_of(c) != ((bits_of(x) & ~sign) | (bits_of(y) & sign))) fail("copysign", x, y, "not x with y's sign bit");
}

void fuzz_next(double x, double y, long double toward) {
  const double a = checked("nextafter", x, y, [&] { return nelta_nextafter(x, y); });
  const double t = checked("nexttoward", x, 0, [&] { return nelta_nexttoward(x, toward); });
  // Where x and the target are numbers and differ, the result is the
  // platform's neighbour (which differs only in the sign of a zero).
  if (!std::isnan(x) && !std::isnan(y) && x != y && std::isfinite(a) && a != std::nextafter(x, y))
    fail("nextafter", x, y, "not the adjacent double");
  if (!std::isnan(x) && !std::isnan(toward) && x != toward && std::isfinite(t) && t != std::nexttoward(x, toward))
    fail("nexttoward", x, double(toward), "not the adjacent double");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  unsigned char bytes[18] = {};
  std::memcpy(bytes, data + 1, size - 1 < sizeof bytes ? size - 1 : sizeof bytes);
  double x, y;
  long double toward = 0;
  std::memcpy(&x, bytes, 8);
  std::memcpy(&y, bytes + 8, 8);
  std::memcpy(&toward, bytes + 8, 10);

  const int which = data[0] % (transcendental_count + 5);
  switch (which - transcendental_count) {
    case 0: fuzz_hypot(x, y); break;
    case 1: fuzz_rounding(x); break;
    case 2: fuzz_choice(x, y); break;
    case 3: fuzz_next(x, y, toward); break;
    case 4:  // the classification templates: defined for every pattern
      (void)nelta::math::tr1::fpclassify<double>(x);
      if (nelta::math::tr1::isnan<double>(x) != std::isnan(x) || nelta::math::tr1::isinf<double>(x) != std::isinf(x) ||
          nelta::math::tr1::isfinite<double>(x) != std::isfinite(x) ||
          nelta::math::tr1::isnormal<double>(x) != std::isnormal(x) ||
          nelta::math::tr1::signbit<double>(x) != std::signbit(x))
        fail("tr1", x, 0, "classification differs from the platform's");
      break;
    default: fuzz_transcendental(transcendentals[which], x); break;
  }
  return 0;
}
