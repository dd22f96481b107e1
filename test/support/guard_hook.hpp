// SPDX-License-Identifier: MIT
// A definition of __cxa_guard_acquire for test programs (guard_hook.cpp).
// The C++ runtime calls it when a function-local static with a dynamic
// initialiser is reached while its guard does not yet mark it filled: the
// caller is about to fill it, or to wait for another thread that does.  The
// definition in the program comes first in the lookup, so a shared library's
// calls bind to it too.  It forwards to the runtime's and then calls the hook,
// if one is set, with the runtime's answer (1: this caller fills the static,
// holding its guard).
#ifndef NELTA_TEST_SUPPORT_GUARD_HOOK_HPP
#define NELTA_TEST_SUPPORT_GUARD_HOOK_HPP

#include <atomic>

namespace nelta_test {

using guard_hook = void (*)(int acquired);
extern std::atomic<guard_hook> guard_acquire_hook;

// The address of the definition, to check that the lookup finds it.
void* guard_acquire_definition();

}  // namespace nelta_test

#endif  // NELTA_TEST_SUPPORT_GUARD_HOOK_HPP
