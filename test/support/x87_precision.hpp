// SPDX-License-Identifier: MIT
// The x87 precision control set to 24, 53 or 64 bits for a scope, as some
// runtimes set it for a whole program, and put back at the end.
#ifndef NELTA_TEST_SUPPORT_X87_PRECISION_HPP
#define NELTA_TEST_SUPPORT_X87_PRECISION_HPP

#include <cstdint>

namespace nelta_test {

class x87_precision {
 public:
  // Bits 8 and 9 of the control word: 00 for 24 bits, 10 for 53, 11 for 64.
  explicit x87_precision(int bits) {
    __asm__ volatile("fnstcw %0"
                     : "=m"(saved_));
    const std::uint16_t field = bits == 24 ? 0x000 : bits == 53 ? 0x200
                                                                : 0x300;
    const std::uint16_t control = static_cast<std::uint16_t>((saved_ & ~0x300) | field);
    __asm__ volatile("fldcw %0"
                     :
                     : "m"(control));
  }
  ~x87_precision() { __asm__ volatile("fldcw %0"
                                      :
                                      : "m"(saved_)); }
  x87_precision(const x87_precision&) = delete;
  x87_precision& operator=(const x87_precision&) = delete;

 private:
  std::uint16_t saved_;
};

}  // namespace nelta_test

#endif
