// SPDX-License-Identifier: MIT
// Loading the library runs its warm-ups, none of which may report: errno is
// the caller's before and after dlopen.
#include <dlfcn.h>

#include <cerrno>

#include "checks.hpp"

namespace {

using namespace nelta_test;

TEST(LoadTime, LoadingLeavesErrnoAlone) {
  errno = errno_sentinel;
  void* library = dlopen(NELTA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  const int after_load = errno;
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_EQ(after_load, errno_sentinel);

  // The loaded copy works: tgamma finds its tables filled.
  auto tgamma = reinterpret_cast<double (*)(double)>(dlsym(library, "nelta_tgamma"));
  ASSERT_NE(tgamma, nullptr);
  errno = errno_sentinel;
  EXPECT_EQ(tgamma(5.0), 24.0);
  EXPECT_EQ(errno, errno_sentinel);
  dlclose(library);
}

}  // namespace
