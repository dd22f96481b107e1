// SPDX-License-Identifier: MIT
// What loading the library does, seen through a build of it that records
// each warm-up: a program that calls only nelta_fmax still gets all seven,
// each once, in their fixed order.
#include <string>
#include <vector>

#include "checks.hpp"
#include "nelta/math/tr1.h"

extern "C" const char* const* nelta_load_probe_log(int* count);

namespace {

TEST(LoadTime, EveryWarmUpRunsOnceInOrderEvenForFmaxAlone) {
  EXPECT_EQ(nelta_fmax(1.0, 2.0), 2.0);
  int count = 0;
  const char* const* log = nelta_load_probe_log(&count);
  const std::vector<std::string> ran(log, log + count);
  const std::vector<std::string> expected = {"lanczos", "expm1 64", "erf 64",   "erf 53",
                                             "expm1 53", "lgamma",  "min_shift"};
  EXPECT_EQ(ran, expected);
}

}  // namespace
