// SPDX-License-Identifier: MIT
// The instruction-set extensions beyond baseline x86-64 that some functions
// have a second path for, read from cpuid once, when the library is loaded.
//
// Loaded into any process, by glibc's loader, musl's or none (a static
// program): `cpu` is an ordinary object filled by a load-time routine, not an
// ifunc, which only glibc's loader resolves.  Until that routine has run it
// is zero, so a call made earlier (from another load-time routine) takes the
// baseline path; every second path gives the same bits and errno as the
// baseline one, so the order of the load-time routines cannot change a
// result.  A function dispatches with one test of a flag that never changes,
// a branch the CPU predicts every time.
#ifndef NELTA_MATH_TOOLS_CPU_FEATURES_HPP
#define NELTA_MATH_TOOLS_CPU_FEATURES_HPP

#include <cpuid.h>
#include <xmmintrin.h>

#include "nelta/math/tools/config.hpp"

namespace nelta {
namespace math {
namespace tools {

struct cpu_features {
  bool sse41;  // roundsd
  bool fma;    // vfmadd, with the OS saving the registers it needs
};

namespace detail {

inline cpu_features query_cpu_features() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return {false, false};
  // FMA is VEX-encoded: usable only where the OS enables the XMM and YMM
  // state in XCR0 (bits 1 and 2), which xgetbv reads once OSXSAVE says it
  // may.
  bool fma = false;
  if ((ecx & bit_FMA) && (ecx & bit_OSXSAVE)) {
    unsigned xcr0_low = 0, xcr0_high = 0;
    __asm__("xgetbv"
            : "=a"(xcr0_low), "=d"(xcr0_high)
            : "c"(0));
    fma = (xcr0_low & 0x6) == 0x6;
  }
  return {(ecx & bit_SSE4_1) != 0, fma};
}

}  // namespace detail

// Defined once, in libs/math/src/cpu_features.cpp: an inline variable with a
// dynamic initializer would be guarded, with __cxa_guard_acquire under clang.
// Hidden, so that a test of it is one instruction, not a load of its address.
extern const cpu_features cpu NELTA_MATH_HIDDEN;

// Whether SSE arithmetic is in its default environment: round to nearest,
// subnormals neither flushed (FTZ) nor read as zero (DAZ), every exception
// masked; the sticky flags (bits 0-5) do not matter.  The double-double
// fast paths' error bounds hold there; a caller who changed any of it gets
// the integer paths, which do not depend on it.  One stmxcsr, about a cycle.
inline bool fp_environment_is_default() { return (_mm_getcsr() & ~0x3Fu) == 0x1F80u; }

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
