// SPDX-License-Identifier: MIT
// The floating-point modes that flush subnormals, each set for a scope on
// this thread and put back at its end: on x86 MXCSR's flush-to-zero (bit 15)
// and denormals-are-zero (bit 6), alone and together; on aarch64 FPCR's FZ
// (bit 24), which flushes operands and results alike.
#ifndef NELTA_TEST_SUPPORT_FLUSH_MODES_HPP
#define NELTA_TEST_SUPPORT_FLUSH_MODES_HPP

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace nelta_test {

struct flush_mode {
  const char* name;
  std::uint64_t bits;  // set in the control register
};

#if defined(__x86_64__) || defined(__i386__)
constexpr flush_mode flush_modes[] = {{"FTZ", 0x8000}, {"DAZ", 0x0040}, {"FTZ and DAZ", 0x8040}};

inline std::uint64_t read_control() { return _mm_getcsr(); }
inline void write_control(std::uint64_t value) { _mm_setcsr(static_cast<unsigned>(value)); }
#elif defined(__aarch64__)
constexpr flush_mode flush_modes[] = {{"FZ", std::uint64_t{1} << 24}};

inline std::uint64_t read_control() {
  std::uint64_t value;
  __asm__ volatile("mrs %0, fpcr"
                   : "=r"(value));
  return value;
}
inline void write_control(std::uint64_t value) { __asm__ volatile("msr fpcr, %0"
                                                                  :
                                                                  : "r"(value)); }
#else
#error "no flushing mode known for this target"
#endif

class flushing {
 public:
  explicit flushing(const flush_mode& mode) : saved_(read_control()) { write_control(saved_ | mode.bits); }
  ~flushing() { write_control(saved_); }
  flushing(const flushing&) = delete;
  flushing& operator=(const flushing&) = delete;

 private:
  std::uint64_t saved_;
};

}  // namespace nelta_test

#endif
