// SPDX-License-Identifier: MIT
// The floating-point exceptions a call raises, as a caller sees them who
// unmasks them: with FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW and FE_UNDERFLOW
// trapping, a flag raised anywhere inside the library stops the program with
// SIGFPE.  Such a caller must not be stopped by a call that returns an
// ordinary result and reports nothing, nor by a quiet NaN argument, which
// passes through IEEE arithmetic without a flag (an ordered comparison on it
// raises FE_INVALID, so every function must take its NaN aside before it
// compares).  Each call runs in a child process of its own, so that a trap
// is seen, named with the flags the call raises, and the run goes on.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "checks.hpp"
#include "every_path.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;
using every_path::call_site;

constexpr int trapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW;

std::string flag_names(int flags) {
  std::string names;
  const struct {
    int flag;
    const char* name;
  } all[] = {{FE_INVALID, "FE_INVALID"},
             {FE_DIVBYZERO, "FE_DIVBYZERO"},
             {FE_OVERFLOW, "FE_OVERFLOW"},
             {FE_UNDERFLOW, "FE_UNDERFLOW"}};
  for (const auto& f : all)
    if (flags & f.flag) names += names.empty() ? f.name : std::string(" ") + f.name;
  return names.empty() ? "none" : names;
}

std::string describe(const call_site& site) {
  std::ostringstream out;
  out << site.name << "(" << hex(site.x);
  if (site.binary && static_cast<double>(site.y) == site.y)
    out << ", " << hex(static_cast<double>(site.y));
  else if (site.binary)
    out << ", " << hex(site.y);
  out << ")";
  return out.str();
}

bool is_nan(long double v) { return v != v; }

// What the call gives in the default environment: the result's bits, the
// errno it leaves and the flags it raises.
struct observed {
  std::uint64_t result;
  int error;
  int flags;
};

template <class Call>
observed observe(Call& call) {
  std::feclearexcept(FE_ALL_EXCEPT);
  errno = errno_sentinel;
  const std::uint64_t result = call();
  const int error = errno;
  return {result, error, std::fetestexcept(trapped)};
}

double result_of(const observed& o) {
  double r;
  std::memcpy(&r, &o.result, sizeof r);
  return r;
}

// An ordinary outcome: a normal double or an integer, nothing reported.  A
// zero is ordinary too when the argument was one (an exact zero raises
// nothing); other zeros and subnormals may have underflowed.
bool ordinary(const call_site& site, const observed& o) {
  if (o.error != errno_sentinel) return false;
  if (site.integer_result) return true;
  const double r = result_of(o);
  return std::isnormal(r) || (r == 0 && site.x == 0);
}

// Runs the call in a child with the exceptions trapping; true when a trap
// stopped it.  An x87 exception traps at the next x87 instruction, hence the
// fwait after the call.
template <class Call>
bool traps(Call& call) {
  const pid_t child = fork();
  if (child == 0) {
    feenableexcept(trapped);
    static_cast<void>(call());
    __asm__ volatile("fwait");
    std::_Exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "fork or waitpid failed: " << std::strerror(errno);
    return false;
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGFPE) return true;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
  return false;
}

// A quiet NaN argument raises no flag at all, whatever the call reports; the
// trap is checked where the result is ordinary, and for a NaN argument
// wherever the result is not subnormal (a trapped underflow is signalled for
// every subnormal result, exact ones too, such as nextafter's steps).
template <class Call>
void check_no_trap(const call_site& site, Call&& call) {
  const observed o = observe(call);
  const bool nan_argument = is_nan(site.x) || (site.binary && is_nan(site.y));
  if (nan_argument) {
    EXPECT_EQ(o.flags, 0) << describe(site) << " raises " << flag_names(o.flags)
                          << " for a quiet NaN argument";
  }
  const bool subnormal = !site.integer_result && std::fpclassify(result_of(o)) == FP_SUBNORMAL;
  if (!ordinary(site, o) && !(nan_argument && !subnormal)) return;
  EXPECT_FALSE(traps(call)) << describe(site) << " trapped; it raises " << flag_names(o.flags)
                            << (nan_argument ? " for a quiet NaN argument" : " and reports nothing");
}

TEST(FloatingPointExceptions, NoTrapForAnOrdinaryResultOrAQuietNaNOnEveryPath) {
  every_path::for_each_call([](const call_site& site, auto call) { check_no_trap(site, call); });
}

// Every export on quiet NaNs of either sign and with a payload, alone and
// beside every kind of other argument.
TEST(FloatingPointExceptions, NoTrapForAQuietNaNOfAnySignOrPayload) {
  const double nans[] = {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                         std::nan("0x5a5a5"), -std::nan("1")};
  const double others[] = {0.0, -0.0, 1.0, -1.0, 1e-310, 1e300, every_path::inf, -every_path::inf};
  for (const double q : nans) {
    for (const auto& family : every_path::unary_families)
      check_no_trap({family.name, q, 0, false, false}, [&] { return every_path::bits(family.f(q)); });
    check_no_trap({"lround", q, 0, false, true}, [&] { return static_cast<std::uint64_t>(nelta_lround(q)); });
    check_no_trap({"llround", q, 0, false, true}, [&] { return static_cast<std::uint64_t>(nelta_llround(q)); });
    for (const double other : others) {
      for (const auto& family : every_path::binary_families) {
        check_no_trap({family.name, q, other, true, false}, [&] { return every_path::bits(family.f(q, other)); });
        check_no_trap({family.name, other, q, true, false}, [&] { return every_path::bits(family.f(other, q)); });
      }
      check_no_trap({"nexttoward", q, other, true, false}, [&] { return every_path::bits(nelta_nexttoward(q, other)); });
      check_no_trap({"nexttoward", other, static_cast<long double>(q), true, false},
                    [&] { return every_path::bits(nelta_nexttoward(other, q)); });
    }
  }
}

// The exception each kind of report raises beside errno, as C99's Annex F
// gives it: FE_INVALID for a domain error, FE_DIVBYZERO for a pole,
// FE_OVERFLOW for a finite result too large; an exact infinity, the
// argument itself, raises nothing.  Each call must raise the flags listed
// and no other of the four (FE_INEXACT aside).
constexpr double inf = every_path::inf;
constexpr double largest = every_path::largest;

struct flag_case {
  const char* call;
  double (*f)();
  int flags;
};

const flag_case flag_cases[] = {
    {"acosh(0.5)", [] { return nelta_acosh(0.5); }, FE_INVALID},
    {"acosh(-inf)", [] { return nelta_acosh(-inf); }, FE_INVALID},
    {"acosh(inf)", [] { return nelta_acosh(inf); }, 0},
    {"asinh(-inf)", [] { return nelta_asinh(-inf); }, 0},
    {"atanh(2)", [] { return nelta_atanh(2.0); }, FE_INVALID},
    {"atanh(-inf)", [] { return nelta_atanh(-inf); }, FE_INVALID},
    {"atanh(1)", [] { return nelta_atanh(1.0); }, FE_DIVBYZERO},
    {"atanh(-1)", [] { return nelta_atanh(-1.0); }, FE_DIVBYZERO},
    {"expm1(710)", [] { return nelta_expm1(710.0); }, FE_OVERFLOW},
    {"expm1(12000)", [] { return nelta_expm1(12000.0); }, FE_OVERFLOW},
    {"expm1(inf)", [] { return nelta_expm1(inf); }, 0},
    {"log1p(-2)", [] { return nelta_log1p(-2.0); }, FE_INVALID},
    {"log1p(-inf)", [] { return nelta_log1p(-inf); }, FE_INVALID},
    {"log1p(-1)", [] { return nelta_log1p(-1.0); }, FE_DIVBYZERO},
    {"tgamma(0)", [] { return nelta_tgamma(0.0); }, FE_DIVBYZERO},
    {"tgamma(-0)", [] { return nelta_tgamma(-0.0); }, FE_DIVBYZERO},
    {"tgamma(-3)", [] { return nelta_tgamma(-3.0); }, FE_INVALID},
    {"tgamma(-1e300)", [] { return nelta_tgamma(-1e300); }, FE_INVALID},
    {"tgamma(-inf)", [] { return nelta_tgamma(-inf); }, FE_INVALID},
    {"tgamma(172)", [] { return nelta_tgamma(172.0); }, FE_OVERFLOW},
    {"tgamma(2000)", [] { return nelta_tgamma(2000.0); }, FE_OVERFLOW},
    {"tgamma(1e-310)", [] { return nelta_tgamma(1e-310); }, FE_OVERFLOW},
    {"tgamma(inf)", [] { return nelta_tgamma(inf); }, 0},
    {"lgamma(0)", [] { return nelta_lgamma(0.0); }, FE_DIVBYZERO},
    {"lgamma(-2)", [] { return nelta_lgamma(-2.0); }, FE_DIVBYZERO},
    {"lgamma(-inf)", [] { return nelta_lgamma(-inf); }, FE_INVALID},
    {"lgamma(1e306)", [] { return nelta_lgamma(1e306); }, FE_OVERFLOW},
    {"lgamma(inf)", [] { return nelta_lgamma(inf); }, 0},
    {"nextafter(DBL_MAX, inf)", [] { return nelta_nextafter(largest, inf); }, FE_OVERFLOW},
    {"nextafter(-DBL_MAX, -inf)", [] { return nelta_nextafter(-largest, -inf); }, FE_OVERFLOW},
    {"nexttoward(DBL_MAX, 2^1100)", [] { return nelta_nexttoward(largest, 0x1p1100L); }, FE_OVERFLOW},
    {"hypot(inf, 1)", [] { return nelta_hypot(inf, 1.0); }, 0},
};

TEST(FloatingPointExceptions, EachReportRaisesTheFlagOfItsKind) {
  for (const flag_case& c : flag_cases) {
    std::feclearexcept(FE_ALL_EXCEPT);
    static_cast<void>(c.f());
    const int raised = std::fetestexcept(trapped);
    EXPECT_EQ(raised, c.flags) << c.call << " raises " << flag_names(raised) << ", not "
                               << flag_names(c.flags);
  }
}

}  // namespace
