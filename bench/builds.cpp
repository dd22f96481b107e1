// SPDX-License-Identifier: MIT
// nelta-bench --against FILE: every exported function of this build against
// the same function of another build of the library, loaded from FILE, on
// the arrays of its comparison with glibc.  Both are called through pointers
// from dlsym, so that neither call is cheaper for its form; FILE is loaded
// with RTLD_LOCAL, so that its functions and this build's stay apart.
#include <dlfcn.h>

#include <cstdio>
#include <vector>

#include "harness.hpp"

namespace nelta_bench {
namespace {

struct deferred {
  std::string function, label;
  const inputs* in;
  builds_registrar add;
};

std::vector<deferred>& pending() {
  static std::vector<deferred> all;
  return all;
}

}  // namespace

void defer_builds(const char* function, const inputs* in, builds_registrar add,
                  const char* label) {
  pending().push_back({function, label ? label : function, in, add});
}

bool add_builds(const char* library) {
  void* other = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (other == nullptr) {
    std::fprintf(stderr, "nelta-bench: cannot load %s: %s\n", library, dlerror());
    return false;
  }
  for (const deferred& d : pending()) {
    const std::string symbol = "nelta_" + d.function;
    void* own = dlsym(RTLD_DEFAULT, symbol.c_str());
    void* theirs = dlsym(other, symbol.c_str());
    if (own == nullptr || theirs == nullptr) {
      std::fprintf(stderr, "nelta-bench: %s does not export %s\n", own == nullptr ? "this build" : library,
                   symbol.c_str());
      return false;
    }
    d.add(d.label, d.in, own, theirs);
  }
  return true;
}

}  // namespace nelta_bench
