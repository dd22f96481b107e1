// nelta-accuracy: the error of every transcendental function of the library
// against MPFR (256 bits, then rounded to double), on fixed sample sets and on
// glibc's correctly rounded test vectors.
//
//   nelta-accuracy [--quick] [--function NAME] [--samples N] [--csv FILE]
//                  [--vectors DIR] [--jobs N]
//
// Each function's samples are drawn from a fixed list of regions: uniform and
// log-uniform over the domain, and dense near the places where approximations
// lose accuracy (branch thresholds, zeros, poles, tails).  The generator is
// seeded by the function's name, so a run is reproducible, and the samples of
// one function do not depend on which others are measured or on --jobs.
//
// The table gives, per function: samples, the largest error in ulps of the
// exact value and the argument where it occurs, the mean error, the share of
// results that are the correctly rounded double, and the largest error on
// glibc's vectors (in ulps of their correctly rounded value).  A function
// whose error exceeds its bound makes the run exit 1.
#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "nelta/math/tr1.h"
#include "oracle.hpp"
#include "splitmix64.hpp"
#include "ulp_bounds.hpp"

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

struct point {
  double x, y;  // y only for two-argument functions
};

// A region of a sample set: what it covers, its share of the samples, and
// how it draws one point.
struct region {
  std::string what;
  double weight;
  std::function<point(generator&)> draw;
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
          [=](generator& g) { return point{g.uniform(lo, hi), 0}; }};
}

// |x| log-uniform on [lo, hi], with either sign when `both_signs`.
region log_uniform(double weight, double lo, double hi, bool both_signs = false) {
  return {(both_signs ? "log-uniform on ±[" : "log-uniform on [") + num(lo) + ", " + num(hi) + "]",
          weight, [=](generator& g) {
            const double x = g.log_uniform(lo, hi);
            return point{both_signs ? g.sign() * x : x, 0};
          }};
}

// c + d and c - d (only c + side·d when `side` is +1 or -1), with d/|c|
// log-uniform on [lo, hi]: dense around c, equally dense in every binade of
// the distance.
region around(double weight, double c, double lo, double hi, int side = 0) {
  const char* where = side > 0 ? "above " : side < 0 ? "below " : "around ";
  return {where + num(c) + ", by " + num(lo) + " to " + num(hi) + " of it", weight, [=](generator& g) {
            const double d = std::fabs(c) * g.log_uniform(lo, hi);
            return point{c + (side ? side : g.sign()) * d, 0};
          }};
}

// The same around each of several centres in turn.
region around_each(double weight, const char* which, std::vector<double> centres, double lo, double hi) {
  return {std::string("around ") + which + ", by " + num(lo) + " to " + num(hi) + " of it", weight, [=](generator& g) {
            const double c = centres[g.next() % centres.size()];
            const double d = std::fabs(c) * g.log_uniform(lo, hi);
            return point{g.sign() > 0 ? c + d : c - d, 0};
          }};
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

struct function_spec {
  const char* name;
  double (*unary)(double);
  double (*binary)(double, double);
  nelta_test::mpfr_unary reference;
  nelta_test::mpfr_binary binary_reference;
  // The largest error, in ulps of the exact value, that the run accepts
  // unless a region sets its own, and the smallest share of correctly
  // rounded results (ulp_bounds.hpp).
  double bound;
  double correctly_rounded_percent;
  // Arguments outside the domain, or at poles, are drawn again.
  bool (*in_domain)(double);
  std::vector<region> (*regions)();
};

bool anywhere(double) { return true; }
bool not_a_pole(double x) { return x > 0 || x != std::floor(x); }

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
  return {uniform(0.35, -5.75, 5.75), log_uniform(0.2, 1e-300, 0.5, true),
          log_uniform(0.1, 1e-12, 1e-8, true), uniform(0.15, 0.4, 5.75), uniform(0.1, -0.6, 0.6),
          with_bound(log_uniform(0.1, 5.75, 6.5, true), nelta_test::erf_cutoff_ulps)};
}

std::vector<region> erfc_regions() {
  return {uniform(0.3, -6.0, 28.0), uniform(0.3, 5.0, 27.3), uniform(0.1, 26.0, 27.3),
          log_uniform(0.1, 1e-300, 0.5, true), uniform(0.2, -6.0, 0.5)};
}

std::vector<region> expm1_regions() {
  return {uniform(0.25, -1.0, 1.0), log_uniform(0.25, 1e-300, 0.5, true),  // across 2^-63
          uniform(0.2, -50.0, 709.78), log_uniform(0.15, 0.5, 709.78), uniform(0.15, -745.0, -40.0)};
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
  return {uniform(0.2, 0.0, 172.0), log_uniform(0.1, 1e-300, 1e-5, true),
          log_uniform(0.1, 1e-5, 1.0), uniform(0.15, -20.0, 0.0), uniform(0.1, -190.0, -20.0),
          around_each(0.15, "each of -30 ... -1", integers(-30, -1), 0x1p-45, 0.5), uniform(0.1, 140.0, 172.0),
          around_each(0.1, "each of 1 ... 30", integers(1, 30), 0x1p-52, 0x1p-20)};
}

std::vector<region> lgamma_regions() {
  return {uniform(0.1, 0.0, 10.0), log_uniform(0.1, 1e-300, 1e305),
          around(0.1, 1.0, 0x1p-52, 0.5), around(0.1, 2.0, 0x1p-52, 0.5),
          uniform(0.1, 10.0, 200.0),  // across 15 and 100
          // The reflection cancels near the negative zeros; these regions
          // reach them (ulp_bounds.hpp).  Beyond -20 the zeros are closer to
          // the integers than a double resolves.
          with_bound(uniform(0.1, -20.0, 0.0), nelta_test::lgamma_negative_ulps), uniform(0.05, -1e5, -20.0),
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
    return region{"x, y log-uniform on ±[" + num(lo) + ", " + num(hi) + "]", weight, [=](generator& g) {
                    return point{g.sign() * g.log_uniform(lo, hi), g.sign() * g.log_uniform(lo, hi)};
                  }};
  };
  auto ratio = [](double weight, double lo, double hi) {
    return region{"y/x log-uniform on ±[" + num(lo) + ", " + num(hi) + "]", weight, [=](generator& g) {
                    const double x = g.sign() * g.log_uniform(1e-10, 1e10);
                    return point{x, g.sign() * x * g.log_uniform(lo, hi)};
                  }};
  };
  return {pair(0.3, 1e-300, 1e300), ratio(0.25, 0.5, 2.0), ratio(0.15, 0x1p-60, 0x1p-45),
          pair(0.1, dbl_tiny, 0x1p-1000), pair(0.1, 0x1p1000, dbl_max),
          {"x, y uniform on [-10, 10]", 0.1,
           [](generator& g) { return point{g.uniform(-10, 10), g.uniform(-10, 10)}; }}};
}

bool from_one(double x) { return x >= 1; }
bool inside_one(double x) { return std::fabs(x) < 1; }
bool above_minus_one(double x) { return x > -1; }

function_spec unary(const char* name, double (*f)(double), nelta_test::mpfr_unary ref,
                    bool (*in_domain)(double), std::vector<region> (*regions)()) {
  const nelta_test::accuracy_bound& b = nelta_test::bound_for(name);
  return {name, f, nullptr, ref, nullptr, b.ulps, b.correctly_rounded_percent, in_domain, regions};
}

const function_spec functions[] = {
    unary("acosh", &nelta_acosh, &mpfr_acosh, &from_one, &acosh_regions),
    unary("asinh", &nelta_asinh, &mpfr_asinh, &anywhere, &asinh_regions),
    unary("atanh", &nelta_atanh, &mpfr_atanh, &inside_one, &atanh_regions),
    unary("cbrt", &nelta_cbrt, &mpfr_cbrt, &anywhere, &cbrt_regions),
    unary("erf", &nelta_erf, &mpfr_erf, &anywhere, &erf_regions),
    unary("erfc", &nelta_erfc, &mpfr_erfc, &anywhere, &erfc_regions),
    unary("expm1", &nelta_expm1, &mpfr_expm1, &anywhere, &expm1_regions),
    {"hypot", nullptr, &nelta_hypot, nullptr, &mpfr_hypot, nelta_test::bound_for("hypot").ulps,
     nelta_test::bound_for("hypot").correctly_rounded_percent, &anywhere, &hypot_regions},
    unary("lgamma", &nelta_lgamma, &nelta_test::mpfr_lgamma_abs, &not_a_pole, &lgamma_regions),
    unary("log1p", &nelta_log1p, &mpfr_log1p, &above_minus_one, &log1p_regions),
    unary("tgamma", &nelta_tgamma, &mpfr_gamma, &not_a_pole, &tgamma_regions),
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

sample_set samples_for(const function_spec& f, long n) {
  generator g(seed_of(f.name));
  sample_set set{f.regions(), {}, {}};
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
      for (int tries = 1; !f.in_domain(p.x) || !std::isfinite(p.x) || !std::isfinite(p.y); ++tries) {
        if (tries == 1000) {
          std::fprintf(stderr, "nelta-accuracy: %s: region '%s' draws nothing in the domain\n", f.name,
                       r.what.c_str());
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

  void add(double err, bool cr, point p) {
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
  }
  double mean() const { return finite_errors ? sum_ulp / finite_errors : 0; }
};

double call(const function_spec& f, point p) { return f.unary ? f.unary(p.x) : f.binary(p.x, p.y); }

void reference(const function_spec& f, exact& out, point p) {
  if (f.unary)
    nelta_test::evaluate(out, f.reference, p.x);
  else
    nelta_test::evaluate(out, f.binary_reference, p.x, p.y);
}

// The error in ulps of the exact value; where the exact value rounds to an
// infinity, that infinity is the right result and has no error.
double error_of(double got, const exact& value) {
  const double rounded = nelta_test::round_to_double(value);
  if (std::isinf(rounded) && got == rounded) return 0;
  return nelta_test::ulp_error(got, value);
}

bool stderr_is_terminal() { return isatty(STDERR_FILENO); }

struct measured {
  stats total;
  std::vector<stats> by_region;
};

// The errors are computed in parallel and summed in sample order, so that
// the result does not depend on --jobs.
measured measure_samples(const function_spec& f, const sample_set& set, int jobs, bool progress) {
  const long n = long(set.points.size());
  std::vector<double> err(n);
  std::vector<char> cr(n);
  constexpr long stretch = 512;
  const long stretches = (n + stretch - 1) / stretch;
  std::atomic<long> next{0}, done{0};
  auto work = [&] {
    exact value;
    for (long s; (s = next++) < stretches;) {
      for (long i = s * stretch; i < std::min(n, (s + 1) * stretch); ++i) {
        reference(f, value, set.points[i]);
        const double got = call(f, set.points[i]);
        err[i] = error_of(got, value);
        cr[i] = nelta_test::correctly_rounded(got, value);
      }
      ++done;
    }
    mpfr_free_cache();
  };
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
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
  if (progress) std::fprintf(stderr, "nelta-accuracy: %-6s %ld samples in %.1f s\n", f.name, n, seconds());

  measured m;
  m.by_region.resize(set.regions.size());
  for (long i = 0; i < n; ++i) {
    m.total.add(err[i], cr[i], set.points[i]);
    m.by_region[set.region_of[i]].add(err[i], cr[i], set.points[i]);
  }
  return m;
}

// glibc's vectors for one function: the error of each result in ulps of the
// correctly rounded value the file gives.
struct vector_stats {
  bool found = false;
  stats s;
};

vector_stats measure_vectors(const function_spec& f, const std::string& dir) {
  vector_stats out;
  std::ifstream in(dir + "/" + f.name + ".tsv");
  if (!in) return out;
  out.found = true;
  std::string line;
  std::getline(in, line);  // header
  exact expected;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string a, b, c;
    fields >> a >> b;
    point p{std::strtod(a.c_str(), nullptr), 0};
    if (f.binary) {
      fields >> c;
      p.y = std::strtod(b.c_str(), nullptr);
      b = c;
    }
    mpfr_set_d(expected.get(), std::strtod(b.c_str(), nullptr), MPFR_RNDN);
    const double got = call(f, p);
    out.s.add(error_of(got, expected), nelta_test::correctly_rounded(got, expected), p);
  }
  return out;
}

std::string hex(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

std::string argument(const function_spec& f, point p) {
  return f.binary ? hex(p.x) + ", " + hex(p.y) : hex(p.x);
}

std::string ulps(double e) {
  if (std::isinf(e)) return "inf";
  char buf[32];
  std::snprintf(buf, sizeof buf, e < 100 ? "%.3f" : "%.4g", e);
  return buf;
}

std::string percent(long part, long whole) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", whole ? 100.0 * part / whole : 0.0);
  return buf;
}

struct row {
  const function_spec* f;
  measured samples;
  vector_stats vectors;
};

using table = std::vector<std::vector<std::string>>;

const std::vector<std::string> summary_headings = {
    "function", "samples", "max ulp", "at x", "mean ulp", "correctly rounded", "glibc vectors",
    "vectors max ulp", "bound"};

// The function's bound, and the regions' own after it.
std::string bounds(const function_spec& f) {
  auto ulps = [](double b) { return num(b); };
  std::string text = ulps(f.bound);
  std::vector<double> own;
  for (const region& r : f.regions())
    if (r.bound && std::find(own.begin(), own.end(), r.bound) == own.end()) own.push_back(r.bound);
  for (size_t i = 0; i < own.size(); ++i) text += (i ? ", " : " (some regions ") + ulps(own[i]);
  return text + (own.empty() ? "" : ")") + " ulp, " + num(f.correctly_rounded_percent) + "%";
}

table summary(const std::vector<row>& rows) {
  table t{summary_headings};
  for (const row& r : rows) {
    const stats& s = r.samples.total;
    t.push_back({r.f->name, std::to_string(s.count), ulps(s.max_ulp), argument(*r.f, s.worst), ulps(s.mean()),
                 percent(s.correctly_rounded, s.count),
                 r.vectors.found ? std::to_string(r.vectors.s.count) : "-",
                 r.vectors.found ? ulps(r.vectors.s.max_ulp) : "-", bounds(*r.f)});
  }
  return t;
}

table by_region(const std::vector<row>& rows) {
  table t{{"function", "region", "samples", "max ulp", "at x", "mean ulp", "correctly rounded"}};
  for (const row& r : rows) {
    const std::vector<region> regions = r.f->regions();
    for (size_t k = 0; k < regions.size(); ++k) {
      const stats& s = r.samples.by_region[k];
      t.push_back({r.f->name, regions[k].what, std::to_string(s.count), ulps(s.max_ulp), argument(*r.f, s.worst),
                   ulps(s.mean()), percent(s.correctly_rounded, s.count)});
    }
  }
  return t;
}

// Characters, not bytes, of UTF-8 text (the region names use ±).
size_t display_width(const std::string& s) {
  return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
}

// A Markdown table: text columns to the left, numbers to the right.
void print_table(const table& t) {
  std::vector<size_t> width(t[0].size());
  for (const auto& cells : t)
    for (size_t i = 0; i < cells.size(); ++i) width[i] = std::max(width[i], display_width(cells[i]));
  auto text_column = [&](size_t i) { return t[0][i] == "function" || t[0][i] == "region" || t[0][i] == "at x"; };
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
    rule.push_back(text_column(i) ? std::string(width[i], '-') : std::string(width[i] - 1, '-') + ":");
  line(rule);
  for (size_t r = 1; r < t.size(); ++r) line(t[r]);
}

bool write_csv(const std::string& file, const table& t) {
  std::ofstream out(file);
  if (!out) return false;
  for (const auto& cells : t) {
    for (size_t i = 0; i < cells.size(); ++i) {
      const bool quote = cells[i].find(',') != std::string::npos;
      out << (i ? "," : "") << (quote ? "\"" + cells[i] + "\"" : cells[i]);
    }
    out << "\n";
  }
  return bool(out);
}

int usage(const char* problem) {
  std::fprintf(stderr,
               "nelta-accuracy: %s\n"
               "usage: nelta-accuracy [--quick] [--function NAME] [--samples N] [--csv FILE]\n"
               "                      [--vectors DIR] [--jobs N] [--regions]\n",
               problem);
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

}  // namespace

int main(int argc, char** argv) {
  bool quick = false, regions = false;
  long samples = 0, jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string only, csv, vectors = NELTA_SOURCE_DIR "/../shared/glibc-vectors";
  bool vectors_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--quick") {
      quick = true;
    } else if (a == "--regions") {
      regions = true;
    } else if (a == "--function" || a == "--samples" || a == "--csv" || a == "--vectors" || a == "--jobs") {
      const char* v = value();
      if (!v) return usage((a + " needs a value").c_str());
      if (a == "--function") {
        only = v;
      } else if (a == "--samples") {
        if (!parse_count(v, samples, 100000000))
          return usage(("--samples wants a whole number from 1 to 100000000, not '" + std::string(v) + "'").c_str());
      } else if (a == "--jobs") {
        if (!parse_count(v, jobs, 1024))
          return usage(("--jobs wants a whole number from 1 to 1024, not '" + std::string(v) + "'").c_str());
      } else if (a == "--csv") {
        csv = v;
      } else {
        vectors = v;
        vectors_given = true;
      }
    } else {
      return usage(("unknown option '" + a + "'").c_str());
    }
  }
  if (samples == 0) samples = quick ? 3000 : 200000;

  std::vector<const function_spec*> chosen;
  for (const function_spec& f : functions)
    if (only.empty() || only == f.name) chosen.push_back(&f);
  if (chosen.empty()) {
    std::string names;
    for (const function_spec& f : functions) names += std::string(names.empty() ? "" : ", ") + f.name;
    return usage(("unknown function '" + only + "' (one of " + names + ")").c_str());
  }
  {
    std::ifstream probe(vectors + "/README.md");
    if (!probe) {
      if (vectors_given) return usage(("no glibc vectors in '" + vectors + "'").c_str());
      std::fprintf(stderr, "nelta-accuracy: no glibc vectors in %s; measuring the samples only\n",
                   vectors.c_str());
      vectors.clear();
    }
  }

  std::vector<row> rows;
  for (const function_spec* f : chosen) {
    row r{f, measure_samples(*f, samples_for(*f, samples), int(jobs), !quick), {}};
    if (!vectors.empty()) r.vectors = measure_vectors(*f, vectors);
    rows.push_back(r);
  }
  const table t = regions ? by_region(rows) : summary(rows);
  print_table(t);
  std::fflush(stdout);
  if (!csv.empty() && !write_csv(csv, t)) {
    std::fprintf(stderr, "nelta-accuracy: cannot write '%s'\n", csv.c_str());
    return 2;
  }

  bool within = true;
  for (const row& r : rows) {
    const std::vector<region> regions = r.f->regions();
    double loosest = r.f->bound;
    for (size_t k = 0; k < regions.size(); ++k) {
      const double bound = regions[k].bound ? regions[k].bound : r.f->bound;
      loosest = std::max(loosest, bound);
      const stats& s = r.samples.by_region[k];
      if (s.max_ulp <= bound) continue;
      within = false;
      std::fprintf(stderr, "nelta-accuracy: %s: %s ulp at x = %s exceeds the bound of %s ulp (%s)\n", r.f->name,
                   ulps(s.max_ulp).c_str(), argument(*r.f, s.worst).c_str(), ulps(bound).c_str(),
                   regions[k].what.c_str());
    }
    const stats& all = r.samples.total;
    if (100.0 * all.correctly_rounded < r.f->correctly_rounded_percent * all.count) {
      within = false;
      std::fprintf(stderr, "nelta-accuracy: %s: %s correctly rounded, below the bound of %g%%\n", r.f->name,
                   percent(all.correctly_rounded, all.count).c_str(), r.f->correctly_rounded_percent);
    }
    // The vectors mix all regions; against their correctly rounded values the
    // error can be half an ulp more.
    if (r.vectors.found && r.vectors.s.max_ulp > loosest + 0.5) {
      within = false;
      std::fprintf(stderr, "nelta-accuracy: %s: %s ulp at x = %s exceeds the bound of %s ulp (glibc vectors)\n",
                   r.f->name, ulps(r.vectors.s.max_ulp).c_str(), argument(*r.f, r.vectors.s.worst).c_str(),
                   ulps(loosest + 0.5).c_str());
    }
  }
  return within ? 0 : 1;
}
