// SPDX-License-Identifier: MIT
// A program linked statically with a build of the library that reports each
// load-time warm-up to nelta_load_probe, defined here.  Linked into the
// program, the warm-ups must still run during static initialisation, before
// main, each once; and first calls from many threads at once must agree bit
// for bit with one thread's.  Exits 0 when all holds, 1 with a message
// otherwise.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "first_calls.hpp"
#include "nelta/math/tr1.h"

// The probe runs in load-time routines, possibly before this file's own
// dynamic initialisation: it records into zero-initialised plain data.
namespace {
bool main_started;
const char* log_entries[32];
int log_count;
int warm_ups_after_main;
}  // namespace

void nelta_load_probe(const char* initializer) {
  if (main_started) {
    ++warm_ups_after_main;
  } else if (log_count < 32) {
    log_entries[log_count++] = initializer;
  }
}

int main() {
  main_started = true;
  int failures = 0;

  std::vector<std::string> ran(log_entries, log_entries + log_count);
  std::vector<std::string> expected = {"lanczos", "expm1 64", "erf 64", "erf 53",
                                       "expm1 53", "lgamma", "min_shift"};
  // The linker decides the order of the archive's members, and with it the
  // order of their load-time routines; only the set and the count are fixed.
  std::sort(ran.begin(), ran.end());
  std::sort(expected.begin(), expected.end());
  if (ran != expected) {
    std::fprintf(stderr, "warm-ups before main:");
    for (const std::string& name : ran) std::fprintf(stderr, " '%s'", name.c_str());
    std::fprintf(stderr, "\n");
    ++failures;
  }

  const int thread_count = 16;
  const std::vector<nelta_test::first_results> per_thread =
      nelta_test::run_first_calls_in_threads(thread_count);
  nelta_test::first_results single;
  nelta_test::run_first_calls(single);
  for (int t = 0; t < thread_count; ++t)
    if (std::memcmp(per_thread[t].values, single.values, sizeof single.values) != 0) {
      std::fprintf(stderr, "thread %d got results other than a single thread's\n", t);
      ++failures;
    }
  if (warm_ups_after_main != 0) {
    std::fprintf(stderr, "%d warm-ups ran again after main started\n", warm_ups_after_main);
    ++failures;
  }
  if (failures == 0)
    std::printf("%d warm-ups before main; %d threads agree\n", log_count, thread_count);
  return failures == 0 ? 0 : 1;
}
