// SPDX-License-Identifier: MIT
// nelta-accuracy: the error of every transcendental function of the library
// against MPFR (256 bits, then rounded to the result's precision), on fixed
// sample sets and on glibc's correctly rounded test vectors, with per-sample
// dumps and plots of the error against x.  nelta-accuracy --help describes
// the options.
//
// Each function's samples are drawn from a fixed list of regions: uniform and
// log-uniform over the domain, and dense near the places where approximations
// lose accuracy (branch thresholds, zeros, poles, tails).  The generator is
// seeded by the function's name, so a run is reproducible, and the samples of
// one function do not depend on which others are measured or on --jobs.
//
// The table gives, per function: samples, the largest error in ulps of the
// exact value and the argument where it occurs, the mean error, the share of
// results that are the correctly rounded value, and the largest error on
// glibc's vectors (in ulps of their correctly rounded value).  A function
// whose error exceeds its bound makes the run exit 1.
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "command_line.hpp"
#include "nelta/math/tools/elementary.hpp"
#include "nelta/math/tr1.h"
#include "oracle.hpp"
#include "splitmix64.hpp"
#include "ulp_bounds.hpp"
#include "ulp_error.hpp"

namespace {

using nelta_test::exact;

class generator : public nelta_test::splitmix64 {
 public:
  using splitmix64::splitmix64;
  double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
  double log_uniform(double lo, double hi) {  // 0 < lo < hi
    return std::exp2(std::log2(lo) + (std::log2(hi) - std::log2(lo)) * unit());
  }
  double sign() { return (next() >> 63) ? -1.0 : 1.0; }
};

// An argument, in the widest type a measured function takes; y only for
// two-argument functions.  Every double widens to it exactly.
struct point {
  long double x, y;
};

// How a region's points are laid out in its plot: the quantity along the x
// axis, whether that axis is logarithmic (where the region is drawn
// log-uniformly), and, where the points fall on two sides (of 0, or of a
// centre), which points go in the second colour.
struct plot_axis {
  std::string label;
  bool log = false;
  std::function<double(const point&)> abscissa;
  std::function<bool(const point&)> second_side;  // empty: one side only
  std::string side_names[2];
};

plot_axis linear_in_x() {
  return {"x", false, [](const point& p) { return double(p.x); }, {}, {"", ""}};
}

plot_axis log_in_magnitude(bool both_signs) {
  plot_axis a{both_signs ? "|x|" : "x",
              true,
              [](const point& p) { return double(std::fabs(p.x)); },
              {},
              {"", ""}};
  if (both_signs) {
    a.second_side = [](const point& p) { return p.x < 0; };
    a.side_names[0] = "x > 0";
    a.side_names[1] = "x < 0";
  }
  return a;
}

// |x - c|/|c| for the nearest of `centres`, on a log scale.
plot_axis log_in_distance(std::vector<double> centres, const std::string& label, bool both_sides) {
  auto nearest = [centres](const point& p) {
    double best = centres[0];
    for (double c : centres)
      if (std::fabs(p.x - c) < std::fabs(p.x - best)) best = c;
    return best;
  };
  plot_axis a{label,
              true,
              [nearest](const point& p) {
                const double c = nearest(p);
                return double(std::fabs(p.x - c) / std::fabs(c));
              },
              {},
              {"", ""}};
  if (both_sides) {
    a.second_side = [nearest](const point& p) { return p.x < nearest(p); };
    a.side_names[0] = "above";
    a.side_names[1] = "below";
  }
  return a;
}

// A region of a sample set: what it covers, its share of the samples, how it
// draws one point, and how its plot is laid out.
struct region {
  std::string what;
  double weight;
  std::function<point(generator&)> draw;
  plot_axis axis;
  // When nonzero, this region's own bound in place of the function's: for
  // regions where the result is tiny beside the terms it is computed from.
  double bound = 0;
};

region with_bound(region r, double bound) {
  r.bound = bound;
  return r;
}

// A bound of a region for its description: powers of two as such.
std::string num(double v) {
  char buf[40];
  int e;
  if (v != 0 && std::fabs(std::frexp(v, &e)) == 0.5 && (e - 1 >= 10 || e - 1 <= -10))
    std::snprintf(buf, sizeof buf, "%s2^%d", v < 0 ? "-" : "", e - 1);
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

region uniform(double weight, double lo, double hi) {
  return {"uniform on [" + num(lo) + ", " + num(hi) + "]", weight,
          [=](generator& g) {
            return point{g.uniform(lo, hi), 0};
          },
          linear_in_x()};
}

// |x| log-uniform on [lo, hi], with either sign when `both_signs`.
region log_uniform(double weight, double lo, double hi, bool both_signs = false) {
  return {(both_signs ? "log-uniform on ±[" : "log-uniform on [") + num(lo) + ", " + num(hi) + "]",
          weight,
          [=](generator& g) {
            const double x = g.log_uniform(lo, hi);
            return point{both_signs ? g.sign() * x : x, 0};
          },
          log_in_magnitude(both_signs)};
}

// c + d and c - d (only c + side·d when `side` is +1 or -1), with d/|c|
// log-uniform on [lo, hi]: dense around c, equally dense in every binade of
// the distance.
region around(double weight, double c, double lo, double hi, int side = 0) {
  const char* where = side > 0 ? "above " : (side < 0 ? "below " : "around ");
  return {where + num(c) + ", by " + num(lo) + " to " + num(hi) + " of it", weight,
          [=](generator& g) {
            const double d = std::fabs(c) * g.log_uniform(lo, hi);
            return point{c + (side ? side : g.sign()) * d, 0};
          },
          log_in_distance({c}, "|x - c|/|c|, c = " + num(c), side == 0)};
}

// The same around each of several centres in turn.
region around_each(double weight, const char* which, std::vector<double> centres, double lo,
                   double hi) {
  return {std::string("around ") + which + ", by " + num(lo) + " to " + num(hi) + " of it", weight,
          [=](generator& g) {
            const double c = centres[g.next() % centres.size()];
            const double d = std::fabs(c) * g.log_uniform(lo, hi);
            return point{g.sign() > 0 ? c + d : c - d, 0};
          },
          log_in_distance(centres, "|x - c|/|c|, c the nearest centre", true)};
}

std::vector<double> integers(int from, int to) {
  std::vector<double> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}

// The zeros of ln|Γ| on the negative axis: two in each (-n-1, -n) for
// n >= 2, where |Γ| dips below 1.  Beyond n = 15 they lie closer to the
// integers than a double can resolve.  Found by bisection on doubles with
// MPFR values, so each is the double on the side where the sign changes.
std::vector<double> lgamma_negative_zeros() {
  std::vector<double> zeros;
  exact v;
  auto positive = [&](double x) {
    nelta_test::evaluate(v, nelta_test::mpfr_lgamma_abs, x);
    return mpfr_sgn(v.get()) > 0;
  };
  for (int n = 2; n <= 15; ++n) {
    const double mid = -n - 0.5;  // |Γ| < 1 here for n >= 2
    const double ends[2] = {std::nextafter(-n - 1.0, 0.0), std::nextafter(double(-n), -INFINITY)};
    for (double end : ends) {
      double in = end, out = mid;  // lgamma > 0 at `in`, < 0 at `out`
      if (!positive(in)) continue;
      for (;;) {
        const double m = in + (out - in) / 2;
        if (m == in || m == out) break;
        (positive(m) ? in : out) = m;
      }
      zeros.push_back(out);
    }
  }
  return zeros;
}

const double dbl_max = std::numeric_limits<double>::max();
const double dbl_tiny = std::numeric_limits<double>::denorm_min();

// Thresholds of the approximations, in long double: re = 2^-32 (root
// epsilon), fre = 2^-16 (fourth root).
std::vector<region> acosh_regions() {
  return {around(0.3, 1.0, 0x1p-52, 1.0, +1),  // x - 1 across re, the series
          uniform(0.15, 1.0, 1.5), uniform(0.15, 1.5, 16.0),
          log_uniform(0.2, 1.0, 0x1p36),  // across 1/re
          log_uniform(0.2, 0x1p30, dbl_max)};
}

std::vector<region> asinh_regions() {
  return {log_uniform(0.15, 1e-300, 0x1p-10, true), log_uniform(0.1, 0x1p-35, 0x1p-29, true),
          log_uniform(0.1, 0x1p-19, 0x1p-13, true), uniform(0.2, -2.0, 2.0),
          log_uniform(0.1, 0.25, 1.0, true),  // across 0.5
          log_uniform(0.35, 1.0, dbl_max, true)};
}

std::vector<region> atanh_regions() {
  return {uniform(0.3, -1.0, 1.0), around(0.15, 1.0, 0x1p-53, 0.5, -1),
          around(0.15, -1.0, 0x1p-53, 0.5, +1), log_uniform(0.3, 0x1p-40, 0.5, true),
          uniform(0.1, 0.4, 0.6)};
}

std::vector<region> cbrt_regions() {
  return {log_uniform(0.5, dbl_tiny, dbl_max, true), uniform(0.25, -10.0, 10.0),
          log_uniform(0.25, 0.5, 8.0, true)};  // every residue of the exponent mod 3
}

// erf is approximated on [0, 0.5) and erfc on each interval above; beyond
// 5.8 erf is 1 and beyond about 27.2 erfc underflows.
std::vector<region> erf_regions() {
  return {uniform(0.35, -5.75, 5.75),
          log_uniform(0.2, 1e-300, 0.5, true),
          log_uniform(0.1, 1e-12, 1e-8, true),
          uniform(0.15, 0.4, 5.75),
          uniform(0.1, -0.6, 0.6),
          with_bound(log_uniform(0.1, 5.75, 6.5, true), nelta_test::erf_cutoff_ulps)};
}

std::vector<region> erfc_regions() {
  return {uniform(0.3, -6.0, 28.0), uniform(0.3, 5.0, 27.3), uniform(0.1, 26.0, 27.3),
          log_uniform(0.1, 1e-300, 0.5, true), uniform(0.2, -6.0, 0.5)};
}

std::vector<region> expm1_regions() {
  return {uniform(0.25, -1.0, 1.0), log_uniform(0.25, 1e-300, 0.5, true),  // across 2^-63
          uniform(0.2, -50.0, 709.78), log_uniform(0.15, 0.5, 709.78),
          uniform(0.15, -745.0, -40.0)};
}

std::vector<region> log1p_regions() {
  return {around(0.2, -1.0, 0x1p-53, 1.0, +1), log_uniform(0.25, 1e-300, 0.5, true),
          uniform(0.2, -1.0, 1.0), log_uniform(0.2, 1.0, dbl_max), uniform(0.15, -0.3, 0.5)};
}

// Both gamma functions: the recurrence on (-20, 0), the reflection below,
// root epsilon (2^-32) for tiny arguments, and the places where the result
// is small relative to its terms: near negative integers and near the zeros
// of lgamma (1, 2 and the negative ones).
std::vector<region> tgamma_regions() {
  return {uniform(0.2, 0.0, 172.0),
          log_uniform(0.1, 1e-300, 1e-5, true),
          log_uniform(0.1, 1e-5, 1.0),
          uniform(0.15, -20.0, 0.0),
          uniform(0.1, -190.0, -20.0),
          around_each(0.15, "each of -30 ... -1", integers(-30, -1), 0x1p-45, 0.5),
          uniform(0.1, 140.0, 172.0),
          around_each(0.1, "each of 1 ... 30", integers(1, 30), 0x1p-52, 0x1p-20)};
}

std::vector<region> lgamma_regions() {
  return {
      uniform(0.1, 0.0, 10.0), log_uniform(0.1, 1e-300, 1e305), around(0.1, 1.0, 0x1p-52, 0.5),
      around(0.1, 2.0, 0x1p-52, 0.5), uniform(0.1, 10.0, 200.0),  // across 15 and 100
      // The reflection cancels near the negative zeros; these regions
      // reach them (ulp_bounds.hpp).  Beyond -20 the zeros are closer to
      // the integers than a double resolves.
      with_bound(uniform(0.1, -20.0, 0.0), nelta_test::lgamma_negative_ulps),
      uniform(0.05, -1e5, -20.0),
      with_bound(around_each(0.1, "each of -20 ... -1", integers(-20, -1), 0x1p-45, 0.5),
                 nelta_test::lgamma_negative_ulps),
      with_bound(around_each(0.15, "each negative zero", lgamma_negative_zeros(), 0x1p-52, 0x1p-20),
                 nelta_test::lgamma_near_zero_ulps),
      log_uniform(0.1, 1e-300, 0x1p-30, true)};
}

// hypot: pairs over the whole range, ratios near 1 and across epsilon (where
// the result becomes the larger argument), and both ends of the exponent
// range, where squaring directly would overflow or underflow.
std::vector<region> hypot_regions() {
  auto pair = [](double weight, double lo, double hi) {
    plot_axis by_x = log_in_magnitude(false);
    by_x.label = "|x|";
    return region{
        "x, y log-uniform on ±[" + num(lo) + ", " + num(hi) + "]", weight,
        [=](generator& g) {
          return point{g.sign() * g.log_uniform(lo, hi), g.sign() * g.log_uniform(lo, hi)};
        },
        by_x};
  };
  auto ratio = [](double weight, double lo, double hi) {
    return region{
        "y/x log-uniform on ±[" + num(lo) + ", " + num(hi) + "]",
        weight,
        [=](generator& g) {
          const double x = g.sign() * g.log_uniform(1e-10, 1e10);
          return point{x, g.sign() * x * g.log_uniform(lo, hi)};
        },
        {"|y/x|", true, [](const point& p) { return double(std::fabs(p.y / p.x)); }, {}, {"", ""}}};
  };
  return {pair(0.3, 1e-300, 1e300),
          ratio(0.25, 0.5, 2.0),
          ratio(0.15, 0x1p-60, 0x1p-45),
          pair(0.1, dbl_tiny, 0x1p-1000),
          pair(0.1, 0x1p1000, dbl_max),
          {"x, y uniform on [-10, 10]", 0.1,
           [](generator& g) {
             return point{g.uniform(-10, 10), g.uniform(-10, 10)};
           },
           linear_in_x()}};
}

// ----- the measured functions -----

bool anywhere(long double) { return true; }
bool not_a_pole(long double x) { return x > 0 || x != std::floor(x); }
bool from_one(long double x) { return x >= 1; }
bool inside_one(long double x) { return std::fabs(x) < 1; }
bool above_minus_one(long double x) { return x > -1; }

// One measured function.  Its result is handed over widened to long double,
// which holds a double exactly, and judged at `digits` bits: 53 for a
// double result, 64 for a long double one.  Adding a function of another
// type is one more pair of call/reference adaptors below and a row in the
// table; a bound for its name goes in ulp_bounds.hpp.
struct function_spec {
  const char* name;
  int digits;
  int arity;
  long double (*compute)(const point&);
  // The C library's function of the same name, measured beside it.
  long double (*libc)(const point&);
  void (*reference)(exact&, const point&);
  // The largest error, in ulps of the exact value, that the run accepts
  // unless a region sets its own, and the smallest share of correctly
  // rounded results (ulp_bounds.hpp).
  double bound;
  double correctly_rounded_percent;
  // Arguments outside the domain, or at poles, are drawn again.
  bool (*in_domain)(long double);
  std::vector<region> (*regions)();
  // Why the largest error is more than an ulp, shown when it is; with
  // `absolute`, the largest absolute error where |result| < 1 follows.
  const char* note = nullptr;
  bool absolute = false;
  // One of the library's own elementary functions, which are not exported.
  bool elementary = false;
};

template <double (*F)(double)>
long double call_double(const point& p) {
  return F(double(p.x));
}
template <double (*F)(double, double)>
long double call_double2(const point& p) {
  return F(double(p.x), double(p.y));
}
template <nelta_test::mpfr_unary R>
void reference_unary(exact& out, const point& p) {
  nelta_test::evaluate(out, R, p.x);
}
template <nelta_test::mpfr_binary R>
void reference_binary(exact& out, const point& p) {
  nelta_test::evaluate(out, R, p.x, p.y);
}

// The C library's lgamma without the global signgam it writes, which the
// measuring threads would share.
double libc_lgamma(double x) {
  int sign;
  return lgamma_r(x, &sign);
}

template <double (*F)(double), double (*G)(double), nelta_test::mpfr_unary R>
function_spec double_unary(const char* name, bool (*in_domain)(long double),
                           std::vector<region> (*regions)(), const char* note = nullptr,
                           bool absolute = false) {
  const nelta_test::accuracy_bound& b = nelta_test::bound_for(name);
  return {name,
          53,
          1,
          &call_double<F>,
          &call_double<G>,
          &reference_unary<R>,
          b.ulps,
          b.correctly_rounded_percent,
          in_domain,
          regions,
          note,
          absolute};
}

template <double (*F)(double, double), double (*G)(double, double), nelta_test::mpfr_binary R>
function_spec double_binary(const char* name, std::vector<region> (*regions)(),
                            const char* note = nullptr) {
  const nelta_test::accuracy_bound& b = nelta_test::bound_for(name);
  return {name,
          53,
          2,
          &call_double2<F>,
          &call_double2<G>,
          &reference_binary<R>,
          b.ulps,
          b.correctly_rounded_percent,
          &anywhere,
          regions,
          note};
}

// ----- the library's own elementary functions -----
//
// e^x, ln x, ln(1 + x), x^y and sin x in long double, and ln(1 + x) in
// double (nelta/math/tools/elementary.hpp), correctly rounded to nearest:
// judged at 64 bits (53 for the double log1p), subnormal results included,
// each must be within half an ulp and correctly rounded on every sample.
// Their regions draw long doubles with every significand bit random: the
// whole domain as random bit patterns and by binade, the ranges the library
// calls them in, and the ends of the range (overflow, underflow, the
// subnormal boundary).  pow is held to this for x > 0 and |y| <= 2^14, sin
// on [0, pi/2]: the ranges where they are correctly rounded.  A build with
// NELTA_PLATFORM_ELEMENTARY has the C library's in their place, which are
// not, and leaves them out.
#ifndef NELTA_PLATFORM_ELEMENTARY

long double unit_long(generator& g) { return static_cast<long double>(g.next()) * 0x1p-64L; }

// A long double with the biased exponent e (0 for the subnormals) and a
// random significand.
long double with_exponent(generator& g, int e) {
  const std::uint64_t significand = e == 0 ? g.next() >> 1 : g.next() | 1ull << 63;
  return std::ldexp(static_cast<long double>(significand), (e == 0 ? 1 : e) - 16383 - 63);
}

region uniform_long(double weight, long double lo, long double hi) {
  return {"uniform on [" + num(double(lo)) + ", " + num(double(hi)) + "]", weight,
          [=](generator& g) {
            return point{lo + (hi - lo) * unit_long(g), 0};
          },
          linear_in_x()};
}

// |x| uniform in its binade, the binades 2^lo ... 2^(hi-1) equally often;
// either sign when `both_signs`.  Below 2^-16382, the subnormals, rounded.
region binades_long(double weight, int lo, int hi, bool both_signs = false) {
  return {std::string(both_signs ? "±" : "") + "every binade from 2^" + std::to_string(lo) +
              " to 2^" + std::to_string(hi),
          weight,
          [=](generator& g) {
            const int binade = lo + int(g.next() % unsigned(hi - lo));
            const long double x = std::ldexp(1 + unit_long(g), binade);
            return point{both_signs ? g.sign() * x : x, 0};
          },
          log_in_magnitude(both_signs)};
}

// Random binary80 patterns of either sign, finite, the canonical encodings
// only; the function's domain keeps those it takes.
region any_bits_long(double weight) {
  return {"random bit patterns", weight,
          [](generator& g) {
            const long double x = with_exponent(g, int(g.next() % 32767));
            return point{g.sign() * x, 0};
          },
          log_in_magnitude(true)};
}

// c + side * d, d/|c| in every binade from 2^lo to 2^hi alike (side 0: either
// side), exact in long double.
region around_long(double weight, long double c, int lo, int hi, int side = 0) {
  const char* where = side > 0 ? "above " : (side < 0 ? "below " : "around ");
  return {where + num(double(c)) + ", by 2^" + std::to_string(lo) + " to 2^" + std::to_string(hi) +
              " of it",
          weight,
          [=](generator& g) {
            const long double d =
                std::fabs(c) * std::ldexp(unit_long(g) + 1, lo + int(g.next() % unsigned(hi - lo)));
            return point{c + (side ? side : g.sign()) * d, 0};
          },
          log_in_distance({double(c)}, "|x - c|/|c|", side == 0)};
}

// Overflow from ln(LDBL_MAX) = 11356.523; the results are subnormal below
// ln(2^-16382) = -11355.137 and round to zero below ln(2^-16446) = -11399.5.
std::vector<region> expl_regions() {
  return {any_bits_long(0.1),
          uniform_long(0.2, -11400, 11357),
          uniform_long(0.2, -800, 710),
          binades_long(0.2, -16445, 0, true),
          uniform_long(0.1, 11355, 11357),
          uniform_long(0.1, -11357, -11354),
          uniform_long(0.1, -11400.5, -11397)};
}

std::vector<region> logl_regions() {
  return {any_bits_long(0.1), binades_long(0.3, -16445, 16384), around_long(0.3, 1, -64, -1),
          uniform_long(0.3, 1, 200)};
}

std::vector<region> log1pl_regions() {
  return {any_bits_long(0.1), around_long(0.2, -1, -64, 0, +1), binades_long(0.3, -16445, -1, true),
          uniform_long(0.2, -0.5, 1.5), binades_long(0.2, 0, 16384)};
}

std::vector<region> sinl_regions() {
  const long double half_pi = 0x1.921fb54442d18469898cc51701b8p+0L;
  return {uniform_long(0.5, 0, half_pi), binades_long(0.3, -16445, 0),
          around_long(0.2, half_pi, -64, -1, -1)};
}

std::vector<region> powl_regions() {
  const long double limit = 0x1p14L;
  // x^y = 2^t with t uniform over the range, y = t / log2 x drawn again
  // until |y| <= 2^14.  Next to 1, |d| by binade; tgamma's zgh^(z - 0.5);
  // and m^y, exact for the whole y.
  region anywhere_in_range{"x by binade, log2 x^y uniform on [-16500, 16450]", 0.3,
                           [=](generator& g) {
                             for (;;) {
                               const long double x = with_exponent(g, 1 + int(g.next() % 32766));
                               const long double y = (-16500 + 32950 * unit_long(g)) / std::log2(x);
                               if (std::fabs(y) <= limit) return point{x, y};
                             }
                           },
                           log_in_magnitude(false)};
  region near_one{"x = 1 ± 2^-64 ... 2^-1, y uniform on ±2^14", 0.2,
                  [=](generator& g) {
                    const long double d = std::ldexp(unit_long(g) + 1, -64 + int(g.next() % 63u));
                    return point{1 + g.sign() * d, limit * (2 * unit_long(g) - 1)};
                  },
                  log_in_distance({1.0}, "|x - 1|", true)};
  region gamma{"x on [6, 190], y on [0, 172] (tgamma)", 0.3,
               [](generator& g) {
                 return point{6 + 184 * unit_long(g), 172 * unit_long(g)};
               },
               linear_in_x()};
  region exact_results{"x = m·2^k, m < 2^16; y 1 to 4, 1/2, -1, -2",
                       0.2,
                       [](generator& g) {
                         static const long double ys[] = {1, 2, 3, 4, 0.5L, -1, -2};
                         const long double m = static_cast<long double>(1 + g.next() % 65535);
                         const long double x = std::ldexp(m, int(g.next() % 200) - 100);
                         return point{x, ys[g.next() % 7]};
                       },
                       log_in_magnitude(false)};
  return {anywhere_in_range, near_one, gamma, exact_results};
}

bool positive(long double x) { return x > 0; }

template <long double (*F)(long double)>
long double call_long(const point& p) {
  return F(p.x);
}
long double call_pow(const point& p) { return nelta::math::tools::pow(p.x, p.y); }
long double call_libc_pow(const point& p) { return ::powl(p.x, p.y); }

template <long double (*F)(long double), long double (*G)(long double), nelta_test::mpfr_unary R>
function_spec long_unary(const char* name, bool (*in_domain)(long double),
                         std::vector<region> (*regions)()) {
  const nelta_test::accuracy_bound& b = nelta_test::bound_for(name);
  return {name,
          64,
          1,
          &call_long<F>,
          &call_long<G>,
          &reference_unary<R>,
          b.ulps,
          b.correctly_rounded_percent,
          in_domain,
          regions};
}

// The library's own elementary functions, shown in a table of their own.
function_spec elementary(function_spec f) {
  f.elementary = true;
  return f;
}
#endif

// The C library's functions through pointers of their exact types, so that
// the compiler calls them rather than a builtin.
using unary = double (*)(double);
using binary = double (*)(double, double);
using unary_long = long double (*)(long double);

const function_spec functions[] = {
    double_unary<&nelta_acosh, unary(&::acosh), &mpfr_acosh>("acosh", &from_one, &acosh_regions),
    double_unary<&nelta_asinh, unary(&::asinh), &mpfr_asinh>("asinh", &anywhere, &asinh_regions),
    double_unary<&nelta_atanh, unary(&::atanh), &mpfr_atanh>("atanh", &inside_one,
                                                             &atanh_regions),
    double_unary<&nelta_cbrt, unary(&::cbrt), &mpfr_cbrt>("cbrt", &anywhere, &cbrt_regions),
    double_unary<&nelta_erf, unary(&::erf), &mpfr_erf>(
        "erf", &anywhere, &erf_regions,
        "exactly 1 from 5.8000001907 on, where 1 - erf(x) is still about 2 ulp of the "
        "double below 1"),
    double_unary<&nelta_erfc, unary(&::erfc), &mpfr_erfc>(
        "erfc", &anywhere, &erfc_regions,
        "the approximations for double results err by up to about 1 ulp before the "
        "final rounding"),
    double_unary<&nelta_expm1, unary(&::expm1), &mpfr_expm1>("expm1", &anywhere, &expm1_regions),
    double_binary<&nelta_hypot, binary(&::hypot), &mpfr_hypot>(
        "hypot", &hypot_regions, "x·sqrt(1 + (y/x)²) in double, five roundings"),
    double_unary<&nelta_lgamma, &libc_lgamma, &nelta_test::mpfr_lgamma_abs>(
        "lgamma", &not_a_pole, &lgamma_regions,
        "tiny result of larger terms near its negative zeros", true),
    double_unary<&nelta_log1p, unary(&::log1p), &mpfr_log1p>("log1p", &above_minus_one,
                                                             &log1p_regions),
    double_unary<&nelta_tgamma, unary(&::tgamma), &mpfr_gamma>("tgamma", &not_a_pole,
                                                               &tgamma_regions),
#ifndef NELTA_PLATFORM_ELEMENTARY
    elementary(long_unary<&nelta::math::tools::exp, unary_long(&::expl), &mpfr_exp>(
        "expl", &anywhere, &expl_regions)),
    elementary(long_unary<&nelta::math::tools::log, unary_long(&::logl), &mpfr_log>(
        "logl", &anywhere, &logl_regions)),
    elementary(long_unary<static_cast<long double (*)(long double)>(&nelta::math::tools::log1p),
                          unary_long(&::log1pl), &mpfr_log1p>("log1pl", &above_minus_one,
                                                              &log1pl_regions)),
    elementary({"powl", 64, 2, &call_pow, &call_libc_pow, &reference_binary<&mpfr_pow>,
                nelta_test::bound_for("powl").ulps,
                nelta_test::bound_for("powl").correctly_rounded_percent, &positive,
                &powl_regions}),
    elementary(long_unary<&nelta::math::tools::sin, unary_long(&::sinl), &mpfr_sin>(
        "sinl", &anywhere, &sinl_regions)),
    elementary(double_unary<static_cast<double (*)(double)>(&nelta::math::tools::log1p),
                            unary(&::log1p), &mpfr_log1p>("log1p-double", &above_minus_one,
                                                          &log1p_regions)),
#endif
};

std::uint64_t seed_of(const char* name) {
  std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  for (const char* p = name; *p; ++p) h = (h ^ std::uint8_t(*p)) * 0x100000001b3ull;
  return h;
}

// The points of one function, each with the index of the region it came from.
struct sample_set {
  std::vector<region> regions;
  std::vector<point> points;
  std::vector<int> region_of;
};

bool takes(const function_spec& f, const point& p) {
  return f.in_domain(p.x) && std::isfinite(p.x) && std::isfinite(p.y);
}

// A range of the user's own in place of the function's regions: x, and y
// for a function of two arguments, uniform on [lo, hi], held to the error
// the library promises for every argument.
region own_range(const function_spec& f, double lo, double hi) {
  region r = uniform(1, lo, hi);
  if (f.arity == 2) {
    r.what = "x, y uniform on [" + num(lo) + ", " + num(hi) + "]";
    r.draw = [=](generator& g) { return point{g.uniform(lo, hi), g.uniform(lo, hi)}; };
  }
  r.bound = nelta_test::bound_for(f.name).promised_ulps;
  return r;
}

// Whether a region draws any argument in the function's domain.
bool reaches_domain(const function_spec& f, const region& r) {
  generator g(seed_of(f.name));
  for (int tries = 0; tries < 1000; ++tries)
    if (takes(f, r.draw(g))) return true;
  return false;
}

sample_set samples_for(const function_spec& f, std::vector<region> regions, long n) {
  generator g(seed_of(f.name));
  sample_set set{std::move(regions), {}, {}};
  double total = 0;
  for (const region& r : set.regions) total += r.weight;
  set.points.reserve(n);
  long drawn = 0;
  double share = 0;
  for (size_t k = 0; k < set.regions.size(); ++k) {
    const region& r = set.regions[k];
    share += r.weight / total;
    const long upto = k + 1 == set.regions.size() ? n : std::lround(share * n);
    for (; drawn < upto; ++drawn) {
      point p = r.draw(g);
      for (int tries = 1; !takes(f, p); ++tries) {
        if (tries == 1000) {
          std::fprintf(stderr, "nelta-accuracy: %s: region '%s' draws nothing in the domain\n",
                       f.name, r.what.c_str());
          std::exit(3);
        }
        p = r.draw(g);
      }
      set.points.push_back(p);
      set.region_of.push_back(int(k));
    }
  }
  return set;
}

struct stats {
  long count = 0;
  long correctly_rounded = 0;
  long finite_errors = 0;
  double sum_ulp = 0;
  double max_ulp = -1;
  point worst{0, 0};
  // The largest |computed - exact| where |exact| < 1, for the notes.
  double max_absolute_below_one = 0;

  void add(double err, bool cr, point p, double absolute_below_one = 0) {
    ++count;
    if (cr) ++correctly_rounded;
    if (std::isfinite(err)) {
      ++finite_errors;
      sum_ulp += err;
    }
    if (err > max_ulp) {
      max_ulp = err;
      worst = p;
    }
    max_absolute_below_one = std::max(max_absolute_below_one, absolute_below_one);
  }
  double mean() const { return finite_errors ? sum_ulp / finite_errors : 0; }
  double correctly_rounded_ratio() const { return count ? double(correctly_rounded) / count : 0; }
};

// The exact value rounded to the result's precision, subnormals included.
long double rounded(const function_spec& f, const exact& value) {
  return f.digits == 53 ? nelta_test::round_to_double(value)
                        : nelta_test::round_to_long_double(value);
}

bool correctly_rounded(const function_spec& f, long double got, const exact& value) {
  if (f.digits == 53) return nelta_test::correctly_rounded(double(got), value);
  const long double expected = rounded(f, value);
  return std::isnan(expected) ? std::isnan(got)
                              : got == expected && std::signbit(got) == std::signbit(expected);
}

// The error in ulps of the exact value, signed: positive where the result
// is above it.
double signed_error_of(const function_spec& f, long double got, const exact& value) {
  const double size = f.digits == 53 ? nelta_tools::result_error(double(got), value)
                                     : nelta_tools::result_error(got, value);
  return mpfr_cmp_ld(value.get(), got) > 0 ? -size : size;
}

bool stderr_is_terminal() { return isatty(STDERR_FILENO); }

// The outcome of one implementation, the library's or the C library's, on a
// sample set: every sample's result and signed error, in sample order, and
// the totals.
struct outcomes {
  stats total;
  std::vector<stats> by_region;
  std::vector<double> err;
  std::vector<long double> got;
};

struct measured {
  outcomes nelta, libc;
  std::vector<std::array<char, 40>> exact_text;  // only for --dump
};

// The errors are computed in parallel and summed in sample order, so that
// the result does not depend on --jobs.
measured measure_samples(const function_spec& f, const sample_set& set, int jobs, bool progress,
                         bool texts) {
  const long n = long(set.points.size());
  measured m;
  for (outcomes* o : {&m.nelta, &m.libc}) {
    o->err.resize(n);
    o->got.resize(n);
  }
  if (texts) m.exact_text.resize(n);
  std::vector<char> cr(n), libc_cr(n);
  std::vector<double> absolute(n);
  constexpr long stretch = 512;
  const long stretches = (n + stretch - 1) / stretch;
  std::atomic<long> next{0}, done{0};
  auto work = [&] {
    exact value;
    for (long s; (s = next++) < stretches;) {
      for (long i = s * stretch; i < std::min(n, (s + 1) * stretch); ++i) {
        f.reference(value, set.points[i]);
        const long double got = f.compute(set.points[i]);
        m.nelta.got[i] = got;
        m.nelta.err[i] = signed_error_of(f, got, value);
        cr[i] = correctly_rounded(f, got, value);
        const long double theirs = f.libc(set.points[i]);
        m.libc.got[i] = theirs;
        m.libc.err[i] = signed_error_of(f, theirs, value);
        libc_cr[i] = correctly_rounded(f, theirs, value);
        const long double near = mpfr_get_ld(value.get(), MPFR_RNDN);
        if (std::fabs(near) < 1 && std::isfinite(got)) absolute[i] = double(std::fabs(got - near));
        if (texts)
          mpfr_snprintf(m.exact_text[i].data(), m.exact_text[i].size(), "%.25Rg", value.get());
      }
      ++done;
    }
    mpfr_free_cache();
  };
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
  if (progress && stderr_is_terminal()) {
    while (done < stretches) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::fprintf(stderr, "\rnelta-accuracy: %-6s %3ld%%", f.name, done * 100 / stretches);
    }
    std::fputc('\r', stderr);
  }
  for (auto& t : threads) t.join();
  if (progress)
    std::fprintf(stderr, "nelta-accuracy: %-6s %ld samples in %.1f s\n", f.name, n, seconds());

  for (outcomes* o : {&m.nelta, &m.libc}) o->by_region.resize(set.regions.size());
  for (long i = 0; i < n; ++i) {
    const point& p = set.points[i];
    const int k = set.region_of[i];
    m.nelta.total.add(std::fabs(m.nelta.err[i]), cr[i], p, absolute[i]);
    m.nelta.by_region[k].add(std::fabs(m.nelta.err[i]), cr[i], p, absolute[i]);
    m.libc.total.add(std::fabs(m.libc.err[i]), libc_cr[i], p);
    m.libc.by_region[k].add(std::fabs(m.libc.err[i]), libc_cr[i], p);
  }
  return m;
}

// glibc's vectors for one function: each argument with the correctly rounded
// value of the function there.
struct vector_case {
  point p;
  long double expected;
};

struct vector_set {
  bool found = false;
  std::vector<vector_case> cases;
};

// Reads `dir`/NAME.tsv, if there is one, into `out`: after a heading line,
// the arguments and the expected value, tab-separated, then columns this
// tool does not read (flags; lgamma's sign).  Returns the first line that is
// not such a case as a message with its number, or "".
std::string load_vectors(const function_spec& f, const std::string& dir, vector_set& out) {
  const std::string file = dir + "/" + f.name + ".tsv";
  std::ifstream in(file);
  if (!in) return "";
  out.found = true;
  std::string line;
  std::getline(in, line);  // heading
  for (long number = 2; std::getline(in, line); ++number) {
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    const size_t numbers = size_t(f.arity) + 1;
    if (fields.size() < numbers)
      return file + ": line " + std::to_string(number) + ": " + std::to_string(numbers) +
             " numbers (the arguments and the expected value) before the flags, not " +
             std::to_string(fields.size()) + " columns";
    long double values[3] = {0, 0, 0};
    for (size_t k = 0; k < numbers; ++k) {
      char* end = nullptr;
      values[k] = std::strtold(fields[k].c_str(), &end);
      if (fields[k].empty() || *end != '\0')
        return file + ": line " + std::to_string(number) + ": '" + fields[k].substr(0, 60) +
               "' is not a number";
    }
    out.cases.push_back({{values[0], f.arity == 2 ? values[1] : 0}, values[numbers - 1]});
  }
  if (in.bad()) return "cannot read " + file + ": " + std::strerror(errno);
  return "";
}

// The errors of both implementations on glibc's vectors, in ulps of the
// correctly rounded values the vectors give.
struct vector_stats {
  bool found = false;
  stats nelta, libc;
};

vector_stats measure_vectors(const function_spec& f, const vector_set& set) {
  vector_stats out;
  out.found = set.found;
  exact expected;
  for (const vector_case& c : set.cases) {
    mpfr_set_ld(expected.get(), c.expected, MPFR_RNDN);
    const long double got = f.compute(c.p), theirs = f.libc(c.p);
    out.nelta.add(std::fabs(signed_error_of(f, got, expected)),
                  correctly_rounded(f, got, expected), c.p);
    out.libc.add(std::fabs(signed_error_of(f, theirs, expected)),
                 correctly_rounded(f, theirs, expected), c.p);
  }
  return out;
}

// ----- formatting -----

std::string hex(const function_spec& f, long double x) {
  char buf[48];
  if (f.digits == 53)
    std::snprintf(buf, sizeof buf, "%a", double(x));
  else
    std::snprintf(buf, sizeof buf, "%La", x);
  return buf;
}

// Shortest decimal that reads back as the same value of the function's type.
std::string exact_decimal(const function_spec& f, long double x) {
  char buf[64];
  const auto r = f.digits == 53 ? std::to_chars(buf, buf + sizeof buf - 1, double(x))
                                : std::to_chars(buf, buf + sizeof buf - 1, x);
  *r.ptr = '\0';
  return buf;
}

// x to `digits` significant digits, or to as many more as it takes not to
// show a whole number for one that is not (-15 for a point beside the pole
// at -15).
std::string short_decimal(long double x, int digits) {
  char buf[64];
  do std::snprintf(buf, sizeof buf, "%.*Lg", digits++, x);
  while (std::strpbrk(buf, ".en") == nullptr && x != std::trunc(x));
  return buf;
}

// Where an error occurs: hex-float with --wide, otherwise a decimal short
// enough for the table (two arguments get fewer digits each).
std::string argument(const function_spec& f, point p, bool wide) {
  if (wide) return f.arity == 2 ? hex(f, p.x) + ", " + hex(f, p.y) : hex(f, p.x);
  return f.arity == 2 ? short_decimal(p.x, 4) + ", " + short_decimal(p.y, 4)
                      : short_decimal(p.x, 7);
}

using nelta_tools::ulps_text;

std::string percent(const stats& s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", 100 * s.correctly_rounded_ratio());
  return buf;
}

struct row {
  const function_spec* f;
  std::vector<region> regions;
  measured samples;
  vector_stats vectors;
  bool own_range;  // --range: no CR bound
};

using table = std::vector<std::vector<std::string>>;

double bound_of(const row& r, size_t k) {
  return r.regions[k].bound ? r.regions[k].bound : r.f->bound;
}

// The largest bound of any region: the one that every sample is within.
double loosest_bound(const row& r) {
  double loosest = 0;
  for (size_t k = 0; k < r.regions.size(); ++k) loosest = std::max(loosest, bound_of(r, k));
  return loosest;
}

// The bounds of a function's regions, the loosest first: each with the
// regions held to it and their largest error.
struct bound_group {
  double bound;
  std::vector<size_t> regions;
  double max_ulp = 0;
};

std::vector<bound_group> bound_groups(const row& r) {
  std::vector<bound_group> groups;
  for (size_t k = 0; k < r.regions.size(); ++k) {
    const double bound = bound_of(r, k);
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const bound_group& b) { return b.bound == bound; });
    if (g == groups.end()) g = groups.insert(groups.end(), bound_group{bound, {}});
    g->regions.push_back(k);
    g->max_ulp = std::max(g->max_ulp, r.samples.nelta.by_region[k].max_ulp);
  }
  std::sort(groups.begin(), groups.end(),
            [](const bound_group& a, const bound_group& b) { return a.bound > b.bound; });
  return groups;
}

// The bound column: the loosest bound, which every sample of the row is
// within, marked * where some regions are held to a tighter one (the notes
// below the table name them).
std::string bound_text(const row& r) {
  return num(loosest_bound(r)) + (bound_groups(r).size() > 1 ? "*" : "");
}

// The summary of the exported functions or of the elementary ones: the
// library's error, the C library's on the same samples, and the bounds.
table summary(const std::vector<const row*>& rows, bool wide) {
  table t;
  if (wide)
    t.push_back({"function", "samples", "nelta max ulp", "at x", "nelta mean ulp", "nelta CR %",
                 "libc max ulp", "libc mean ulp", "libc CR %", "bound", "CR bound"});
  else
    t.push_back({"function", "nelta max ulp", "at x", "nelta CR %", "libc max ulp", "libc CR %",
                 "bound", "CR bound"});
  for (const row* r : rows) {
    const stats &ours = r->samples.nelta.total, &theirs = r->samples.libc.total;
    std::vector<std::string> cells{r->f->name};
    if (wide) cells.push_back(std::to_string(ours.count));
    cells.push_back(ulps_text(ours.max_ulp));
    cells.push_back(argument(*r->f, ours.worst, wide));
    if (wide) cells.push_back(ulps_text(ours.mean()));
    cells.push_back(percent(ours));
    cells.push_back(ulps_text(theirs.max_ulp));
    if (wide) cells.push_back(ulps_text(theirs.mean()));
    cells.push_back(percent(theirs));
    cells.push_back(bound_text(*r));
    cells.push_back(r->own_range ? "-" : num(r->f->correctly_rounded_percent));
    t.push_back(cells);
  }
  return t;
}

// Against glibc's vectors the error may be half an ulp more than against the
// exact values: they are rounded.
double vector_bound(const row& r) { return loosest_bound(r) + 0.5; }

table vector_summary(const std::vector<const row*>& rows, bool wide) {
  table t{{"function", "vectors", "nelta max ulp", "at x", "nelta CR %", "libc max ulp",
           "libc CR %", "bound"}};
  for (const row* r : rows) {
    if (!r->vectors.found) continue;
    const stats &ours = r->vectors.nelta, &theirs = r->vectors.libc;
    t.push_back({r->f->name, std::to_string(ours.count), ulps_text(ours.max_ulp),
                 argument(*r->f, ours.worst, wide), percent(ours), ulps_text(theirs.max_ulp),
                 percent(theirs), num(vector_bound(*r))});
  }
  return t;
}

table by_region(const std::vector<row>& rows, bool wide) {
  table t{{"function", "region", "samples", "nelta max ulp", "at x", "nelta mean ulp", "nelta CR %",
           "libc max ulp", "bound"}};
  for (const row& r : rows) {
    for (size_t k = 0; k < r.regions.size(); ++k) {
      const stats &ours = r.samples.nelta.by_region[k], &theirs = r.samples.libc.by_region[k];
      t.push_back({r.f->name, r.regions[k].what, std::to_string(ours.count),
                   ulps_text(ours.max_ulp), argument(*r.f, ours.worst, wide),
                   ulps_text(ours.mean()), percent(ours), ulps_text(theirs.max_ulp),
                   num(bound_of(r, k))});
    }
  }
  return t;
}

// Characters, not bytes, of UTF-8 text (the region names use ±).
size_t display_width(const std::string& s) {
  return std::count_if(s.begin(), s.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
}

// A Markdown table: text columns to the left, numbers to the right.
void print_table(const table& t) {
  std::vector<size_t> width(t[0].size());
  for (const auto& cells : t)
    for (size_t i = 0; i < cells.size(); ++i)
      width[i] = std::max(width[i], display_width(cells[i]));
  auto text_column = [&](size_t i) {
    return t[0][i] == "function" || t[0][i] == "region" || t[0][i] == "at x";
  };
  auto line = [&](const std::vector<std::string>& cells) {
    std::string s = "|";
    for (size_t i = 0; i < width.size(); ++i) {
      const std::string pad(width[i] - display_width(cells[i]), ' ');
      s += " " + (text_column(i) ? cells[i] + pad : pad + cells[i]) + " |";
    }
    std::puts(s.c_str());
  };
  line(t[0]);
  std::vector<std::string> rule;
  for (size_t i = 0; i < width.size(); ++i)
    rule.push_back(text_column(i) ? std::string(width[i], '-')
                                  : std::string(width[i] - 1, '-') + ":");
  line(rule);
  for (size_t r = 1; r < t.size(); ++r) line(t[r]);
}

// The lines below a table: why a function's largest error is more than an
// ulp, and, for a bound marked *, every bound of its regions with the
// regions it holds for and their largest error; each within 120 columns.
void print_notes(const std::vector<const row*>& rows) {
  std::vector<std::string> notes;
  for (const row* r : rows) {
    const stats& s = r->samples.nelta.total;
    if (s.max_ulp > 1 && r->f->note) {
      std::string n = std::string(r->f->name) + ": " + ulps_text(s.max_ulp) + " ulp: " + r->f->note;
      if (r->f->absolute) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "; absolute error ≤ %.2g for |result| < 1",
                      s.max_absolute_below_one);
        n += buf;
      }
      notes.push_back(n);
    }
    const std::vector<bound_group> groups = bound_groups(*r);
    if (groups.size() < 2) continue;
    for (const bound_group& g : groups) {
      std::string n = std::string(r->f->name) + "*: bound " + num(g.bound) + " ulp (max " +
                      ulps_text(g.max_ulp) + ")";
      if (g.bound == r->f->bound) {
        n += " elsewhere";
      } else {
        for (size_t i = 0; i < g.regions.size(); ++i)
          n += (i ? "; " : ": ") + r->regions[g.regions[i]].what;
      }
      notes.push_back(n);
    }
  }
  if (notes.empty()) return;
  std::puts("");
  for (const std::string& n : notes) std::printf("- %s\n", n.c_str());
}

// ----- files: CSV, the dump, the plots -----

std::string csv_number(double v, bool present = true) {
  if (!present) return "";
  char buf[40];
  *std::to_chars(buf, buf + sizeof buf - 1, v).ptr = '\0';
  return buf;
}

std::string csv_text(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// Numbers as numbers: ratios rather than percentages, x exact in shortest
// decimal, and an empty cell where there is no value.
table csv_summary(const std::vector<row>& rows) {
  table t{{"function", "kind", "digits", "samples", "nelta_max_ulp", "x", "y", "nelta_mean_ulp",
           "nelta_correctly_rounded", "libc_max_ulp", "libc_mean_ulp", "libc_correctly_rounded",
           "vectors", "vectors_nelta_max_ulp", "vectors_libc_max_ulp", "bound_ulp",
           "bound_correctly_rounded"}};
  for (const row& r : rows) {
    const stats &ours = r.samples.nelta.total, &theirs = r.samples.libc.total;
    const bool v = r.vectors.found;
    t.push_back({r.f->name, r.f->elementary ? "elementary" : "exported",
                 std::to_string(r.f->digits), std::to_string(ours.count),
                 csv_number(ours.max_ulp), exact_decimal(*r.f, ours.worst.x),
                 r.f->arity == 2 ? exact_decimal(*r.f, ours.worst.y) : "",
                 csv_number(ours.mean()), csv_number(ours.correctly_rounded_ratio()),
                 csv_number(theirs.max_ulp), csv_number(theirs.mean()),
                 csv_number(theirs.correctly_rounded_ratio()),
                 v ? std::to_string(r.vectors.nelta.count) : "",
                 csv_number(r.vectors.nelta.max_ulp, v), csv_number(r.vectors.libc.max_ulp, v),
                 csv_number(loosest_bound(r)),
                 csv_number(r.f->correctly_rounded_percent / 100, !r.own_range)});
  }
  return t;
}

table csv_regions(const std::vector<row>& rows) {
  table t{{"function", "region", "samples", "nelta_max_ulp", "x", "y", "nelta_mean_ulp",
           "nelta_correctly_rounded", "libc_max_ulp", "libc_mean_ulp", "libc_correctly_rounded",
           "bound_ulp"}};
  for (const row& r : rows) {
    for (size_t k = 0; k < r.regions.size(); ++k) {
      const stats &ours = r.samples.nelta.by_region[k], &theirs = r.samples.libc.by_region[k];
      t.push_back({r.f->name, r.regions[k].what, std::to_string(ours.count),
                   csv_number(ours.max_ulp), exact_decimal(*r.f, ours.worst.x),
                   r.f->arity == 2 ? exact_decimal(*r.f, ours.worst.y) : "",
                   csv_number(ours.mean()), csv_number(ours.correctly_rounded_ratio()),
                   csv_number(theirs.max_ulp), csv_number(theirs.mean()),
                   csv_number(theirs.correctly_rounded_ratio()), csv_number(bound_of(r, k))});
    }
  }
  return t;
}

void write_csv(std::FILE* out, const table& t) {
  for (const auto& cells : t) {
    for (size_t i = 0; i < cells.size(); ++i)
      std::fprintf(out, "%s%s", i ? "," : "", csv_text(cells[i]).c_str());
    std::fputc('\n', out);
  }
}

const char dump_heading[] =
    "function\tregion\tx\tx_hex\ty\ty_hex\tresult\tresult_hex\texact\tsigned_ulp_error"
    "\tlibc_result\tlibc_result_hex\tlibc_signed_ulp_error\n";

// Every sample of one function, in sample order.
void write_dump(std::FILE* out, const row& r, const sample_set& set) {
  const function_spec& f = *r.f;
  const outcomes &ours = r.samples.nelta, &theirs = r.samples.libc;
  for (size_t i = 0; i < set.points.size(); ++i) {
    const point& p = set.points[i];
    const std::string y = f.arity == 2 ? exact_decimal(f, p.y) + "\t" + hex(f, p.y) : "\t";
    std::fprintf(out, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%.6g\t%s\t%s\t%.6g\n", f.name,
                 r.regions[set.region_of[i]].what.c_str(), exact_decimal(f, p.x).c_str(),
                 hex(f, p.x).c_str(), y.c_str(), exact_decimal(f, ours.got[i]).c_str(),
                 hex(f, ours.got[i]).c_str(), r.samples.exact_text[i].data(), ours.err[i],
                 exact_decimal(f, theirs.got[i]).c_str(), hex(f, theirs.got[i]).c_str(),
                 theirs.err[i]);
  }
}

// Whether `program` is an executable file in a directory of PATH.
bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  size_t start = 0;
  for (;;) {
    const size_t end = dirs.find(':', start);
    const std::string dir =
        dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string file = (dir.empty() ? "." : dir) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// A string for a gnuplot script, in single quotes (which take no escapes
// but a doubled quote).
std::string gnuplot_string(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("''") : std::string(1, c);
  return q + "'";
}

// The size of each panel of a plot, in pixels, and the number of panels a
// row: a function's PNG is columns·panel_width by rows·panel_height.
constexpr int panel_width = 600, panel_height = 400, panels_per_row = 3;

// The errors of one side of a panel gathered into bins along its x axis,
// equally wide on that axis: per bin, the smallest and the largest error,
// drawn as two lines, which stay readable however many samples there are.
constexpr int bins_per_panel = 200;

struct error_bin {
  double least = INFINITY, most = -INFINITY;
};

// The x axis of one panel: its range, and whether it is logarithmic.
struct panel_axis {
  double lo, hi;
  bool log;
  // 0 at lo, 1 at hi; on a log axis in logarithms, whose difference does
  // not overflow as hi / lo may.
  double position(double at) const {
    return log ? (std::log(at) - std::log(lo)) / (std::log(hi) - std::log(lo))
               : (at - lo) / (hi - lo);
  }
  double at(double position) const {
    return log ? std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * position)
               : lo + (hi - lo) * position;
  }
};

// A log axis over less than two decades would have no tics; such a panel is
// linear.  Arguments of long double functions beyond the range of a double
// are not drawn: their abscissa is 0 or infinite.
panel_axis axis_of(const region& g, const sample_set& set, int k) {
  double lowest = INFINITY, highest = -INFINITY, lowest_positive = INFINITY;
  for (size_t i = 0; i < set.points.size(); ++i) {
    if (set.region_of[i] != k) continue;
    const double at = g.axis.abscissa(set.points[i]);
    if (!std::isfinite(at)) continue;
    lowest = std::min(lowest, at);
    highest = std::max(highest, at);
    if (at > 0) lowest_positive = std::min(lowest_positive, at);
  }
  if (g.axis.log && highest > 100 * lowest_positive) return {lowest_positive, highest, true};
  return {lowest, highest, false};
}

// The data block of one side of a panel: a line per bin with samples in it,
// its centre and the least and most error there, signed (computed - exact),
// or with `floor_ulp` the magnitude, at least floor_ulp.  Returns the number
// of bins written.
int write_bins(std::FILE* gp, const row& r, const sample_set& set, int k, int side,
               const panel_axis& axis, double floor_ulp) {
  const region& g = r.regions[k];
  std::vector<error_bin> bins(bins_per_panel);
  for (size_t i = 0; i < set.points.size(); ++i) {
    const double signed_err = r.samples.nelta.err[i];
    if (set.region_of[i] != k || !std::isfinite(signed_err)) continue;
    const double err = floor_ulp ? std::max(std::fabs(signed_err), floor_ulp) : signed_err;
    const point& p = set.points[i];
    if (int(g.axis.second_side && g.axis.second_side(p)) != side) continue;
    const double at = g.axis.abscissa(p);
    if (!std::isfinite(at) || (axis.log && !(at > 0))) continue;
    const double position = axis.hi > axis.lo ? axis.position(at) : 0;
    error_bin& b = bins[std::clamp(int(position * bins_per_panel), 0, bins_per_panel - 1)];
    b.least = std::min(b.least, err);
    b.most = std::max(b.most, err);
  }
  int written = 0;
  std::fprintf(gp, "$side%d << EOD\n", side);
  for (int b = 0; b < bins_per_panel; ++b) {
    if (bins[b].most < bins[b].least) continue;
    std::fprintf(gp, "%.17g %.9g %.9g\n", axis.at((b + 0.5) / bins_per_panel), bins[b].least,
                 bins[b].most);
    ++written;
  }
  std::fprintf(gp, "EOD\n");
  return written;
}

// One PNG per function: a panel per region with the least and the most
// signed error against x in each of 200 bins (log-scale where the region is
// drawn log-uniformly), in two colours where the region has two sides, and
// the region's bound, both ways, as dashed lines.  Errors above 4 ulp put
// the panel's error axis on a log scale, of the error's magnitude, with the
// errors below 1e-3 ulp drawn at 1e-3.  Returns false if gnuplot failed.
bool plot(const row& r, const sample_set& set, const std::string& dir) {
  const size_t n = r.regions.size();
  const size_t columns = std::min<size_t>(n, panels_per_row), rows = (n + columns - 1) / columns;
  const std::string file = dir + "/" + r.f->name + ".png";
  std::FILE* gp = popen("gnuplot", "w");
  if (!gp) return false;
  std::fprintf(
      gp,
      "set terminal pngcairo noenhanced size %zu,%zu font ',9'\nset encoding utf8\nset output %s\n",
      columns * panel_width, rows * panel_height, gnuplot_string(file).c_str());
  std::fprintf(gp, "set multiplot layout %zu,%zu title %s\n", rows, columns,
               gnuplot_string(std::string(r.f->name) +
                              ": error in ulps of the exact value against MPFR, " +
                              std::to_string(set.points.size()) +
                              " samples, least and most in each bin of x")
                   .c_str());
  std::fprintf(
      gp, "set key top center horizontal opaque\nset grid\nset autoscale xfix\n");
  for (size_t k = 0; k < n; ++k) {
    const region& g = r.regions[k];
    const stats& s = r.samples.nelta.by_region[k];
    const double bound = bound_of(r, k);
    const double top = std::max(bound, std::isfinite(s.max_ulp) ? s.max_ulp : 0);
    const bool log_error = top > 4;
    const double floor_ulp = log_error ? 1e-3 : 0;
    const panel_axis axis = axis_of(g, set, int(k));
    int written[2];
    for (int side = 0; side < 2; ++side)
      written[side] = write_bins(gp, r, set, int(k), side, axis, floor_ulp);
    // Headroom above the bound and the bands for the key.
    std::fprintf(
        gp, "set title %s\nset xlabel %s\n%s\n",
        gnuplot_string(g.what + " (max " + ulps_text(s.max_ulp) + " ulp)").c_str(),
        gnuplot_string(g.axis.label).c_str(),
        axis.log ? "set logscale x; set format x '%.0e'" : "unset logscale x; set format x '%g'");
    if (log_error)
      std::fprintf(gp,
                   "set ylabel '|computed - exact|, ulp'\n"
                   "set logscale y; set yrange [%g:%g]; set format y '%%.0e'\n",
                   floor_ulp, top * 1000);
    else
      std::fprintf(gp,
                   "set ylabel 'computed - exact, ulp'\n"
                   "unset logscale y; set yrange [%g:%g]; set format y '%%g'\n",
                   -top * 1.3, top * 1.6);
    std::string plots;
    const char* colours[2] = {"#1f5fa8", "#e07b00"};
    for (int side = 0; side < 2; ++side) {
      if (written[side] == 0) continue;
      const std::string name =
          g.axis.second_side ? g.axis.side_names[side] : std::string("samples");
      const std::string data = "$side" + std::to_string(side);
      const std::string style = " with lines lw 1 lc rgb '" + std::string(colours[side]) + "'";
      plots += data + " using 1:3" + style + " title " + gnuplot_string(name) + ", " + data +
               " using 1:2" + style + " notitle, ";
    }
    char line[160];
    std::snprintf(line, sizeof line, "%.17g with lines dt 2 lw 1.5 lc rgb '#c00000' title %s",
                  bound, gnuplot_string("bound " + num(bound) + " ulp").c_str());
    if (!log_error)
      std::snprintf(line + std::strlen(line), sizeof line - std::strlen(line),
                    ", %.17g with lines dt 2 lw 1.5 lc rgb '#c00000' notitle", -bound);
    std::fprintf(gp, "plot %s%s\n", plots.c_str(), line);
  }
  std::fprintf(gp, "unset multiplot\n");
  return pclose(gp) == 0;
}

// ----- command line -----

const char help_text[] =
    "Usage: nelta-accuracy [OPTION]...\n"
    "\n"
    "Measure the transcendental functions of libnelta_math_c99, and the library's\n"
    "own elementary functions, against MPFR (256 bits) on fixed sample sets and\n"
    "on glibc's test vectors, beside the C library's functions of the same names\n"
    "on the same arguments; print Markdown tables of the errors in ulps, and exit\n"
    "1 if a function of the library exceeds its bound.\n"
    "\n"
    "  --quick          few samples (3000 per function) and no progress report\n"
    "  --samples N      samples per function (default 200000)\n"
    "  --function A,B   only these functions\n"
    "  --range LO HI    x (and y) uniform on [LO, HI] in place of each function's\n"
    "                   sample set, held to the error the library promises for\n"
    "                   every argument; no glibc vectors, no CR bound\n"
    "  --jobs N         threads (default: one per core); results do not depend on it\n"
    "  --regions        also a table of every region of each sample set\n"
    "  --wide           the sample count, mean errors and x in hex-float in the\n"
    "                   tables (wider than 120 columns)\n"
    "  --vectors DIR    glibc's vectors (default: share/nelta-math/glibc-vectors\n"
    "                   beside the installed tool, else test/data/glibc-vectors\n"
    "                   in the source tree)\n"
    "  --csv FILE       the tables in CSV, one row per function, with numbers as\n"
    "                   numbers: ratios, exact x, empty cells for what is missing\n"
    "                   (with --regions: one row per region)\n"
    "  --dump FILE      every sample, tab-separated: function, region, x and y in\n"
    "                   decimal and hex-float, result, exact value, signed error\n"
    "                   (computed - exact) in ulps, and the C library's result and\n"
    "                   signed error\n"
    "  --plot DIR       a PNG per function in DIR (made if missing) of the error\n"
    "                   against x, a panel per region, the least and the most\n"
    "                   error in each of 200 bins of x; needs gnuplot\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Columns: nelta is this library, libc the C library.  max ulp is the largest\n"
    "|computed - exact| in ulps of the exact value (of the correctly rounded value\n"
    "on glibc's vectors), the library's at x; CR % is the share of results that\n"
    "are correctly rounded.  bound and CR bound are what the run enforces on the\n"
    "library: bound holds for every sample, and where it is marked * some regions\n"
    "are held to a tighter one (the lines below the table give each).\n"
    "\n"
    "Exit status: 0 when every function is within its bounds, 1 when one is\n"
    "not, 2 for a bad option, a bad vectors file or a file (standard output\n"
    "included) that cannot be written.\n";

int usage(const std::string& problem) {
  std::fprintf(stderr,
               "nelta-accuracy: %s\n"
               "Try 'nelta-accuracy --help' for more information.\n",
               problem.c_str());
  return 2;
}

bool parse_count(const char* text, long& out, long max) {
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE || v < 1 || v > max) return false;
  out = v;
  return true;
}

struct closer {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using file_ptr = std::unique_ptr<std::FILE, closer>;

// Opens `path` for writing, or says why not.
file_ptr open_output(const std::string& path, const char* option, std::string& problem) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f)
    problem =
        std::string("cannot write ") + option + " file '" + path + "': " + std::strerror(errno);
  return file_ptr(f);
}

// Makes `dir` if it is missing, and checks that it is a writable directory.
std::string prepare_plot_directory(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) != 0 && mkdir(dir.c_str(), 0777) != 0)
    return "cannot make --plot directory '" + dir + "': " + std::strerror(errno);
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "--plot '" + dir + "' is not a directory";
  if (access(dir.c_str(), W_OK) != 0) return "cannot write in --plot directory '" + dir + "'";
  if (!on_path("gnuplot"))
    return "--plot needs gnuplot, which is not on the PATH (Debian: apt-get install gnuplot-nox; "
           "tools/dev installs it)";
  return "";
}

// Where glibc's vectors are by default: installed beside the tool
// (PREFIX/bin/nelta-accuracy reads PREFIX/share/nelta-math/glibc-vectors), or
// else in the source tree it was built from (a package build names none:
// NELTA_SOURCE_DIR is empty).  When neither holds them, the installed place
// is the one named.
std::string default_vectors() {
  std::string installed = NELTA_INSTALLED_VECTORS;
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    const std::string path(exe, static_cast<std::size_t>(n));
    installed = path.substr(0, path.rfind('/') + 1) + NELTA_INSTALLED_VECTORS;
  }
  const std::string source_dir = NELTA_SOURCE_DIR;
  const std::string source = source_dir + "/test/data/glibc-vectors";
  if (!source_dir.empty() && !std::ifstream(installed + "/README.md") &&
      std::ifstream(source + "/README.md"))
    return source;
  return installed;
}

// Whether two open files are one and the same regular file.
bool same_file(std::FILE* a, std::FILE* b) {
  struct stat sa, sb;
  return fstat(fileno(a), &sa) == 0 && fstat(fileno(b), &sb) == 0 && S_ISREG(sa.st_mode) &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The functions named in a comma-separated list (all of them for an empty
// one), in the table's order, or the reason there are none.
std::string choose_functions(const std::string& list, std::vector<const function_spec*>& chosen) {
  std::vector<std::string> names;
  for (const function_spec& f : functions) names.push_back(f.name);
  std::vector<std::string> wanted;
  std::istringstream split(list);
  for (std::string name; std::getline(split, name, ',');) wanted.push_back(name);
  if (!list.empty() && list.back() == ',') wanted.push_back("");
  for (const std::string& name : wanted) {
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    return "unknown function '" + name + "'" + nelta_tools::did_you_mean(name, names) +
           " (one of " + all + ")";
  }
  for (const function_spec& f : functions)
    if (list.empty() || std::find(wanted.begin(), wanted.end(), f.name) != wanted.end())
      chosen.push_back(&f);
  return "";
}

bool parse_number(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(out);
}

// What the command line asks for.
struct options {
  bool quick = false, regions = false, wide = false;
  long samples = 0, jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string functions, csv, dump, plot_dir, vectors = default_vectors();
  bool vectors_given = false, range_given = false;
  double range_lo = 0, range_hi = 0;
};

// Reads the command line into `o`; returns an exit status for main to return
// now (help, version, a bad option), or -1 to go on.
int read_options(int argc, char** argv, options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      std::fputs(help_text, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("nelta-accuracy (nelta math) %s\n", NELTA_MATH_VERSION);
      return 0;
    } else if (a == "--quick") {
      o.quick = true;
    } else if (a == "--regions") {
      o.regions = true;
    } else if (a == "--wide") {
      o.wide = true;
    } else if (a == "--range") {
      const char* lo = value();
      const char* hi = lo ? value() : nullptr;
      if (!hi) return usage("--range needs two values, LO and HI");
      if (!parse_number(lo, o.range_lo) || !parse_number(hi, o.range_hi) ||
          !(o.range_lo < o.range_hi))
        return usage("--range wants two finite numbers LO < HI, not '" + std::string(lo) + "' '" +
                     hi + "'");
      o.range_given = true;
    } else if (a == "--function" || a == "--samples" || a == "--csv" || a == "--vectors" ||
               a == "--jobs" || a == "--dump" || a == "--plot") {
      const char* v = value();
      if (!v || !*v) return usage(a + " needs a value");
      if (a == "--function") {
        o.functions = v;
      } else if (a == "--samples") {
        if (!parse_count(v, o.samples, 100000000))
          return usage("--samples wants a whole number from 1 to 100000000, not '" +
                       std::string(v) + "'");
      } else if (a == "--jobs") {
        if (!parse_count(v, o.jobs, 1024))
          return usage("--jobs wants a whole number from 1 to 1024, not '" + std::string(v) + "'");
      } else if (a == "--csv") {
        o.csv = v;
      } else if (a == "--dump") {
        o.dump = v;
      } else if (a == "--plot") {
        o.plot_dir = v;
      } else {
        o.vectors = v;
        o.vectors_given = true;
      }
    } else {
      return usage("unknown option '" + a + "'");
    }
  }
  if (o.samples == 0) o.samples = o.quick ? 3000 : 200000;
  return -1;
}

// Opens --csv and --dump, refusing two that are one file, or one that is
// standard output.
std::string open_outputs(const options& o, file_ptr& csv, file_ptr& dump) {
  std::string problem;
  if (!o.csv.empty() && !(csv = open_output(o.csv, "--csv", problem))) return problem;
  if (!o.dump.empty() && !(dump = open_output(o.dump, "--dump", problem))) return problem;
  if (csv && dump && same_file(csv.get(), dump.get()))
    return "--csv '" + o.csv + "' and --dump '" + o.dump + "' are the same file";
  if (csv && same_file(csv.get(), stdout))
    return "--csv '" + o.csv + "' is the file standard output goes to";
  if (dump && same_file(dump.get(), stdout))
    return "--dump '" + o.dump + "' is the file standard output goes to";
  return "";
}

// The tables on standard output: the exported functions, the elementary
// ones, glibc's vectors, and with --regions every region.
void print_report(const std::vector<row>& rows, const options& o) {
  std::vector<const row*> exported, elementary;
  for (const row& r : rows) (r.f->elementary ? elementary : exported).push_back(&r);
  const std::string each =
      std::to_string(o.samples) + " samples each" +
      (o.range_given ? " on [" + num(o.range_lo) + ", " + num(o.range_hi) + "]" : "");
  bool first = true;
  auto section = [&](const std::string& caption, const table& t) {
    if (t.size() < 2) return false;
    std::printf("%s%s\n\n", first ? "" : "\n", caption.c_str());
    print_table(t);
    first = false;
    return true;
  };
  if (section("Exported functions, " + each + "; errors in ulps of the exact value:",
              summary(exported, o.wide)))
    print_notes(exported);
  if (section("The library's own elementary functions, " + each +
                  ", judged at 64 bits (log1p-double at 53):",
              summary(elementary, o.wide)))
    print_notes(elementary);
  section("On glibc's test vectors; errors in ulps of their correctly rounded values:",
          vector_summary(exported, o.wide));
  if (o.regions) section("Every region of the sample sets:", by_region(rows, o.wide));
}

// Whether every function is within its bounds; says on stderr where one is
// not.
bool within_bounds(const std::vector<row>& rows) {
  bool within = true;
  for (const row& r : rows) {
    for (size_t k = 0; k < r.regions.size(); ++k) {
      const double bound = bound_of(r, k);
      const stats& s = r.samples.nelta.by_region[k];
      if (s.max_ulp <= bound) continue;
      within = false;
      std::fprintf(stderr,
                   "nelta-accuracy: %s: %s ulp at x = %s exceeds the bound of %s ulp (%s)\n",
                   r.f->name, ulps_text(s.max_ulp).c_str(), argument(*r.f, s.worst, true).c_str(),
                   ulps_text(bound).c_str(), r.regions[k].what.c_str());
    }
    const stats& all = r.samples.nelta.total;
    const bool too_few_correct =
        100.0 * all.correctly_rounded < r.f->correctly_rounded_percent * all.count;
    if (!r.own_range && too_few_correct) {
      within = false;
      std::fprintf(stderr, "nelta-accuracy: %s: %s%% correctly rounded, below the bound of %g%%\n",
                   r.f->name, percent(all).c_str(), r.f->correctly_rounded_percent);
    }
    if (r.vectors.found && r.vectors.nelta.max_ulp > vector_bound(r)) {
      within = false;
      std::fprintf(
          stderr,
          "nelta-accuracy: %s: %s ulp at x = %s exceeds the bound of %s ulp (glibc vectors)\n",
          r.f->name, ulps_text(r.vectors.nelta.max_ulp).c_str(),
          argument(*r.f, r.vectors.nelta.worst, true).c_str(), ulps_text(vector_bound(r)).c_str());
    }
  }
  return within;
}

// Everything but the last check of standard output; returns the exit status.
int run(int argc, char** argv) {
  options o;
  if (const int status = read_options(argc, argv, o); status >= 0) return status;

  // Everything that can fail is checked before the run.
  std::vector<const function_spec*> chosen;
  std::string problem = choose_functions(o.functions, chosen);
  if (!problem.empty()) return usage(problem);
  if (o.range_given) {
    for (const function_spec* f : chosen)
      if (!reaches_domain(*f, own_range(*f, o.range_lo, o.range_hi)))
        return usage("--range " + num(o.range_lo) + " " + num(o.range_hi) +
                     " holds no argument in the domain of " + f->name);
    o.vectors.clear();
  } else if (!std::ifstream(o.vectors + "/README.md")) {
    if (o.vectors_given) return usage("no glibc vectors in '" + o.vectors + "'");
    std::fprintf(stderr, "nelta-accuracy: no glibc vectors in %s; measuring the samples only\n",
                 o.vectors.c_str());
    o.vectors.clear();
  }
  std::vector<vector_set> vectors(chosen.size());
  for (size_t i = 0; i < chosen.size() && !o.vectors.empty(); ++i)
    if (!(problem = load_vectors(*chosen[i], o.vectors, vectors[i])).empty()) {
      std::fprintf(stderr, "nelta-accuracy: %s\n", problem.c_str());
      return 2;
    }
  file_ptr csv_file, dump_file;
  if (!(problem = open_outputs(o, csv_file, dump_file)).empty()) return usage(problem);
  if (!o.plot_dir.empty() && !(problem = prepare_plot_directory(o.plot_dir)).empty())
    return usage(problem);

  if (dump_file) std::fputs(dump_heading, dump_file.get());
  std::vector<row> rows;
  bool plots_made = true;
  for (size_t i = 0; i < chosen.size(); ++i) {
    const function_spec* f = chosen[i];
    const sample_set set =
        samples_for(*f,
                    o.range_given ? std::vector<region>{own_range(*f, o.range_lo, o.range_hi)}
                                  : f->regions(),
                    o.samples);
    row r{f, set.regions, {}, {}, o.range_given};
    r.samples = measure_samples(*f, set, int(o.jobs), !o.quick, bool(dump_file));
    r.vectors = measure_vectors(*f, vectors[i]);
    if (dump_file) write_dump(dump_file.get(), r, set);
    if (!o.plot_dir.empty() && !plot(r, set, o.plot_dir)) {
      std::fprintf(stderr, "nelta-accuracy: gnuplot failed on the plot of %s\n", f->name);
      plots_made = false;
    }
    // Only the totals are needed from here on.
    for (outcomes* per_sample : {&r.samples.nelta, &r.samples.libc}) {
      per_sample->err = {};
      per_sample->got = {};
    }
    r.samples.exact_text = {};
    rows.push_back(std::move(r));
  }
  print_report(rows, o);
  if (csv_file) write_csv(csv_file.get(), o.regions ? csv_regions(rows) : csv_summary(rows));
  for (auto* f : {&csv_file, &dump_file}) {
    if (!*f) continue;
    const bool failed_before = std::ferror(f->get()) != 0;
    errno = 0;
    if (std::fclose(f->release()) != 0 || failed_before) {
      std::fprintf(stderr, "nelta-accuracy: cannot write %s file '%s'%s%s\n",
                   f == &csv_file ? "--csv" : "--dump",
                   f == &csv_file ? o.csv.c_str() : o.dump.c_str(),
                   errno ? ": " : "", errno ? std::strerror(errno) : "");
      return 2;
    }
  }
  if (!plots_made) return 2;
  return within_bounds(rows) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = run(argc, argv);
  const int output_status = nelta_tools::close_standard_output("nelta-accuracy");
  return output_status != 0 ? output_status : status;
}
