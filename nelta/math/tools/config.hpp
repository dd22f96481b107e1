// SPDX-License-Identifier: MIT
// Compile-time tags shared by every layer of the library.
#ifndef NELTA_MATH_TOOLS_CONFIG_HPP
#define NELTA_MATH_TOOLS_CONFIG_HPP

namespace nelta {
namespace math {

// An integer tag: int_<53> and int_<64> select an approximation by significand
// size, int_<N> selects the unrolled evaluator for N coefficients.
template <int N>
struct int_ {
  static constexpr int value = N;
};

// A boolean tag for the other compile-time branches.
template <bool B>
struct bool_ {
  static constexpr bool value = B;
};

using true_ = bool_<true>;
using false_ = bool_<false>;

}  // namespace math
}  // namespace nelta

// A test whose outcome is nearly always the same, so that the compiler lays
// the common path out without taken jumps.
#define NELTA_MATH_LIKELY(c) __builtin_expect(static_cast<bool>(c), 1)
#define NELTA_MATH_UNLIKELY(c) __builtin_expect(static_cast<bool>(c), 0)

// Inlined at every optimisation level.  For the evaluators and hot paths
// whose long double values must stay in x87 registers: an outlined call
// passes them in memory, one 80-bit store and load each, and at -O2 GCC
// outlines the 17-term rational kernel that -O3 inlines.
#define NELTA_MATH_FORCE_INLINE inline __attribute__((always_inline))

// The targets with cpuid, MXCSR and roundsd: x86-64, and 32-bit x86, whose
// double arithmetic the library needs in SSE2 (-msse2 -mfpmath=sse), as on
// x86-64; in the x87, with its wider registers, double results would round
// twice.
#if defined(__x86_64__) || defined(__i386__)
#define NELTA_MATH_X86 1
#if !defined(__SSE2__) || __FLT_EVAL_METHOD__ != 0
#error "32-bit x86: build with -msse2 -mfpmath=sse, for double arithmetic in SSE2 as on x86-64"
#endif
#endif

// An object of the library that no caller sees, reached directly rather than
// through the GOT.  Only ELF has the attribute; a Windows DLL exports nothing
// it does not name.
#ifdef __ELF__
#define NELTA_MATH_HIDDEN __attribute__((visibility("hidden")))
#else
#define NELTA_MATH_HIDDEN
#endif

// A test build of the library defines NELTA_MATH_LOAD_PROBE as the name of a
// function that records each load-time warm-up as it starts; in the library
// proper the note compiles to nothing.
#ifdef NELTA_MATH_LOAD_PROBE
void NELTA_MATH_LOAD_PROBE(const char* initializer);
#define NELTA_MATH_NOTE_WARM_UP(name) NELTA_MATH_LOAD_PROBE(name)
#else
#define NELTA_MATH_NOTE_WARM_UP(name) static_cast<void>(0)
#endif

#endif
