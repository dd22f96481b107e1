// SPDX-License-Identifier: MIT
// What the CPU has beyond its baseline, for the functions with a second path
// built on it, and the floating-point modes the caller has set, for the paths
// that hold only in some of them.  The target decides where each answer
// comes from.  Of the modes: rounds_to_nearest and subnormals_flushed
// (results or operands).
//
// x86: the instruction-set extensions are read from cpuid once, when the
// library is loaded, and the modes from MXCSR on every call.  Loaded into any
// process, by glibc's loader, musl's or none (a static program): `cpu` is an
// ordinary object filled by a load-time routine, not an ifunc, which only
// glibc's loader resolves.  Until that routine has run it is zero, so a call
// made earlier (from another load-time routine) takes the baseline path;
// every second path gives the same bits and errno as the baseline one, so the
// order of the load-time routines cannot change a result.  A function
// dispatches with one test of a flag that never changes, a branch the CPU
// predicts every time.
//
// aarch64: FMA is part of the base architecture and roundsd does not exist,
// so the flags are constants and the tests on them fold; the modes are FPCR's.
//
// Any other target: no second path, and the rounding direction from
// fegetround.  Whether subnormals are flushed cannot be asked portably; no
// such target flushes them by default.
#ifndef NELTA_MATH_TOOLS_CPU_FEATURES_HPP
#define NELTA_MATH_TOOLS_CPU_FEATURES_HPP

#include "nelta/math/tools/config.hpp"

#if defined(NELTA_MATH_X86)
#include <cpuid.h>
#include <xmmintrin.h>
#elif defined(__aarch64__)
#include <cstdint>
#else
#include <cfenv>
#endif

namespace nelta {
namespace math {
namespace tools {

struct cpu_features {
  bool sse41;  // roundsd
  bool fma;    // a fused multiply-add instruction the compiler may use
};

#if defined(NELTA_MATH_X86)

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

// MXCSR's rounding control (bits 13-14) says round to nearest.
inline bool rounds_to_nearest() { return (_mm_getcsr() & 0x6000u) == 0; }

// Flush-to-zero (bit 15) or denormals-are-zero (bit 6): subnormal results
// become zero, or subnormal operands are read as zero.
inline bool subnormals_flushed() { return (_mm_getcsr() & 0x8040u) != 0; }

#elif defined(__aarch64__)

constexpr cpu_features cpu = {false, true};

namespace detail {

// Read on every call, never cached: volatile, so that the compiler keeps
// the read after any call that may have changed the modes.
inline std::uint64_t fpcr() {
  std::uint64_t value;
  __asm__ volatile("mrs %0, fpcr"
                   : "=r"(value));
  return value;
}

constexpr std::uint64_t fpcr_rounding = std::uint64_t{3} << 22;  // RMode, 0 = to nearest
constexpr std::uint64_t fpcr_flush = std::uint64_t{1} << 24;     // FZ: subnormals flushed
constexpr std::uint64_t fpcr_flush_inputs = 1;                   // FIZ, where FEAT_AFP has it

}  // namespace detail

inline bool rounds_to_nearest() { return (detail::fpcr() & detail::fpcr_rounding) == 0; }

// FZ flushes subnormal operands and results alike; FIZ (bit 0, which reads
// as zero on a core without it) flushes operands, as x86's DAZ does.
inline bool subnormals_flushed() {
  return (detail::fpcr() & (detail::fpcr_flush | detail::fpcr_flush_inputs)) != 0;
}

#else

constexpr cpu_features cpu = {false, false};

inline bool rounds_to_nearest() { return std::fegetround() == FE_TONEAREST; }

inline bool subnormals_flushed() { return false; }

#endif

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
