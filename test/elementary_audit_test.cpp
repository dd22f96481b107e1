// SPDX-License-Identifier: MIT
// An independent check of the library's own e^x, ln x, ln(1 + x), x^y and
// sin x, with its own oracle: MPFR at 64 bits (53 for the double ln(1 + x))
// with the exponent range of the format and mpfr_subnormalize, so that every
// result is compared bit for bit with the correctly rounded one, errno
// sentinel checked around every call.
//
// Each family draws NELTA_AUDIT_SAMPLES arguments (2000 by default, a few
// seconds in all); the long runs set it to 10^6 or more.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "exp.hpp"
#include "exp_kernel.hpp"
#include "log.hpp"
#include "log_kernel.hpp"
#include "pow.hpp"
#include "sin.hpp"

namespace {

using std::uint64_t;
namespace el = nelta::math::elementary;

long samples() {
  const char* s = std::getenv("NELTA_AUDIT_SAMPLES");
  return s != nullptr ? std::atol(s) : 2000;
}

struct generator {
  uint64_t s;
  uint64_t next() {  // splitmix64
    uint64_t z = (s += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  bool coin() { return (next() & 1) != 0; }
  long double unit() { return static_cast<long double>(next()) * 0x1p-64L; }
};

long double make80(bool negative, int biased, uint64_t significand) {
  unsigned char b[sizeof(long double)] = {};
  std::memcpy(b, &significand, 8);
  const uint16_t se = static_cast<uint16_t>((negative ? 0x8000 : 0) | biased);
  std::memcpy(b + 8, &se, 2);
  long double r;
  std::memcpy(&r, b, sizeof r);
  return r;
}

// A random canonical binary80 in [2^e, 2^(e+1)); below 2^-16382 a
// subnormal of that magnitude.
long double with_exponent(generator& g, bool negative, int e) {
  const uint64_t s = g.next() | (uint64_t{1} << 63);
  if (e >= -16382) return make80(negative, e + 16383, s);
  const int shift = -16382 - e;
  return make80(negative, 0, shift >= 64 ? 1 : s >> shift);
}

long double step(long double x, long k) {
  for (; k > 0; --k) x = nextafterl(x, HUGE_VALL);
  for (; k < 0; ++k) x = nextafterl(x, -HUGE_VALL);
  return x;
}

std::string bits(long double x) {
  char b[64];
  std::snprintf(b, sizeof b, "%La", x);
  return b;
}

bool same(long double a, long double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, 10) == 0;
}
bool same(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// MPFR's value rounded into a format of `precision` bits whose subnormals
// end at 2^(emin - 1) and whose largest value is below 2^emax.
class format_scope {
 public:
  format_scope(long emin, long emax) : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
  }
  ~format_scope() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }

 private:
  mpfr_exp_t emin_, emax_;
};

using mpfr_unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The two formats: precision, exponent range in MPFR's terms, conversions.
template <class T>
struct format_of;
template <>
struct format_of<long double> {
  static constexpr int precision = 64;
  static constexpr long emin = -16444, emax = 16384;
  static void set(mpfr_ptr a, long double x) { mpfr_set_ld(a, x, MPFR_RNDN); }
  static long double get(mpfr_srcptr a) { return mpfr_get_ld(a, MPFR_RNDN); }
};
template <>
struct format_of<double> {
  static constexpr int precision = 53;
  static constexpr long emin = -1073, emax = 1024;
  static void set(mpfr_ptr a, double x) { mpfr_set_d(a, x, MPFR_RNDN); }
  static double get(mpfr_srcptr a) { return mpfr_get_d(a, MPFR_RNDN); }
};

// f(x) correctly rounded to T, subnormals, overflow and underflow included.
template <class T>
T oracle(mpfr_unary f, T x) {
  using format = format_of<T>;
  const format_scope range(format::emin, format::emax);
  mpfr_t a, r;
  mpfr_init2(a, format::precision);
  mpfr_init2(r, format::precision);
  format::set(a, x);
  const int t = mpfr_check_range(r, f(r, a, MPFR_RNDN), MPFR_RNDN);
  mpfr_subnormalize(r, t, MPFR_RNDN);
  const T v = format::get(r);
  mpfr_clears(a, r, nullptr);
  return v;
}
long double oracle80(mpfr_unary f, long double x) { return oracle<long double>(f, x); }

long double oracle_pow80(long double x, long double y) {
  const format_scope binary80(-16444, 16384);
  mpfr_t a, b, r;
  mpfr_init2(a, 64);
  mpfr_init2(b, 64);
  mpfr_init2(r, 64);
  mpfr_set_ld(a, x, MPFR_RNDN);
  mpfr_set_ld(b, y, MPFR_RNDN);
  const int t = mpfr_check_range(r, mpfr_pow(r, a, b, MPFR_RNDN), MPFR_RNDN);
  mpfr_subnormalize(r, t, MPFR_RNDN);
  const long double v = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clears(a, b, r, nullptr);
  return v;
}

// |got - x^y| in units of the binary80 ulp at x^y, MPFR at 320 bits; a zero
// or infinite x^y counts only when got is it.
double pow_ulps(long double got, long double x, long double y) {
  mpfr_t a, b, r, d;
  mpfr_inits2(320, a, b, r, d, nullptr);
  mpfr_set_ld(a, x, MPFR_RNDN);
  mpfr_set_ld(b, y, MPFR_RNDN);
  mpfr_pow(r, a, b, MPFR_RNDN);
  double u = 0;
  if (mpfr_zero_p(r) || !mpfr_number_p(r)) {
    u = same(got, static_cast<long double>(mpfr_get_ld(r, MPFR_RNDN))) ? 0 : 1e9;
  } else {
    mpfr_set_ld(d, got, MPFR_RNDN);
    mpfr_sub(d, d, r, MPFR_RNDN);
    long e = mpfr_get_exp(r) - 64;
    if (e < -16445) e = -16445;
    mpfr_mul_2si(d, d, -e, MPFR_RNDN);
    u = std::fabs(mpfr_get_d(d, MPFR_RNDN));
  }
  mpfr_clears(a, b, r, d, nullptr);
  return u;
}

// Counts the mismatches of one family and shows the first few.
class family {
 public:
  explicit family(const char* name) : name_(name) {}
  ~family() {
    EXPECT_EQ(wrong_, 0) << name_ << ": " << wrong_ << " of " << count_ << " results wrong";
    EXPECT_EQ(errno_changed_, 0) << name_ << ": errno written " << errno_changed_ << " times";
  }
  // Sets the sentinel before the call.
  static void arm() { errno = 12345; }
  void check(bool ok, const std::string& what) {
    ++count_;
    if (errno != 12345) ++errno_changed_;
    if (!ok && wrong_++ < 10) ADD_FAILURE() << name_ << ": " << what;
  }

 private:
  const char* name_;
  long count_ = 0, wrong_ = 0, errno_changed_ = 0;
};

using unary = std::function<long double(long double)>;

void check_unary(const char* name, const unary& f, mpfr_unary oracle, long n,
                 const std::function<long double(long)>& argument) {
  family fam(name);
  for (long i = 0; i < n; ++i) {
    const long double x = argument(i);
    family::arm();
    const long double got = f(x);
    fam.check(same(got, oracle80(oracle, x)),
              bits(x) + " gives " + bits(got) + ", MPFR " + bits(oracle80(oracle, x)));
  }
}

// Every argument within `spread` ulps of each centre.
void check_around(const char* name, const unary& f, mpfr_unary oracle, const std::vector<long double>& centres,
                  long spread) {
  const long per = 2 * spread + 1;
  check_unary(name, f, oracle, static_cast<long>(centres.size()) * per,
              [&](long i) { return step(centres[static_cast<size_t>(i / per)], i % per - spread); });
}

long double ln_of(long double v, long scale = 0) {  // ln(v * 2^scale) to binary80
  mpfr_t a;
  mpfr_init2(a, 64);
  mpfr_set_ld(a, v, MPFR_RNDN);
  mpfr_mul_2si(a, a, scale, MPFR_RNDN);
  mpfr_log(a, a, MPFR_RNDN);
  const long double r = mpfr_get_ld(a, MPFR_RNDN);
  mpfr_clear(a);
  return r;
}

long double multiple_of_ln2(long k, unsigned scale) {  // k ln2 / 2^scale to binary80
  mpfr_t a;
  mpfr_init2(a, 128);
  mpfr_const_log2(a, MPFR_RNDN);
  mpfr_mul_si(a, a, k, MPFR_RNDN);
  mpfr_div_2ui(a, a, scale, MPFR_RNDN);
  const long double r = mpfr_get_ld(a, MPFR_RNDN);
  mpfr_clear(a);
  return r;
}

// A function's checks on each fast path, the double-double one where the
// CPU has FMA.
class OnEachPath : public ::testing::TestWithParam<el::fast_path> {
 protected:
  void SetUp() override {
    if (GetParam() == el::fast_path::double_double && !nelta::math::tools::cpu.fma)
      GTEST_SKIP() << "this CPU has no FMA: no double-double path";
  }
};
std::string path_test_name(const ::testing::TestParamInfo<el::fast_path>& info) {
  return info.param == el::fast_path::integer ? "integer" : "double_double";
}
const auto each_path = ::testing::Values(el::fast_path::integer, el::fast_path::double_double);

// e^x on each fast path.
class ElementaryAuditExp : public OnEachPath {
 protected:
  unary call_exp = [](long double x) { return el::exp_on(GetParam(), x); };
};
INSTANTIATE_TEST_SUITE_P(Paths, ElementaryAuditExp, each_path, path_test_name);

TEST_P(ElementaryAuditExp, EveryRange) {
  const long n = samples();
  generator g{0x1234};
  check_unary("exp random bits", call_exp, mpfr_exp, n,
              [&](long) { return with_exponent(g, g.coin(), g.below(32767) - 16383 - 63); });
  check_unary("exp exponent -80..13", call_exp, mpfr_exp, n,
              [&](long) { return with_exponent(g, g.coin(), g.below(94) - 80); });
  check_unary("exp subnormal results", call_exp, mpfr_exp, n,
              [&](long) { return -11355.2L - g.unit() * 44.4L; });
  check_unary("exp subnormal x", call_exp, mpfr_exp, n / 10,
              [&](long) { return make80(g.coin(), 0, g.next() >> g.below(64)); });
  // The cuts of the code and of the format: overflow, the start of the
  // subnormals, the last results that round to the smallest subnormal, the
  // 2^-66 below which 1 is returned, the 2^-49 below which t is truncated.
  check_around("exp cuts", call_exp, mpfr_exp,
               {ln_of(LDBL_MAX), ln_of(LDBL_MIN), ln_of(1.0L, -16445), ln_of(1.0L, -16446), ln_of(1.5L, -16446),
                0x1p-66L, -0x1p-66L, 0x1p-65L, -0x1p-65L, 0x1p-49L, -0x1p-49L, 11357.0L, -11400.0L},
               300);
  // The table index boundaries k ln2/2^17, near 0 and up to the range's ends.
  std::vector<long double> boundaries;
  for (int i = 0; i < 40; ++i)
    boundaries.push_back(multiple_of_ln2(static_cast<long>(g.next() % 3000000000u) - 1500000000, 17));
  check_around("exp k ln2/2^17", call_exp, mpfr_exp, boundaries, 50);
  // Where the double-double path's k goes from 0 to +-1 and from +-1 to +-2.
  check_around("exp (k + 1/2) ln2/2^14", call_exp, mpfr_exp,
               {multiple_of_ln2(1, 15), multiple_of_ln2(-1, 15), multiple_of_ln2(3, 15), multiple_of_ln2(-3, 15)},
               300);
  const long double specials[] = {0.0L, -0.0L, HUGE_VALL, -HUGE_VALL, NAN, LDBL_MAX, -LDBL_MAX, 1.0L, -1.0L};
  check_unary("exp special values", call_exp, mpfr_exp, 9, [&](long i) { return specials[i]; });
}

// The published worst cases of e^x, and their negatives.
TEST_P(ElementaryAuditExp, PublishedWorstCases) {
  std::vector<long double> cases;
  FILE* f = std::fopen(NELTA_TEST_DATA_DIR "/expl_nearest.wc", "r");
  ASSERT_NE(f, nullptr);
  char line[256];
  while (std::fgets(line, sizeof line, f))
    if (line[0] == '0' || line[0] == '-') cases.push_back(std::strtold(line, nullptr));
  std::fclose(f);
  ASSERT_FALSE(cases.empty());
  check_unary("exp worst cases", call_exp, mpfr_exp, static_cast<long>(cases.size()),
              [&](long i) { return cases[static_cast<size_t>(i)]; });
  check_unary("exp negated worst cases", call_exp, mpfr_exp, static_cast<long>(cases.size()),
              [&](long i) { return -cases[static_cast<size_t>(i)]; });
}

void check_logarithm(bool one_plus, el::fast_path path) {
  const long n = samples();
  generator g{one_plus ? 0x3456u : 0x2345u};
  const unary f = [=](long double x) { return one_plus ? el::log1p_on(path, x) : el::log_on(path, x); };
  const mpfr_unary oracle = one_plus ? mpfr_log1p : mpfr_log;
  check_unary("log random bits", f, oracle, n,
              [&](long) { return with_exponent(g, false, g.below(32767) - 16383 - 63); });
  check_unary("log exponent -80..80", f, oracle, n,
              [&](long) { return with_exponent(g, one_plus && g.coin(), g.below(161) - 80); });
  // x near 1 (ln x) and near 0 (ln(1 + x)) at every distance.
  check_unary("log near the zero of the result", f, oracle, n, [&](long) {
    const int k = g.below(71);
    const long double d = std::ldexp(g.unit(), -k);
    return (one_plus ? 0.0L : 1.0L) + (g.coin() ? d : -d);
  });
  check_unary("log subnormal x", f, oracle, n / 10,
              [&](long) { return make80(one_plus && g.coin(), 0, g.next() >> g.below(64)); });
  std::vector<long double> powers;
  for (int e = -16445; e <= 16383; e += 1 + g.below(50)) powers.push_back(std::ldexp(1.0L, e));
  check_around("log powers of two", f, oracle, powers, 2);
  // The stage-1 bins (centres 1 + (i + 1/2)/256, the fold at i = 107), the
  // stage-2 bins, the 2^-17 cut of ln(1 + x) and the ends of the range.
  std::vector<long double> edges = {LDBL_MAX, LDBL_MIN, 0x1p-16445L, 0x1p-17L, -0x1p-17L, 0x1p-64L, -0x1p-64L,
                                    0x1p-63L, -0x1p-63L, 0x1p-65L, -0x1p-65L, 0x1p255L, 0x1p254L, 1.0L, 0.5L};
  for (int i = 0; i <= 256; i += 1 + g.below(8)) {
    const long double t = 1.0L + (i + 0.5L) / 256.0L;
    edges.push_back(one_plus ? t - 1 : t);
    edges.push_back(one_plus ? t / 2 - 1 : t / 2);
  }
  edges.push_back(one_plus ? 107.5L / 256 : 1.0L + 107.5L / 256);
  for (int j = -128; j <= 128; j += 1 + g.below(8)) edges.push_back((one_plus ? 0.0L : 1.0L) + (j + 0.5L) / 65536);
  check_around("log bins and cuts", f, oracle, edges, 30);
  if (one_plus) {
    check_unary("log1p near -1", f, oracle, 1000, [&](long i) { return step(-1.0L, i + 1); });
    check_unary("log1p in (-1, 0)", f, oracle, n, [&](long) { return with_exponent(g, true, -1 - g.below(80)); });
  }
  const long double specials[] = {0.0L, -0.0L, HUGE_VALL, -HUGE_VALL, NAN, -1.0L, -2.0L, 1.0L, -LDBL_MIN};
  check_unary("log special values", f, oracle, 9, [&](long i) { return specials[i]; });
}

// ln x and ln(1 + x) on each fast path.
class ElementaryAuditLog : public OnEachPath {};
INSTANTIATE_TEST_SUITE_P(Paths, ElementaryAuditLog, each_path, path_test_name);

TEST_P(ElementaryAuditLog, LogEveryRange) { check_logarithm(false, GetParam()); }
TEST_P(ElementaryAuditLog, Log1pEveryRange) { check_logarithm(true, GetParam()); }

// The fast paths this CPU and environment can take: the integer one, and
// the double-double one where the CPU has FMA.
std::vector<el::fast_path> fast_paths() {
  if (el::which_fast_path() == el::fast_path::double_double) return {el::fast_path::integer, el::fast_path::double_double};
  return {el::fast_path::integer};
}
const char* path_name(el::fast_path path) { return path == el::fast_path::integer ? "integer" : "FMA"; }

class Log1pDoubleOnPath : public ::testing::TestWithParam<el::fast_path> {};

TEST_P(Log1pDoubleOnPath, EveryRange) {
  const long n = samples();
  generator g{0x4567};
  auto check = [&](const char* name, long count, const std::function<double(long)>& argument) {
    const std::string path_family = std::string(name) + ", " + path_name(GetParam()) + " path";
    family fam(path_family.c_str());
    for (long i = 0; i < count; ++i) {
      const double x = argument(i);
      family::arm();
      const double got = el::log1p_on(GetParam(), x);
      const double want = oracle<double>(mpfr_log1p, x);
      char what[128];
      std::snprintf(what, sizeof what, "%a gives %a, MPFR %a", x, got, want);
      fam.check(same(got, want), what);
    }
  };
  check("log1p double random bits", n, [&](long) {
    for (;;) {
      const uint64_t u = g.next();
      double d;
      std::memcpy(&d, &u, sizeof d);
      if (d > -1) return d;
    }
  });
  check("log1p double, |x| = 2^-k u", n, [&](long) {
    const double d = std::ldexp(static_cast<double>(g.unit()), -g.below(61));
    return g.coin() ? d : -d;
  });
  check("log1p double tiny and subnormal", n, [&](long) {
    const double d = std::ldexp(1.0 + static_cast<double>(g.unit()), -20 - g.below(1055));
    return g.coin() ? d : -d;
  });
  std::vector<double> around = {0x1p-17, -0x1p-17, 0x1p-26, -0x1p-27, 0x1p-53, -0x1p-53, DBL_MAX, DBL_MIN,
                                0x1p-1074, -0.5, 107.5 / 256};
  std::vector<double> arguments;
  for (double c : around) {
    double x = c;
    for (int k = 0; k < 100; ++k) x = std::nextafter(x, -HUGE_VAL);
    for (int k = 0; k <= 200; ++k, x = std::nextafter(x, HUGE_VAL)) arguments.push_back(x);
  }
  for (double x = -1.0, k = 0; k < 200; ++k) arguments.push_back(x = std::nextafter(x, 0.0));
  const double specials[] = {0.0, -0.0, HUGE_VAL, -HUGE_VAL, NAN, -1.0, -2.0};
  for (double s : specials) arguments.push_back(s);
  check("log1p double cuts and special values", static_cast<long>(arguments.size()),
        [&](long i) { return arguments[static_cast<size_t>(i)]; });
}
INSTANTIATE_TEST_SUITE_P(ElementaryAudit, Log1pDoubleOnPath, ::testing::ValuesIn(fast_paths()),
                         [](const ::testing::TestParamInfo<el::fast_path>& info) {
                           return std::string(path_name(info.param)) + "Path";
                         });

// x^y's checks run on each fast path this CPU has, and say which failed.
std::string pow_path_name(el::fast_path path) { return std::string(path_name(path)) + " path: "; }

void check_pow(const char* name, long n, const std::function<void(long double*, long double*)>& arguments) {
  family fam(name);
  for (long i = 0; i < n; ++i) {
    long double x, y;
    arguments(&x, &y);
    const long double want = oracle_pow80(x, y);
    for (el::fast_path path : fast_paths()) {
      family::arm();
      const long double got = el::pow_on(path, x, y);
      fam.check(same(got, want),
                pow_path_name(path) + "pow(" + bits(x) + ", " + bits(y) + ") = " + bits(got) + ", MPFR " + bits(want));
    }
  }
}

TEST(ElementaryAudit, PowCorrectlyRounded) {
  const long n = samples();
  generator g{0x5678};
  auto y_below_2_14 = [&]() { return with_exponent(g, g.coin(), g.below(93) - 80); };
  check_pow("pow random x", n, [&](long double* x, long double* y) {
    *x = with_exponent(g, false, g.below(32767) - 16383 - 63);
    *y = y_below_2_14();
  });
  check_pow("pow x in [2^-64, 2^65)", n, [&](long double* x, long double* y) {
    *x = with_exponent(g, false, g.below(129) - 64);
    *y = y_below_2_14();
  });
  check_pow("pow results near overflow, underflow and the subnormals", n, [&](long double* x, long double* y) {
    *x = with_exponent(g, false, g.below(40) - 20);
    if (*x == 1) *x = 3;
    const long double targets[] = {16384, -16382, -16445, -16446, -16420};
    *y = (targets[g.below(5)] + (g.unit() - 0.5L) * 0x1p-10L) / std::log2(*x);
    if (std::fabs(*y) > 16384) *y = std::copysign(16384.0L, *y);
  });
  check_pow("pow x near 1, large y", n, [&](long double* x, long double* y) {
    *x = g.coin() ? step(1.0L, (g.coin() ? 1 : -1) * static_cast<long>(g.next() % (1u << g.below(20))))
                  : 1.0L + std::ldexp(g.unit() - 0.5L, -1 - g.below(64));
    *y = with_exponent(g, g.coin(), 4 + g.below(10));
  });
  check_pow("pow y near +-2^14", n, [&](long double* x, long double* y) {
    *x = with_exponent(g, false, g.below(5) - 2);
    *y = step(g.coin() ? 16384.0L : -16384.0L, g.below(2001) - 1000);
  });
  // Exact results and midpoints: odd * 2^k to small integer powers, of
  // either sign, and 2^(2^k j) d^(2^k) to the powers n / 2^k.
  check_pow("pow exact integer powers", n, [&](long double* x, long double* y) {
    const int power = 1 + g.below(45);
    const int width = 1 + g.below(65 / power + 1);
    const uint64_t odd = (g.next() >> (64 - width)) | 1;
    const int scale = g.coin() ? g.below(400) - 200 : (g.coin() ? -16445 : 16383) / power - g.below(3);
    *x = std::ldexp(static_cast<long double>(odd), scale - width + 1);
    if (g.below(4) == 0) *x = -*x;
    *y = power;
  });
  check_pow("pow exact roots", n, [&](long double* x, long double* y) {
    const int k = 1 + g.below(5);
    const uint64_t d = (g.next() >> (64 - 1 - g.below(64 >> k))) | 1;
    long double v = static_cast<long double>(d);
    for (int i = 0; i < k; ++i) v *= v;  // exact: below 2^64
    *x = std::ldexp(v, (g.below(200) - 100) * (1 << k));
    const int numerator = 2 * g.below(30) + 1;
    *y = std::ldexp(static_cast<long double>(g.below(8) == 0 ? -numerator : numerator), -k);
  });
  check_pow("pow y = 1/2, 3/2, 1/4, -1/2", n, [&](long double* x, long double* y) {
    const long double ys[] = {0.5L, 1.5L, 0.25L, -0.5L, 0.75L, 2.5L, 1.25L};
    *y = ys[g.below(7)];
    const uint64_t d = (g.next() >> (32 + g.below(32))) | 1;
    long double v = static_cast<long double>(d) * static_cast<long double>(d);
    if (*y == 0.25L || *y == 0.75L || *y == 1.25L) v *= v;
    if (g.coin()) v = step(v, g.below(5) - 2);
    *x = std::ldexp(v, (g.below(200) - 100) * 4);
  });
  check_pow("pow x = 2^k, any y", n, [&](long double* x, long double* y) {
    *x = std::ldexp(1.0L, g.below(32000) - 16000);
    *y = y_below_2_14();
    if (g.coin()) *y = std::ldexp(std::round(std::ldexp(*y, 10)), -10);
  });
}

struct pow_row {
  long double x, y, expected;
};

template <size_t N>
void check_pow_rows(const char* name, const pow_row (&rows)[N]) {
  family fam(name);
  for (const pow_row& r : rows) {
    for (el::fast_path path : fast_paths()) {
      family::arm();
      const long double got = el::pow_on(path, r.x, r.y);
      fam.check(same(got, r.expected), pow_path_name(path) + "pow(" + bits(r.x) + ", " + bits(r.y) + ") = " + bits(got) +
                                           ", expected " + bits(r.expected));
    }
  }
}

// Exact results and midpoints where rounding is hardest: the subnormal range,
// the last binade, overflow.  Expected values from exact integer arithmetic.
TEST(ElementaryAudit, PowExactResultsAtTheEdges) {
  const pow_row rows[] = {
      {0x3p-8223L, 2, 0x1p-16443L},  // 4.5 * 2^-16445: a midpoint, to even
      {0x3p-5482L, 3, 0x7p-16444L},  // 13.5 * 2^-16445, to even
      {0x1p-2L, 8223, 0.0L},         // 2^-16446, half the smallest subnormal
      {-0x1p-2L, 8223, -0.0L},
      {0x1p-5L, 3289, 0x1p-16445L},  // the smallest subnormal
      {0x1p-8223L, 2, 0.0L},
      {0x16a09e667p+8159L, 2, 0x1fffffffd4e9b3d7p+16322L},  // a 65-bit midpoint in the last binade
      {0x16a09e667p+8160L, 2, HUGE_VALL},
      {-0x16a09e667p+8160L, 3, -HUGE_VALL},
      {0x2d413dL, 3, 0x5a827acc0622f469p+2L},             // a 65-bit cube, a midpoint
      {0x80000120889L, 1.5L, 0x5a827acc0622f469p+2L},     // the same as (b^2)^(3/2)
      {0xc1f8710b500f1L, 1.25L, 0x5a7c515bf2fcc6cbp+2L},  // (d^4)^(5/4), a midpoint
      {0x1p-16445L, -1, HUGE_VALL},
  };
  check_pow_rows("pow exact edges", rows);
}

// C99 Annex F.9.4.4, row by row, with the sign of every zero and infinity.
TEST(ElementaryAudit, PowAnnexF) {
  const long double inf = HUGE_VALL, nan = NAN;
  const pow_row rows[] = {
      {0.0L, -3, inf},
      {-0.0L, -3, -inf},
      {0.0L, -2, inf},
      {-0.0L, -2, inf},
      {-0.0L, -0.5L, inf},
      {0.0L, -inf, inf},
      {-0.0L, -inf, inf},
      {0.0L, 3, 0.0L},
      {-0.0L, 3, -0.0L},
      {-0.0L, 2, 0.0L},
      {-0.0L, 0.5L, 0.0L},
      {-1.0L, inf, 1},
      {-1.0L, -inf, 1},
      {1.0L, nan, 1},
      {1.0L, -inf, 1},
      {nan, 0.0L, 1},
      {nan, -0.0L, 1},
      {-inf, -0.0L, 1},
      {-2.0L, 0.5L, nan},
      {-2.0L, 2.5L, nan},
      {0.5L, -inf, inf},
      {-0.5L, -inf, inf},
      {2.0L, -inf, 0.0L},
      {-2.0L, -inf, 0.0L},
      {0.5L, inf, 0.0L},
      {-0.5L, inf, 0.0L},
      {2.0L, inf, inf},
      {-2.0L, inf, inf},
      {-inf, -3, -0.0L},
      {-inf, -2, 0.0L},
      {-inf, -0.5L, 0.0L},
      {-inf, 3, -inf},
      {-inf, 2, inf},
      {-inf, 0.5L, inf},
      {inf, -1, 0.0L},
      {inf, 0.5L, inf},
      {-1.0L, 0x1p64L, 1},
      {-1.0L, 0x1p63L + 1, -1},
      {-2.0L, 0x1p64L, inf},
      {-2.0L, -0x1p64L, 0.0L},
      {-0.5L, 0x1p63L + 1, -0.0L},
      {nan, 1, nan},
      {-1.0L, nan, nan},
  };
  check_pow_rows("pow Annex F", rows);
}

// Outside the correctly rounded domain of x^y: within one ulp.
TEST(ElementaryAudit, PowWithinOneUlpBeyond) {
  generator g{0x789a};
  family fam("pow beyond 2^14");
  for (long i = 0; i < samples(); ++i) {
    long double x = g.coin() ? with_exponent(g, g.coin(), g.below(200) - 100) : step(1.0L, g.below(2001) - 1000);
    long double y = with_exponent(g, g.coin(), 14 + g.below(50));
    if (x < 0) y = std::round(y);
    for (el::fast_path path : fast_paths()) {
      family::arm();
      const long double got = el::pow_on(path, x, y);
      const double u = same(got, oracle_pow80(x, y)) ? 0 : pow_ulps(std::fabs(got), std::fabs(x), y);
      fam.check(u < 1, pow_path_name(path) + "pow(" + bits(x) + ", " + bits(y) + ") = " + bits(got) + ": " +
                           std::to_string(u) + " ulp");
    }
  }
}

// pi/2 rounded to nearest (above it), the end of sin's direct range, and the
// two binary80 arguments nearest to a multiple of pi/2: x * 2/pi within
// 2^-76.19 of an odd integer, and twice that x.
constexpr long double half_pi = 0xc.90fdaa22168c235p-3L;
constexpr long double nearest_to_multiples[] = {0xf.28ab66522546ee1p+10591L, 0xf.28ab66522546ee1p+10592L};

// Arguments of sin of six kinds: 0 in [0, pi/2]; beyond, 1 below 2^64, 2 of
// any exponent, 3 next to the nearest multiples of pi/2, 4 just above pi/2,
// 5 next to multiples of pi (tiny results).
long double sin_argument(generator& g, int kind) {
  switch (kind) {
    case 0:
      return g.unit() * half_pi;
    case 1:
      return with_exponent(g, false, 1 + g.below(63));
    case 2:
      return with_exponent(g, false, 1 + g.below(16383));
    case 3:
      return step(nearest_to_multiples[g.below(2)], g.below(9) - 4);
    case 4:
      return step(half_pi, 1 + g.below(1000));
    default: {
      mpfr_t a;
      mpfr_init2(a, 256);
      mpfr_const_pi(a, MPFR_RNDN);
      mpfr_mul_ui(a, a, 1 + g.next() % 100000000, MPFR_RNDN);
      const long double x = step(mpfr_get_ld(a, MPFR_RNDN), g.below(5) - 2);
      mpfr_clear(a);
      return x;
    }
  }
}

// sin x on each fast path.
class ElementaryAuditSin : public OnEachPath {
 protected:
  unary call_sin = [](long double x) { return el::sin_on(GetParam(), x); };
};
INSTANTIATE_TEST_SUITE_P(Paths, ElementaryAuditSin, each_path, path_test_name);

TEST_P(ElementaryAuditSin, UpToHalfPi) {
  const long n = samples();
  generator g{0x6789};
  check_unary("sin uniform [0, pi/2]", call_sin, mpfr_sin, n, [&](long) { return g.unit() * half_pi; });
  check_unary("sin random bits below pi/2", call_sin, mpfr_sin, n, [&](long) {
    const long double x = with_exponent(g, g.coin(), -g.below(16446 + 63));
    return std::fabs(x) > half_pi ? x / 2 : x;
  });
  // The cuts of both paths: the integer one's small path and its k/64 bins,
  // the double-double one's k/128 bins and its 2^-64, and the format's.
  std::vector<long double> cuts = {0x1p-6L, 0x1p-7L, 0x1p-32L, 0x1p-33L, 0x1p-64L, 0x1p-65L, 0x1p-16382L, 1.0L};
  for (int k = 1; k <= 100; k += 1 + g.below(4)) cuts.push_back((k + 0.5L) / 64), cuts.push_back(k / 64.0L);
  for (int k = 1; k <= 201; k += 1 + g.below(8)) cuts.push_back((k + 0.5L) / 128), cuts.push_back(k / 128.0L);
  check_around("sin cuts and bins", call_sin, mpfr_sin, cuts, 30);
  check_unary("sin just below pi/2", call_sin, mpfr_sin, 2000, [&](long i) { return step(half_pi, -i); });
  check_unary("sin subnormal x", call_sin, mpfr_sin, n / 10,
              [&](long) { return make80(g.coin(), 0, g.next() >> g.below(64)); });
  const long double specials[] = {0.0L, -0.0L, HUGE_VALL, -HUGE_VALL, NAN};
  check_unary("sin special values", call_sin, mpfr_sin, 5, [&](long i) { return specials[i]; });
}

// Beyond pi/2 the source claims correct rounding too: random exponents up to
// the largest, just above pi/2, next to multiples of pi and to the two
// nearest multiples of pi/2; and sin(-x) = -sin(x).
TEST_P(ElementaryAuditSin, BeyondHalfPi) {
  generator g{0x89ab};
  family fam("sin beyond pi/2");
  for (long i = 0; i < samples(); ++i) {
    const long double x = sin_argument(g, 1 + i % 5);
    family::arm();
    const long double got = call_sin(x), negated = call_sin(-x);
    const long double want = oracle80(mpfr_sin, x);
    fam.check(same(got, want) && same(negated, -got),
              "sin(" + bits(x) + ") = " + bits(got) + ", MPFR " + bits(want) + ", sin(-x) = " + bits(negated));
  }
}

// Each approximation keeps the bound it hands to the rounding test: |m -
// exact| <= err in units of m's last bit, exact from MPFR at 700 bits.  A
// bound too small by a few units passes every rounding check but the rare
// hard case; here it fails on random arguments.

void set_mantissa(mpfr_ptr v, el::u128 m) {
  mpfr_set_ui(v, static_cast<unsigned long>(m >> 64), MPFR_RNDN);
  mpfr_mul_2ui(v, v, 64, MPFR_RNDN);
  mpfr_add_ui(v, v, static_cast<unsigned long>(static_cast<uint64_t>(m)), MPFR_RNDN);
}
void set_mantissa(mpfr_ptr v, const el::u256& m) {
  mpfr_set_ui(v, 0, MPFR_RNDN);
  for (int i = 3; i >= 0; --i) {
    mpfr_mul_2ui(v, v, 64, MPFR_RNDN);
    mpfr_add_ui(v, v, static_cast<unsigned long>(m.limb[i]), MPFR_RNDN);
  }
}

// |(-1)^negative * mantissa * 2^(exponent - W + 1) - exact| / (err units);
// exact set by compute(exact).
template <class M>
double share_of_bound(const el::approximation<M>& a, const std::function<void(mpfr_ptr)>& compute) {
  constexpr int width = el::mantissa_traits<M>::width;
  mpfr_t exact, v, bound;
  mpfr_inits2(700, exact, v, bound, nullptr);
  compute(exact);
  mpfr_mul_2si(exact, exact, width - 1 - a.exponent, MPFR_RNDN);
  set_mantissa(v, a.mantissa);
  if (a.negative) mpfr_neg(v, v, MPFR_RNDN);
  mpfr_sub(v, v, exact, MPFR_RNDN);
  set_mantissa(bound, a.err);
  mpfr_div(v, v, bound, MPFR_RNDN);
  const double share = std::fabs(mpfr_get_d(v, MPFR_RNDN));
  mpfr_clears(exact, v, bound, nullptr);
  return share;
}

// |hi + lo - ln(1 + x)| / |err| for rung 1's estimate of the double ln(1 + x).
double share_of_bound(const el::log1p_double_estimate& f, double x) {
  mpfr_t exact, v;
  mpfr_inits2(700, exact, v, nullptr);
  mpfr_set_d(exact, x, MPFR_RNDN);
  mpfr_log1p(exact, exact, MPFR_RNDN);
  mpfr_set_d(v, f.hi, MPFR_RNDN);
  mpfr_add_d(v, v, f.lo, MPFR_RNDN);  // exact at 700 bits
  mpfr_sub(v, v, exact, MPFR_RNDN);
  const double share = std::fabs(mpfr_get_d(v, MPFR_RNDN) / f.err);
  mpfr_clears(exact, v, nullptr);
  return share;
}

class bound_family {
 public:
  explicit bound_family(const char* name) : name_(name) {}
  ~bound_family() {
    std::printf("%-28s largest error %.4f of its bound (at %s)\n", name_, worst_, bits(at_).c_str());
    EXPECT_LE(worst_, 1.0) << name_ << ": error " << worst_ << " of the bound at " << bits(at_);
  }
  void add(double share, long double x) {
    if (share > worst_) worst_ = share, at_ = x;
  }

 private:
  const char* name_;
  double worst_ = 0;
  long double at_ = 0;
};

TEST(ElementaryAudit, ApproximationsWithinTheirBounds) {
  const long n = samples();
  generator g{0xb0d};
  bound_family exp_fast("exp fast"), exp_fast_fma("exp fast, FMA"), exp_accurate("exp accurate"), log_fast("log fast"),
      log_accurate("log accurate"), log1p_fast("log1p fast"), log1p_accurate("log1p accurate"),
      log1p_double("log1p double, shorter path"), log1p_double_rung1("log1p double, rung 1"),
      log1p_double_fma("log1p double, rung 1 by FMA"), sin_fast("sin fast"), sin_fast_fma("sin fast, FMA"),
      sin_accurate("sin accurate"),
      pow_fast("pow fast"), pow_fast_fma("pow fast, double-double"), pow_accurate("pow accurate"),
      log_fast_fma("log fast, FMA"), log1p_fast_fma("log1p fast, FMA");
  for (long i = 0; i < n; ++i) {
    // e^x for 2^-66 <= |x| < 11356.
    long double x = with_exponent(g, g.coin(), g.below(80) - 66);
    if (std::fabs(x) < 11356) {
      const auto exact = [&](mpfr_ptr r) {
        mpfr_set_ld(r, x, MPFR_RNDN);
        mpfr_exp(r, r, MPFR_RNDN);
      };
      exp_fast.add(share_of_bound(el::exp_fast(el::decode(x)), exact), x);
      if (nelta::math::tools::cpu.fma) exp_fast_fma.add(share_of_bound(el::exp_fast_fma(el::decode(x)), exact), x);
      exp_accurate.add(share_of_bound(el::exp_accurate(el::decode(x)), exact), x);
    }
    // ln x, over the range and near 1.
    x = g.coin() ? with_exponent(g, false, g.below(32000) - 16000) : 1 + std::ldexp(g.unit() - 0.5L, -g.below(64));
    if (x != 1) {
      const auto exact = [&](mpfr_ptr r) {
        mpfr_set_ld(r, x, MPFR_RNDN);
        mpfr_log(r, r, MPFR_RNDN);
      };
      log_fast.add(share_of_bound(el::log_fast(el::decode(x)), exact), x);
      if (nelta::math::tools::cpu.fma) log_fast_fma.add(share_of_bound(el::log_fast_fma(el::decode(x)), exact), x);
      log_accurate.add(share_of_bound(el::log_accurate(el::decode(x)), exact), x);
    }
    // ln(1 + x), the series, the kernel, huge x.
    x = with_exponent(g, g.coin(), g.below(3) == 0 ? g.below(16000) : -g.below(100));
    if (x > -1) {
      const auto exact = [&](mpfr_ptr r) {
        mpfr_set_ld(r, x, MPFR_RNDN);
        mpfr_log1p(r, r, MPFR_RNDN);
      };
      log1p_fast.add(share_of_bound(el::log1p_fast(el::decode(x)), exact), x);
      if (nelta::math::tools::cpu.fma) log1p_fast_fma.add(share_of_bound(el::log1p_fast_fma(el::decode(x)), exact), x);
      log1p_accurate.add(share_of_bound(el::log1p_accurate(el::decode(x)), exact), x);
      const double d = static_cast<double>(x);
      if (std::isfinite(d) && std::fabs(d) >= DBL_MIN) {
        log1p_double.add(share_of_bound(el::log1p_double_integer_fast(d),
                                        [&](mpfr_ptr r) {
                                          mpfr_set_d(r, d, MPFR_RNDN);
                                          mpfr_log1p(r, r, MPFR_RNDN);
                                        }),
                         d);
      }
      if (d > -1 && std::fabs(d) >= 0x1p-54 && std::fabs(d) < 0x1p1000) {
        log1p_double_rung1.add(share_of_bound(el::log1p_double_fast(d), d), d);
        if (el::which_fast_path() == el::fast_path::double_double)
          log1p_double_fma.add(share_of_bound(el::log1p_double_fast_fma(d), d), d);
      }
    }
    // sin x, direct and reduced, and where the reduction cancels most.
    x = sin_argument(g, g.below(4));
    if (x != 0) {
      const auto exact = [&](mpfr_ptr r) {
        mpfr_set_ld(r, x, MPFR_RNDN);
        mpfr_sin(r, r, MPFR_RNDN);
      };
      sin_fast.add(share_of_bound(el::sin_fast(el::decode(x)), exact), x);
      if (nelta::math::tools::cpu.fma) sin_fast_fma.add(share_of_bound(el::sin_fast_fma(el::decode(x)), exact), x);
      sin_accurate.add(share_of_bound(el::sin_accurate(el::decode(x)), exact), x);
    }
    // x^y for |y| < 2^14, x anywhere or next to 1.
    x = g.coin() ? with_exponent(g, false, g.below(400) - 200) : 1 + std::ldexp(g.unit() - 0.5L, -g.below(60));
    const long double y = with_exponent(g, g.coin(), g.below(80) - 66);
    if (x != 1) {
      const el::approximation<el::u128> a = el::pow_fast(el::decode(x), el::decode(y));
      if (a.exponent < 1 << 20 && a.exponent > -(1 << 20)) {  // not beyond the range
        const auto exact = [&](mpfr_ptr r) {
          mpfr_t b;
          mpfr_init2(b, 64);
          mpfr_set_ld(r, x, MPFR_RNDN);
          mpfr_set_ld(b, y, MPFR_RNDN);
          mpfr_pow(r, r, b, MPFR_RNDN);
          mpfr_clear(b);
        };
        pow_fast.add(share_of_bound(a, exact), x);
        if (nelta::math::tools::cpu.fma) {
          const el::approximation<el::u128> dd = el::pow_fast_fma(el::decode(x), el::decode(y));
          if (dd.exponent < 1 << 20 && dd.exponent > -(1 << 20)) pow_fast_fma.add(share_of_bound(dd, exact), x);
        }
        pow_accurate.add(share_of_bound(el::pow_accurate(el::decode(x), el::decode(y)), exact), x);
      }
    }
  }
}

// The functions are integer arithmetic: the x87 precision control and the
// rounding mode must not hang them, and at 53 bits, to nearest, they must
// not change a result.
void set_precision_control(int field) {
  unsigned short cw;
  __asm__ volatile("fnstcw %0"
                   : "=m"(cw));
  cw = static_cast<unsigned short>((cw & ~0x300) | (field << 8));
  __asm__ volatile("fldcw %0"
                   :
                   : "m"(cw));
}

TEST(ElementaryAudit, PrecisionControlAndRoundingModes) {
  generator g{0x9abc};
  std::vector<long double> xs, ys;
  for (int i = 0; i < 2000; ++i) {
    xs.push_back(i % 2 ? with_exponent(g, g.coin(), g.below(90) - 70) : 1.0L + std::ldexp(g.unit() - 0.5L, -g.below(64)));
    ys.push_back(i % 3 ? static_cast<long double>(g.below(41) - 20) : with_exponent(g, g.coin(), g.below(80) - 66));
  }
  // The arguments are made before: x87 arithmetic on them would round to
  // the precision control.
  std::vector<long double> positive, angles;
  std::vector<double> narrow;
  for (long double x : xs) {
    positive.push_back(std::fabs(x));
    angles.push_back(std::fabs(x) > 1.5L ? std::fabs(x) / 0x1p20L : std::fabs(x));
    narrow.push_back(std::fabs(x) > 1e300L ? 1.0 : static_cast<double>(std::fabs(x)));
  }
  auto results = [&]() {
    std::vector<long double> r;
    for (size_t i = 0; i < xs.size(); ++i) {
      r.push_back(el::exp(xs[i]));
      r.push_back(el::log(positive[i]));
      r.push_back(el::log1p(positive[i]));
      const double d = el::log1p(narrow[i]);
      long double wide = 0;
      std::memcpy(&wide, &d, sizeof d);  // compared as bits, never converted
      r.push_back(wide);
      r.push_back(el::pow(positive[i], ys[i]));
      r.push_back(el::sin(angles[i]));
    }
    return r;
  };
  const std::vector<long double> reference = results();
  const int controls[] = {2, 0};  // 53 and 24 bits
  const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  for (int control : controls) {
    for (int mode : modes) {
      std::fesetround(mode);
      set_precision_control(control);
      const std::vector<long double> r = results();
      set_precision_control(3);
      std::fesetround(FE_TONEAREST);
      if (control == 2 && mode == FE_TONEAREST) {
        long changed = 0;
        for (size_t i = 0; i < r.size(); ++i) changed += same(r[i], reference[i]) ? 0 : 1;
        EXPECT_EQ(changed, 0) << "results changed under the 53-bit precision control";
      }
    }
  }
}

}  // namespace
