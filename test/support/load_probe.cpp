// SPDX-License-Identifier: MIT
// Linked into a test build of the library only: records the load-time
// warm-ups in the order they start.  The log is plain zero-initialised data,
// ready before any load-time routine runs.
#include "nelta/math/tr1.h"

namespace {
const char* warm_ups[32];
int warm_up_count;
}  // namespace

void nelta_load_probe(const char* initializer) {
  if (warm_up_count < 32) warm_ups[warm_up_count++] = initializer;
}

extern "C" NELTA_MATH_EXPORT const char* const* nelta_load_probe_log(int* count) {
  *count = warm_up_count;
  return warm_ups;
}
