// SPDX-License-Identifier: MIT
// No call fills anything after load.  A function-local static with a dynamic
// initialiser is filled at its first use under the C++ runtime's guard,
// through __cxa_guard_acquire: a thread that meets another one there waits on
// a futex (which can leave EAGAIN in errno), and a signal handler that comes
// back into the same static aborts the process.  This program defines
// __cxa_guard_acquire itself (guard_hook.cpp), so that the library's calls of
// it come here first, and counts them while every exported function runs on
// every path after load: in each rounding mode, with subnormals flushed, and
// over arguments spread across all binades.  Every call into the runtime's
// guard either fills a static or waits for one, so the count must stay 0.
#include <dlfcn.h>

#include <atomic>
#include <cfenv>
#include <cstdint>
#include <iterator>
#include <string>

#include "checks.hpp"
#include "every_path.hpp"
#include "flush_modes.hpp"
#include "guard_hook.hpp"
#include "guarded_static_fixture.h"
#include "nelta/math/tr1.h"
#include "splitmix64.hpp"

namespace {

using namespace nelta_test;

std::atomic<bool> counting{false};
std::atomic<int> acquisitions{0};

void count(int) {
  if (counting.load()) acquisitions.fetch_add(1);
}

class GuardAcquisitions : public ::testing::Test {
 protected:
  void SetUp() override {
    acquisitions = 0;
    guard_acquire_hook = count;
  }
  void TearDown() override { guard_acquire_hook = nullptr; }
};

// Where the count first rose, if it did.
struct first_rise {
  int seen = 0;
  std::string where;
  void after(const std::string& call) {
    if (acquisitions != seen && where.empty()) where = call;
    seen = acquisitions;
  }
  ::testing::AssertionResult none() const {
    if (acquisitions == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << acquisitions << " guard acquisitions, the first in " << where;
  }
};

// The counter sees what a shared library does: the fixture library's static
// is filled at its first call, through one acquisition, and not again.  The
// lookup that binds the library's calls also finds this definition.
TEST_F(GuardAcquisitions, CountTheFillOfAStaticInASharedLibrary) {
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "__cxa_guard_acquire"), guard_acquire_definition());
  counting = true;
  const int first = nelta_guarded_static_fixture();
  const int after_first = acquisitions;
  const int second = nelta_guarded_static_fixture();
  counting = false;
  EXPECT_EQ(first, 42);
  EXPECT_EQ(second, 42);
  EXPECT_EQ(after_first, 1);
  EXPECT_EQ(acquisitions, 1);
}

void run_every_path(first_rise& rise) {
  counting = true;
  every_path::run(
      [&](const char* name, int index, std::uint64_t, int) {
        rise.after(std::string(name) + ", call " + std::to_string(index) + " of every_path");
      },
      0);
  counting = false;
}

// Every exported function over arguments with random bits (every binade,
// subnormals, infinities and NaNs) and uniform on [-30, 30].
void run_spread_arguments(first_rise& rise) {
  splitmix64 gen(17);
  counting = true;
  for (const auto& family : every_path::unary_families) {
    for (int i = 0; i < 20000; ++i) {
      family.f(from_bits(gen.next()));
      family.f(60 * gen.unit() - 30);
    }
    rise.after(family.name);
  }
  for (const auto& family : every_path::binary_families) {
    for (int i = 0; i < 20000; ++i) {
      const double x = from_bits(gen.next());
      family.f(x, from_bits(gen.next()));
      family.f(x, -x);
    }
    rise.after(family.name);
  }
  for (int i = 0; i < 20000; ++i) {
    const double x = from_bits(gen.next());
    nelta_nexttoward(x, static_cast<long double>(from_bits(gen.next())));
    nelta_lround(x);
    nelta_llround(x);
  }
  rise.after("nexttoward, lround, llround");
  counting = false;
}

TEST_F(GuardAcquisitions, NoneOnAnyPathAfterLoad) {
  first_rise rise;
  run_every_path(rise);
  run_spread_arguments(rise);
  EXPECT_TRUE(rise.none());
}

TEST_F(GuardAcquisitions, NoneInAnyRoundingModeOrWithSubnormalsFlushed) {
  first_rise rise;
  for (int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    run_every_path(rise);
    std::fesetround(FE_TONEAREST);
  }
  // Subnormals flushed, operands and results: nextafter steps by the least
  // normal value instead.
  {
    const flushing scope(flush_modes[std::size(flush_modes) - 1]);
    run_every_path(rise);
  }
  EXPECT_TRUE(rise.none());
}

}  // namespace
