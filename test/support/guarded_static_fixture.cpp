// SPDX-License-Identifier: MIT
#include "guarded_static_fixture.h"

namespace {
// Opaque to the compiler, so that the static below is filled at run time.
volatile int answer = 42;
int read_answer() { return answer; }
}  // namespace

extern "C" int nelta_guarded_static_fixture(void) {
  static const int value = read_answer();
  return value;
}
