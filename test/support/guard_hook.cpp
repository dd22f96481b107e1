// SPDX-License-Identifier: MIT
#include "guard_hook.hpp"

#include <cxxabi.h>
#include <dlfcn.h>

namespace nelta_test {
// Constant-initialised: the hook may be asked for before any dynamic
// initialisation, from the load-time routines of the libraries.
std::atomic<guard_hook> guard_acquire_hook{nullptr};
}  // namespace nelta_test

namespace {
using acquire_function = int (*)(__cxxabiv1::__guard*);
std::atomic<acquire_function> runtime_acquire{nullptr};
}  // namespace

namespace __cxxabiv1 {
extern "C" int __cxa_guard_acquire(__guard* guard) {
  acquire_function acquire = runtime_acquire.load();
  if (acquire == nullptr) {
    acquire = reinterpret_cast<acquire_function>(dlsym(RTLD_NEXT, "__cxa_guard_acquire"));
    runtime_acquire.store(acquire);
  }
  const int acquired = acquire(guard);
  if (const nelta_test::guard_hook hook = nelta_test::guard_acquire_hook.load()) hook(acquired);
  return acquired;
}
}  // namespace __cxxabiv1

void* nelta_test::guard_acquire_definition() {
  return reinterpret_cast<void*>(&__cxxabiv1::__cxa_guard_acquire);
}
