// SPDX-License-Identifier: MIT
// nelta-compare-builds: whether two builds of the library give the same
// result bits and the same errno for every exported function.
//
//   nelta-compare-builds [--count N] LIBRARY_A LIBRARY_B
//
// Both library files are loaded into this one process (dlopen, each with its
// own symbols) and every one of the 26 exported functions is called in both
// on the same N arguments (default 1000000): the special values (zeros,
// subnormals, the normal boundary, the largest value, infinities, NaNs, the
// integers and the thresholds where the algorithms change form), then, in
// turn, random bit patterns and arguments drawn from the ranges each function
// takes its branches in.  A result is compared bit for bit, NaN payloads
// included, and so is the errno left by the call.  What differs is listed,
// with the first few arguments; the exit status is 0 when nothing differs, 1
// when something does, 2 for a usage error or a library that cannot be used.
//
// It is how a build with NELTA_PLATFORM_ELEMENTARY is checked against a build
// of the library from before the elementary functions were its own: the two
// must agree everywhere, on the same machine.
#include <dlfcn.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "splitmix64.hpp"

namespace {

constexpr int errno_sentinel = 4242;  // no report stores it

std::uint64_t bits_of(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}
double from_bits(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

class generator : public nelta_test::splitmix64 {
 public:
  using splitmix64::splitmix64;
  double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
  // |x| log-uniform over the binades 2^lo .. 2^hi.
  double binade(int lo, int hi) { return std::ldexp(uniform(1, 2), lo + int(next() % unsigned(hi - lo + 1))); }
  double sign() { return next() >> 63 ? -1.0 : 1.0; }
};

// How one argument is drawn.
struct draw {
  enum kind_t { bits, uniform, binades, signed_binades, near_integers } kind;
  double lo, hi;  // the interval, the binades' exponents, or the integers' range
};
const draw any{draw::bits, 0, 0};
draw in(double lo, double hi) { return {draw::uniform, lo, hi}; }
draw positive_binades(int lo, int hi) { return {draw::binades, double(lo), double(hi)}; }
draw binades(int lo, int hi) { return {draw::signed_binades, double(lo), double(hi)}; }
// Within 2^-20 of an integer in [lo, hi], relatively: poles and zeros.
draw near_integers(int lo, int hi) { return {draw::near_integers, double(lo), double(hi)}; }

double take(const draw& d, generator& g) {
  switch (d.kind) {
    case draw::bits:
      return from_bits(g.next());
    case draw::uniform:
      return g.uniform(d.lo, d.hi);
    case draw::binades:
      return g.binade(int(d.lo), int(d.hi));
    case draw::signed_binades:
      return g.sign() * g.binade(int(d.lo), int(d.hi));
    case draw::near_integers: {
      const double n = std::floor(g.uniform(d.lo, d.hi + 1));
      return n + (n == 0 ? 1.0 : std::fabs(n)) * g.sign() * g.binade(-64, -20);
    }
  }
  return 0;
}

// The shapes of the exported functions.
enum class shape { unary, binary, toward, to_long, to_long_long, predicate, category };

struct function {
  const char* name;
  const char* symbol;
  shape form;
  std::vector<draw> draws;  // taken in turn, after the special values
};

const std::vector<function>& functions() {
  static const std::vector<function> list = {
      {"acosh", "nelta_acosh", shape::unary, {any, in(1, 2), in(1, 1.0001), in(0.5, 1.5), positive_binades(0, 1023)}},
      {"asinh", "nelta_asinh", shape::unary, {any, in(-2, 2), binades(-1074, 1023), binades(-30, 30)}},
      {"atanh", "nelta_atanh", shape::unary, {any, in(-1, 1), binades(-60, 0), in(0.99, 1.01), in(-1.01, -0.99)}},
      {"cbrt", "nelta_cbrt", shape::unary, {any, binades(-1074, 1023), in(-1000, 1000)}},
      {"copysign", "nelta_copysign", shape::binary, {any, binades(-1074, 1023)}},
      {"erf", "nelta_erf", shape::unary, {any, in(-6, 6), binades(-1074, 0), in(-0.5, 0.5), in(5.5, 6.5)}},
      {"erfc", "nelta_erfc", shape::unary, {any, in(-6, 28), in(26, 28.5), in(-0.5, 1.5), binades(-60, 0)}},
      {"expm1", "nelta_expm1", shape::unary, {any, in(-1, 1), in(-50, 710), binades(-1074, 0), in(709, 710), in(-11400, -11300)}},
      {"fmax", "nelta_fmax", shape::binary, {any, in(-10, 10)}},
      {"fmin", "nelta_fmin", shape::binary, {any, in(-10, 10)}},
      {"hypot", "nelta_hypot", shape::binary, {any, binades(-1074, 1023), in(-10, 10)}},
      {"lgamma", "nelta_lgamma", shape::unary,
       {any, in(-30, 0), in(0, 20), in(20, 200), binades(-40, 1023), near_integers(-30, 3), in(-3, -2)}},
      {"llround", "nelta_llround", shape::to_long_long, {any, binades(-2, 64), in(-10, 10)}},
      {"log1p", "nelta_log1p", shape::unary, {any, in(-1, 1), binades(-1074, 1023), in(-1, -0.99)}},
      {"lround", "nelta_lround", shape::to_long, {any, binades(-2, 64), in(-10, 10)}},
      {"nextafter", "nelta_nextafter", shape::binary, {any, binades(-1074, 1023)}},
      {"nexttoward", "nelta_nexttoward", shape::toward, {any, binades(-1074, 1023)}},
      {"round", "nelta_round", shape::unary, {any, binades(-2, 60), in(-10, 10)}},
      {"tgamma", "nelta_tgamma", shape::unary,
       {any, in(-190, -20), in(-20, 0), in(0, 172), binades(-1074, 0), near_integers(-190, 3), in(171, 172)}},
      {"trunc", "nelta_trunc", shape::unary, {any, binades(-2, 60), in(-10, 10)}},
      {"signbit", "_ZN5nelta4math3tr17signbitIdEEbT_", shape::predicate, {any}},
      {"fpclassify", "_ZN5nelta4math3tr110fpclassifyIdEEiT_", shape::category, {any}},
      {"isfinite", "_ZN5nelta4math3tr18isfiniteIdEEbT_", shape::predicate, {any}},
      {"isinf", "_ZN5nelta4math3tr15isinfIdEEbT_", shape::predicate, {any}},
      {"isnan", "_ZN5nelta4math3tr15isnanIdEEbT_", shape::predicate, {any}},
      {"isnormal", "_ZN5nelta4math3tr18isnormalIdEEbT_", shape::predicate, {any}},
  };
  return list;
}

// Arguments every function is tried at first, alone and in every pair.
std::vector<double> special_values() {
  std::vector<double> v;
  for (double x : {0.0, DBL_TRUE_MIN, 2 * DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN, DBL_MIN, std::nextafter(DBL_MIN, 1.0),
                   DBL_MAX, std::nextafter(DBL_MAX, 0.0), HUGE_VAL, 0.5, 1.0, std::nextafter(1.0, 0.0),
                   std::nextafter(1.0, 2.0), 1.5, 2.0, 3.0, 0x1p-26, 0x1p-53, 0x1p52, 0x1p63, 0x1p64,
                   709.782712893384, 709.7827128933841, 171.6243769563027, 171.62437695630274, 26.5, 27.2, 28.0,
                   5.8000001907, 5.8, 2.4570247382208006, 2.7476826467274127, 1e-300, 1e300, 2.56e305})
    for (double s : {1.0, -1.0}) v.push_back(s * x);
  for (int n = 4; n <= 190; n += n < 30 ? 1 : 11) v.push_back(-double(n));
  v.push_back(std::nan(""));
  v.push_back(-std::nan(""));
  v.push_back(from_bits(0x7ff0000000000001ull));  // signalling
  v.push_back(from_bits(0x7ff8000000abcdefull));  // quiet, with a payload
  return v;
}

struct outcome {
  std::uint64_t bits;
  int error;
  bool operator==(const outcome& o) const { return bits == o.bits && error == o.error; }
};

// Calls one library's function at (x, y); y_long is nexttoward's direction.
outcome call(shape form, void* f, double x, double y, long double y_long) {
  std::uint64_t r = 0;
  errno = errno_sentinel;
  switch (form) {
    case shape::unary:
      r = bits_of(reinterpret_cast<double (*)(double)>(f)(x));
      break;
    case shape::binary:
      r = bits_of(reinterpret_cast<double (*)(double, double)>(f)(x, y));
      break;
    case shape::toward:
      r = bits_of(reinterpret_cast<double (*)(double, long double)>(f)(x, y_long));
      break;
    case shape::to_long:
      r = static_cast<std::uint64_t>(reinterpret_cast<long (*)(double)>(f)(x));
      break;
    case shape::to_long_long:
      r = static_cast<std::uint64_t>(reinterpret_cast<long long (*)(double)>(f)(x));
      break;
    case shape::predicate:
      r = reinterpret_cast<bool (*)(double)>(f)(x);
      break;
    case shape::category:
      r = static_cast<std::uint64_t>(reinterpret_cast<int (*)(double)>(f)(x));
      break;
  }
  return {r, errno};
}

bool two_arguments(shape form) { return form == shape::binary || form == shape::toward; }

std::string hex(double x) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

std::string describe(const outcome& o, shape form) {
  char buf[64];
  if (form == shape::unary || form == shape::binary || form == shape::toward)
    std::snprintf(buf, sizeof buf, "%a (errno %d)", from_bits(o.bits), o.error);
  else
    std::snprintf(buf, sizeof buf, "%lld (errno %d)", static_cast<long long>(o.bits), o.error);
  return buf;
}

std::uint64_t seed_of(const char* name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 0x100000001b3ull;
  return h;
}

struct library {
  std::string path;
  void* handle;
};

int usage(const char* message) {
  std::fprintf(stderr, "nelta-compare-builds: %s\nusage: nelta-compare-builds [--count N] LIBRARY_A LIBRARY_B\n",
               message);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long count = 1000000;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--count") == 0) {
      if (i + 1 == argc) return usage("--count needs a number");
      char* end;
      count = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || count <= 0) return usage("--count needs a positive whole number");
    } else if (argv[i][0] == '-') {
      return usage((std::string("unknown option ") + argv[i]).c_str());
    } else {
      paths.push_back(argv[i]);
    }
  }
  if (paths.size() != 2) return usage("two library files are needed");
  if (paths[0] == paths[1]) return usage("the two library files are the same file");

  library libs[2];
  for (int k = 0; k < 2; ++k) {
    // RTLD_LOCAL keeps each library's symbols out of the global scope, so
    // that each resolves its own names.
    void* h = dlopen(paths[k].c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
      std::fprintf(stderr, "nelta-compare-builds: cannot load %s: %s\n", paths[k].c_str(), dlerror());
      return 2;
    }
    libs[k] = {paths[k], h};
  }

  const std::vector<double> specials = special_values();
  bool all_same = true;
  std::printf("%-11s %9s %9s %9s\n", "function", "calls", "results", "errno");
  for (const function& fn : functions()) {
    void* f[2];
    for (int k = 0; k < 2; ++k) {
      f[k] = dlsym(libs[k].handle, fn.symbol);
      if (f[k] == nullptr) {
        std::fprintf(stderr, "nelta-compare-builds: %s does not export %s\n", libs[k].path.c_str(), fn.symbol);
        return 2;
      }
    }
    generator g(seed_of(fn.name));
    long calls = 0, result_diffs = 0, errno_diffs = 0;
    std::vector<std::string> examples;
    const auto compare = [&](double x, double y, long double y_long) {
      const outcome a = call(fn.form, f[0], x, y, y_long);
      const outcome b = call(fn.form, f[1], x, y, y_long);
      ++calls;
      if (a == b) return;
      result_diffs += a.bits != b.bits;
      errno_diffs += a.error != b.error;
      if (examples.size() < 5) {
        std::string at = hex(x);
        if (fn.form == shape::binary) at += ", " + hex(y);
        if (fn.form == shape::toward) {
          char buf[48];
          std::snprintf(buf, sizeof buf, "%La", y_long);
          at += std::string(", ") + buf;
        }
        examples.push_back("  " + std::string(fn.name) + "(" + at + "): " + describe(a, fn.form) + " against " +
                           describe(b, fn.form));
      }
    };
    // Toward a nearby long double, a double, or far away.
    const auto direction = [&](double x) -> long double {
      switch (g.next() % 3) {
        case 0:
          return static_cast<long double>(x) * (1.0L + static_cast<long double>(g.uniform(-1e-15, 1e-15)));
        case 1:
          return x;
        default:
          return static_cast<long double>(take(fn.draws[g.next() % fn.draws.size()], g));
      }
    };

    for (double x : specials) {
      if (calls >= count) break;
      if (!two_arguments(fn.form)) {
        compare(x, 0, 0);
        continue;
      }
      for (double y : specials) {
        if (calls >= count) break;
        compare(x, y, y);
      }
      // nexttoward to the long doubles next to x, which no double is.
      if (fn.form == shape::toward && std::isfinite(x))
        for (long double y : {std::nextafter(static_cast<long double>(x), HUGE_VALL),
                              std::nextafter(static_cast<long double>(x), -HUGE_VALL)})
          if (calls < count) compare(x, 0, y);
    }
    for (std::size_t i = 0;; ++i) {
      if (calls >= count) break;  // compare() counts the calls
      const draw& d = fn.draws[i % fn.draws.size()];
      const double x = take(d, g);
      const double y = two_arguments(fn.form) ? take(fn.draws[g.next() % fn.draws.size()], g) : 0;
      compare(x, y, fn.form == shape::toward ? direction(x) : y);
    }

    std::printf("%-11s %9ld %9ld %9ld\n", fn.name, calls, result_diffs, errno_diffs);
    for (const std::string& e : examples) std::printf("%s\n", e.c_str());
    all_same = all_same && result_diffs == 0 && errno_diffs == 0;
  }
  std::printf("%s\n", all_same ? "identical: every result and every errno"
                               : "DIFFERENT: the builds disagree (results listed as A against B)");
  return all_same ? 0 : 1;
}
