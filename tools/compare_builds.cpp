// SPDX-License-Identifier: MIT
// nelta-compare-builds: whether two builds of the library give the same
// result bits and the same errno for every exported function, in every
// floating-point environment a caller may run it in.
//
//   nelta-compare-builds [--count N] [--rounding MODES] [--subnormals MODES]
//                        [--jobs N] LIBRARY_A LIBRARY_B
//
// Both library files are loaded into this one process (dlopen, each with its
// own symbols) and every one of the 26 exported functions is called in both
// on the same N arguments (default 1000000): the special values (zeros,
// subnormals, the normal boundary, the largest value, infinities, NaNs, the
// integers and the thresholds where the algorithms change form), then, in
// turn, random bit patterns and arguments drawn from the ranges each function
// takes its branches in.  The arguments are drawn once, in the default
// environment, and the same ones are then passed in each of the environments
// chosen: every rounding direction (MODES: nearest, upward, downward,
// towardzero, comma-separated; all four by default) with subnormals kept
// and flushed (kept, flushed: MXCSR FTZ and DAZ both set; both by default).
// The tool sets the environment around the calls and restores it; the
// library never changes it.  A result is compared bit for bit, NaN payloads
// included (a NaN is printed with its bits), and so is the errno left by the
// call.  --jobs spreads the calls over N threads (default 1); the output does
// not depend on it.
//
// What differs is counted per function and environment and the first few
// arguments listed; the exit status is 0 when nothing differs, 1 when
// something does, 2 for a usage error or a library that cannot be used.
//
// It is how a build with NELTA_PLATFORM_ELEMENTARY is checked against a build
// of the library from before the elementary functions were its own, and a
// faster build against the one before it: the two must agree everywhere, on
// the same machine.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "splitmix64.hpp"
#include "values.hpp"

namespace {

using nelta_test::bits_of;
using nelta_test::errno_sentinel;
using nelta_test::from_bits;
using nelta_test::hex;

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
  enum kind_t { bits,
                uniform,
                binades,
                signed_binades,
                near_integers } kind;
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
enum class shape { unary,
                   binary,
                   toward,
                   to_long,
                   to_long_long,
                   predicate,
                   category };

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
      {"lgamma", "nelta_lgamma", shape::unary, {any, in(-30, 0), in(0, 20), in(20, 200), binades(-40, 1023), near_integers(-30, 3), in(-3, -2)}},
      {"llround", "nelta_llround", shape::to_long_long, {any, binades(-2, 64), in(-10, 10)}},
      {"log1p", "nelta_log1p", shape::unary, {any, in(-1, 1), binades(-1074, 1023), in(-1, -0.99)}},
      {"lround", "nelta_lround", shape::to_long, {any, binades(-2, 64), in(-10, 10)}},
      {"nextafter", "nelta_nextafter", shape::binary, {any, binades(-1074, 1023)}},
      {"nexttoward", "nelta_nexttoward", shape::toward, {any, binades(-1074, 1023)}},
      {"round", "nelta_round", shape::unary, {any, binades(-2, 60), in(-10, 10)}},
      {"tgamma", "nelta_tgamma", shape::unary, {any, in(-190, -20), in(-20, 0), in(0, 172), binades(-1074, 0), near_integers(-190, 3), in(171, 172)}},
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
bool double_result(shape form) { return form == shape::unary || form == shape::binary || form == shape::toward; }

std::string describe(const outcome& o, shape form) {
  const std::string value =
      double_result(form) ? hex(from_bits(o.bits)) : std::to_string(static_cast<long long>(o.bits));
  return value + " (errno " + nelta_test::errno_name(o.error) + ")";
}

std::uint64_t seed_of(const char* name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 0x100000001b3ull;
  return h;
}

// One call's arguments; y_long is nexttoward's direction.
struct arguments {
  double x, y;
  long double y_long;
};

// The special values, alone or in every pair, then the function's draws in
// turn: count arguments, drawn in the default environment.
std::vector<arguments> arguments_for(const function& fn, long count) {
  std::vector<arguments> args;
  args.reserve(static_cast<std::size_t>(count));
  const auto full = [&] { return static_cast<long>(args.size()) >= count; };
  const std::vector<double> specials = special_values();
  for (double x : specials) {
    if (full()) break;
    if (!two_arguments(fn.form)) {
      args.push_back({x, 0, 0});
      continue;
    }
    for (double y : specials) {
      if (full()) break;
      args.push_back({x, y, y});
    }
    // nexttoward to the long doubles next to x, which no double is.
    if (fn.form == shape::toward && std::isfinite(x))
      for (long double y : {std::nextafter(static_cast<long double>(x), HUGE_VALL),
                            std::nextafter(static_cast<long double>(x), -HUGE_VALL)})
        if (!full()) args.push_back({x, 0, y});
  }
  generator g(seed_of(fn.name));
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
  for (std::size_t i = 0; !full(); ++i) {
    const double x = take(fn.draws[i % fn.draws.size()], g);
    const double y = two_arguments(fn.form) ? take(fn.draws[g.next() % fn.draws.size()], g) : 0;
    args.push_back({x, y, fn.form == shape::toward ? direction(x) : y});
  }
  return args;
}

// A floating-point environment the calls are made in.
struct environment {
  const char* rounding;  // the name on the command line
  int direction;         // FE_TONEAREST ...
  bool flushed;          // MXCSR FTZ and DAZ set
  std::string name() const { return std::string(rounding) + (flushed ? "/ftz" : ""); }
};

const environment roundings[] = {
    {"nearest", FE_TONEAREST, false},
    {"upward", FE_UPWARD, false},
    {"downward", FE_DOWNWARD, false},
    {"towardzero", FE_TOWARDZERO, false},
};

#if defined(__SSE2__)
constexpr bool can_flush = true;
constexpr unsigned flush_bits = 0x8040;  // FTZ (bit 15) and DAZ (bit 6)
#else
constexpr bool can_flush = false;
#endif

// Sets an environment for as long as it lives, on this thread, and puts the
// one before back.
class environment_scope {
 public:
  explicit environment_scope(const environment& e) : direction_(std::fegetround()) {
#if defined(__SSE2__)
    csr_ = _mm_getcsr();
    _mm_setcsr((csr_ & ~flush_bits) | (e.flushed ? flush_bits : 0));
#endif
    std::fesetround(e.direction);
  }
  ~environment_scope() {
    std::fesetround(direction_);
#if defined(__SSE2__)
    _mm_setcsr(csr_);
#endif
  }
  environment_scope(const environment_scope&) = delete;
  environment_scope& operator=(const environment_scope&) = delete;

 private:
  int direction_;
#if defined(__SSE2__)
  unsigned csr_;
#endif
};

// The floating-point control state a program sets: the rounding direction
// and MXCSR's control bits (above its six exception flags, which any
// arithmetic may raise).  Loading a library must leave it as it was.
unsigned control_state() {
  unsigned state = static_cast<unsigned>(std::fegetround());
#if defined(__SSE2__)
  state |= (_mm_getcsr() & ~0x3fu) << 16;
#endif
  return state;
}

constexpr std::size_t examples_shown = 5;
constexpr long max_jobs = 256;

// What one stretch of arguments gave in one environment.
struct tally {
  long differing = 0;
  std::vector<std::string> examples;  // the first few, described
};

std::string example(const function& fn, const environment& env, const arguments& a, const outcome& in_a,
                    const outcome& in_b) {
  std::string at = hex(a.x);
  if (fn.form == shape::binary) at += ", " + hex(a.y);
  if (fn.form == shape::toward) at += ", " + hex(a.y_long);
  return "  " + std::string(fn.name) + "(" + at + ") " + env.name() + ": " + describe(in_a, fn.form) + " against " +
         describe(in_b, fn.form);
}

tally compare_stretch(const function& fn, void* const f[2], const environment& env, const arguments* begin,
                      const arguments* end) {
  tally t;
  const environment_scope scope(env);
  for (const arguments* a = begin; a != end; ++a) {
    const outcome in_a = call(fn.form, f[0], a->x, a->y, a->y_long);
    const outcome in_b = call(fn.form, f[1], a->x, a->y, a->y_long);
    if (in_a == in_b) continue;
    ++t.differing;
    if (t.examples.size() < examples_shown) t.examples.push_back(example(fn, env, *a, in_a, in_b));
  }
  return t;
}

// Every environment's calls of one function, in stretches spread over the
// threads; the tallies come back per environment, in argument order.
std::vector<tally> compare_function(const function& fn, void* const f[2], const std::vector<environment>& envs,
                                    const std::vector<arguments>& args, unsigned jobs) {
  constexpr std::size_t stretch = 1 << 16;
  const std::size_t stretches = (args.size() + stretch - 1) / stretch;
  std::vector<tally> parts(envs.size() * stretches);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next++) < parts.size();) {
      const std::size_t first = (i % stretches) * stretch;
      const std::size_t last = std::min(first + stretch, args.size());
      parts[i] = compare_stretch(fn, f, envs[i / stretches], args.data() + first, args.data() + last);
    }
  };
  std::vector<std::thread> threads;
  for (unsigned k = 1; k < jobs; ++k) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  std::vector<tally> per_env(envs.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    tally& t = per_env[i / stretches];
    t.differing += parts[i].differing;
    for (std::string& e : parts[i].examples)
      if (t.examples.size() < examples_shown) t.examples.push_back(std::move(e));
  }
  return per_env;
}

struct library {
  std::string path;
  void* handle;
};

int usage(const std::string& message) {
  std::fprintf(stderr,
               "nelta-compare-builds: %s\n"
               "usage: nelta-compare-builds [--count N] [--rounding nearest,upward,downward,towardzero]\n"
               "                            [--subnormals kept,flushed] [--jobs N] LIBRARY_A LIBRARY_B\n",
               message.c_str());
  return 2;
}

// A comma-separated list's items, or false if one is not among the names.
bool split_names(const std::string& list, const std::vector<std::string>& names, std::vector<std::string>& out) {
  out.clear();
  std::size_t begin = 0;
  for (;;) {
    const std::size_t comma = list.find(',', begin);
    const std::string item = list.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    bool known = false;
    for (const std::string& n : names) known = known || n == item;
    if (!known) return false;
    out.push_back(item);
    if (comma == std::string::npos) return true;
    begin = comma + 1;
  }
}

bool positive_number(const char* text, long& value) {
  char* end;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && errno == 0 && value > 0;
}

bool chosen(const std::vector<std::string>& list, const std::string& name) {
  for (const std::string& n : list)
    if (n == name) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  long count = 1000000, jobs = 1;
  std::vector<std::string> rounding_names = {"nearest", "upward", "downward", "towardzero"};
  std::vector<std::string> subnormal_names = {"kept", "flushed"};
  std::vector<std::string> rounding_list = rounding_names, subnormal_list = subnormal_names;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const bool takes_value = option == "--count" || option == "--jobs" || option == "--rounding" || option == "--subnormals";
    if (takes_value && i + 1 == argc) return usage(option + " needs a value");
    if (option == "--count" || option == "--jobs") {
      long& value = option == "--count" ? count : jobs;
      if (!positive_number(argv[++i], value))
        return usage(option + " needs a positive whole number, not '" + argv[i] + "'");
      if (option == "--jobs" && jobs > max_jobs) return usage("--jobs is at most " + std::to_string(max_jobs));
    } else if (option == "--rounding") {
      if (!split_names(argv[++i], rounding_names, rounding_list))
        return usage(std::string("--rounding takes nearest, upward, downward, towardzero, not '") + argv[i] + "'");
    } else if (option == "--subnormals") {
      if (!split_names(argv[++i], subnormal_names, subnormal_list))
        return usage(std::string("--subnormals takes kept, flushed, not '") + argv[i] + "'");
    } else if (option.size() > 1 && option[0] == '-') {
      return usage("unknown option " + option);
    } else {
      paths.push_back(option);
    }
  }
  if (paths.size() != 2) return usage("two library files are needed");
  if (paths[0] == paths[1]) return usage("the two library files are the same file");
  if (chosen(subnormal_list, "flushed") && !can_flush) {
    if (subnormal_list.size() == 1) return usage("cannot flush subnormals on this target");
    std::fprintf(stderr, "nelta-compare-builds: subnormals are not flushed: this target has no MXCSR\n");
    subnormal_list = {"kept"};
  }
  std::vector<environment> envs;
  for (const char* subnormals : {"kept", "flushed"})
    for (const environment& r : roundings)
      if (chosen(subnormal_list, subnormals) && chosen(rounding_list, r.rounding))
        envs.push_back({r.rounding, r.direction, std::strcmp(subnormals, "flushed") == 0});

  library libs[2];
  for (int k = 0; k < 2; ++k) {
    // RTLD_LOCAL keeps each library's symbols out of the global scope, so
    // that each resolves its own names.
    // A name without a slash is a file here, not one for dlopen to look
    // for in the loader's search path.
    const std::string file = paths[k].find('/') == std::string::npos ? "./" + paths[k] : paths[k];
    const unsigned before = control_state();
    void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
      std::fprintf(stderr, "nelta-compare-builds: cannot load %s: %s\n", paths[k].c_str(), dlerror());
      return 2;
    }
    if (control_state() != before) {
      std::fprintf(stderr,
                   "nelta-compare-builds: loading %s changed the rounding direction or the MXCSR control bits "
                   "(%#x before, %#x after); a library must leave the caller's floating-point environment alone\n",
                   paths[k].c_str(), before, control_state());
      return 2;
    }
    libs[k] = {paths[k], h};
  }

  bool all_same = true;
  std::printf("arguments whose result bits or errno differ, per environment (/ftz: subnormals flushed)\n");
  std::printf("%-11s %9s", "function", "arguments");
  for (const environment& e : envs) std::printf(" %*s", e.flushed ? 14 : 10, e.name().c_str());
  std::printf("\n");
  for (const function& fn : functions()) {
    void* f[2];
    for (int k = 0; k < 2; ++k) {
      f[k] = dlsym(libs[k].handle, fn.symbol);
      if (f[k] == nullptr) {
        std::fprintf(stderr, "nelta-compare-builds: %s does not export %s\n", libs[k].path.c_str(), fn.symbol);
        return 2;
      }
    }
    std::vector<arguments> args;
    try {
      args = arguments_for(fn, count);
    } catch (const std::bad_alloc&) {
      std::fprintf(stderr, "nelta-compare-builds: not enough memory for %ld arguments\n", count);
      return 2;
    }
    const std::vector<tally> tallies = compare_function(fn, f, envs, args, static_cast<unsigned>(jobs));
    std::printf("%-11s %9zu", fn.name, args.size());
    for (std::size_t k = 0; k < envs.size(); ++k)
      std::printf(" %*ld", envs[k].flushed ? 14 : 10, tallies[k].differing);
    std::printf("\n");
    std::size_t shown = 0;
    for (const tally& t : tallies) {
      all_same = all_same && t.differing == 0;
      for (const std::string& e : t.examples)
        if (shown++ < examples_shown) std::printf("%s\n", e.c_str());
    }
  }
  std::printf("%s\n", all_same ? "identical: every result and every errno, in every environment"
                               : "DIFFERENT: the builds disagree (results listed as A against B)");
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "nelta-compare-builds: cannot write the report: %s\n", std::strerror(errno));
    return 2;
  }
  return all_same ? 0 : 1;
}
