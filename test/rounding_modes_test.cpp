// SPDX-License-Identifier: MIT
// The floating-point modes a caller may set.  Zero results keep their sign in
// all four rounding modes: an exact zero that comes out of a sum, such as
// 1 + (-1), is -0 when rounding downward and +0 in the other modes, so a
// function that returns one would change its sign with the mode.  Each case
// runs in every mode with the errno sentinel and must give the zero the
// function documents, bit for bit, reporting nothing.  And with the x87
// precision control at 24 or 53 bits every call on every path returns and
// reports what it reports at 64 bits.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "checks.hpp"
#include "every_path.hpp"
#include "x87_precision.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;

constexpr double tiny = std::numeric_limits<double>::denorm_min();

struct zero_case {
  const char* call;
  double (*f)();
  double expected;
};

const zero_case zero_cases[] = {
    {"acosh(1)", [] { return nelta_acosh(1.0); }, 0.0},
    {"asinh(+0)", [] { return nelta_asinh(0.0); }, 0.0},
    {"asinh(-0)", [] { return nelta_asinh(-0.0); }, -0.0},
    {"atanh(+0)", [] { return nelta_atanh(0.0); }, 0.0},
    {"atanh(-0)", [] { return nelta_atanh(-0.0); }, -0.0},
    {"cbrt(+0)", [] { return nelta_cbrt(0.0); }, 0.0},
    {"cbrt(-0)", [] { return nelta_cbrt(-0.0); }, -0.0},
    // erf keeps no sign of a zero argument.
    {"erf(+0)", [] { return nelta_erf(0.0); }, 0.0},
    {"erf(-0)", [] { return nelta_erf(-0.0); }, 0.0},
    {"erfc(28)", [] { return nelta_erfc(28.0); }, 0.0},
    {"erfc(+inf)", [] { return nelta_erfc(inf); }, 0.0},
    {"expm1(+0)", [] { return nelta_expm1(0.0); }, 0.0},
    {"expm1(-0)", [] { return nelta_expm1(-0.0); }, -0.0},
    {"log1p(+0)", [] { return nelta_log1p(0.0); }, 0.0},
    {"log1p(-0)", [] { return nelta_log1p(-0.0); }, -0.0},
    {"lgamma(1)", [] { return nelta_lgamma(1.0); }, 0.0},
    {"lgamma(2)", [] { return nelta_lgamma(2.0); }, 0.0},
    // round drops the sign below one half, trunc keeps it.
    {"round(+0)", [] { return nelta_round(0.0); }, 0.0},
    {"round(-0)", [] { return nelta_round(-0.0); }, 0.0},
    {"round(-0.25)", [] { return nelta_round(-0.25); }, 0.0},
    {"round(-0x1.fffffffffffffp-2)", [] { return nelta_round(-0x1.fffffffffffffp-2); }, 0.0},
    {"trunc(+0)", [] { return nelta_trunc(0.0); }, 0.0},
    {"trunc(-0)", [] { return nelta_trunc(-0.0); }, -0.0},
    {"trunc(0.7)", [] { return nelta_trunc(0.7); }, 0.0},
    {"trunc(-0.7)", [] { return nelta_trunc(-0.7); }, -0.0},
    {"trunc(-2^-1074)", [] { return nelta_trunc(-tiny); }, -0.0},
    {"copysign(+0, -1)", [] { return nelta_copysign(0.0, -1.0); }, -0.0},
    {"copysign(-0, +1)", [] { return nelta_copysign(-0.0, 1.0); }, 0.0},
    // Equal arguments give the first.
    {"fmax(-0, +0)", [] { return nelta_fmax(-0.0, 0.0); }, -0.0},
    {"fmax(+0, -0)", [] { return nelta_fmax(0.0, -0.0); }, 0.0},
    {"fmin(-0, +0)", [] { return nelta_fmin(-0.0, 0.0); }, -0.0},
    {"fmin(+0, -0)", [] { return nelta_fmin(0.0, -0.0); }, 0.0},
    {"hypot(+0, +0)", [] { return nelta_hypot(0.0, 0.0); }, 0.0},
    {"hypot(-0, -0)", [] { return nelta_hypot(-0.0, -0.0); }, 0.0},
    {"hypot(-0, +0)", [] { return nelta_hypot(-0.0, 0.0); }, 0.0},
    {"nextafter(+0, -0)", [] { return nelta_nextafter(0.0, -0.0); }, 0.0},
    {"nextafter(-0, +0)", [] { return nelta_nextafter(-0.0, 0.0); }, -0.0},
    {"nexttoward(+0, -0)", [] { return nelta_nexttoward(0.0, -0.0L); }, 0.0},
    {"nexttoward(-0, +0)", [] { return nelta_nexttoward(-0.0, 0.0L); }, -0.0},
    // Not here: nextafter and nexttoward from +-2^-1074 toward zero.  That
    // step is the sum x -+ 2^-1074, and its zero is -0 when rounding downward,
    // +0 in the other modes.
};

TEST(ZeroSigns, SameInEveryRoundingMode) {
  const struct {
    int mode;
    const char* name;
  } modes[] = {{FE_TONEAREST, "to nearest"},
               {FE_DOWNWARD, "downward"},
               {FE_UPWARD, "upward"},
               {FE_TOWARDZERO, "toward zero"}};
  for (const auto& m : modes) {
    for (const auto& c : zero_cases) {
      ASSERT_EQ(std::fesetround(m.mode), 0);
      const auto got = with_sentinel(c.f);
      std::fesetround(FE_TONEAREST);
      EXPECT_TRUE(reports(got, c.expected, untouched)) << c.call << ", rounding " << m.name;
    }
  }
}

// Every call of every_path, and each unary function at the integers of
// [-200, 0] and half-way between them (the poles of the gamma functions,
// which the recurrence and the reflection find by floor), as
// visit(site, call, same_reports): the reports must be the same as at 64
// bits where same_reports is true.  Just above the negative integers down to
// -20 only returning is asked: there the recurrence's sums round, at 24
// bits, to a whole number and on to 0 (and the report with them).
template <class Visit>
void for_each_precision_case(Visit&& visit) {
  every_path::for_each_call([&](const every_path::call_site& site, auto call) { visit(site, call, true); });
  for (const auto& family : every_path::unary_families) {
    const auto at = [&](double x, bool same_reports) {
      visit(every_path::call_site{family.name, x, 0, false, false}, [&] { return every_path::bits(family.f(x)); },
            same_reports);
    };
    for (int k = 0; k <= 200; ++k)
      for (const double x : {-k - 0.5, -static_cast<double>(k), -k + 0.5}) at(x, true);
    for (int k = 1; k <= 20; ++k) at(-k + 0x1p-40, false);
  }
}

struct precision_outcome {
  std::uint64_t bits;
  int error;
};

bool is_nan_result(const every_path::call_site& site, std::uint64_t bits) {
  return !site.integer_result && (bits & 0x7fffffffffffffffull) > 0x7ff0000000000000ull;
}

// With the x87 precision control at 24 or 53 bits, as some runtimes set it,
// every call returns (in a child under an alarm, so that a crash or a call
// that never returns is named instead of ending the test), reports what it
// reports at 64 bits and gives a NaN exactly where it gives one there; the
// digits themselves may differ.
TEST(PrecisionControl, EveryPathReturnsAndReportsAsAt64Bits) {
  std::vector<every_path::call_site> sites;
  std::vector<precision_outcome> at_64;
  std::vector<bool> same_reports;
  for_each_precision_case([&](const every_path::call_site& site, auto call, bool same) {
    errno = errno_sentinel;
    const std::uint64_t bits = call();
    sites.push_back(site);
    at_64.push_back({bits, errno});
    same_reports.push_back(same);
  });
  // Shared with the child: the index of the call it is in, and each outcome.
  struct shared_state {
    volatile int current;
    precision_outcome outcomes[1];
  };
  const std::size_t size = sizeof(shared_state) + sites.size() * sizeof(precision_outcome);
  void* const memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* const shared = static_cast<shared_state*>(memory);
  for (const int bits : {24, 53}) {
    shared->current = -1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(10);
      const x87_precision reduced(bits);
      int index = 0;
      for_each_precision_case([&](const every_path::call_site&, auto call, bool) {
        shared->current = index;
        errno = errno_sentinel;
        const std::uint64_t result = call();
        shared->outcomes[index++] = {result, errno};
      });
      std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      const int i = shared->current;
      ADD_FAILURE() << "at " << bits << " bits, "
                    << (i >= 0 ? sites[i].name + std::string("(") + hex(sites[i].x) + ")" : std::string("the run"))
                    << (WIFSIGNALED(status) ? " ended with signal " + std::to_string(WTERMSIG(status))
                                            : " exited with status " + std::to_string(status));
      continue;
    }
    int failures = 0;
    for (std::size_t i = 0; i < sites.size() && failures < 20; ++i) {
      const precision_outcome& got = shared->outcomes[i];
      const bool nan_here = is_nan_result(sites[i], got.bits);
      const bool nan_at_64 = is_nan_result(sites[i], at_64[i].bits);
      if (!same_reports[i] || (got.error == at_64[i].error && nan_here == nan_at_64)) continue;
      ++failures;
      ADD_FAILURE() << sites[i].name << "(" << hex(sites[i].x) << ") at " << bits << " bits: errno "
                    << errno_name(got.error) << (nan_here ? ", NaN" : ", not NaN") << "; at 64 bits errno "
                    << errno_name(at_64[i].error) << (nan_at_64 ? ", NaN" : ", not NaN");
    }
  }
  munmap(memory, size);
}

}  // namespace
