// SPDX-License-Identifier: MIT
// A signal handler may call the library at any moment, from the moment it is
// loaded.  Before any library's load-time routine runs (this program's
// preinit_array comes first), a handler is installed that calls every
// exported function on every path (every_path.hpp), and an interval timer
// starts that interrupts whatever runs, the library's warm-ups included.
// Each time the C++ runtime hands this program a guard to fill a static with
// (guard_hook.cpp), a second signal runs the same handler right there, inside
// the fill: had a library table been filled on first use, the handler's call
// of the same function would meet the guard its own thread holds, and hang
// in the runtime's wait (or abort with recursive_init_error).  The test body
// then keeps calling every path under the timer.  Every result and errno, in
// the handler and in the interrupted calls, must be those of a plain run.
#include <signal.h>
#include <sys/time.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "checks.hpp"
#include "every_path.hpp"
#include "guard_hook.hpp"

namespace {

using namespace nelta_test;

constexpr int max_calls = 1024;

// Written by the handlers only, read by the test body with the signals
// blocked.  Zero-initialised data and lock-free atomics: the handlers run
// before any dynamic initialisation, and one may interrupt another.
struct outcome {
  std::uint64_t bits;
  int error;
};
outcome handler_first[max_calls];
std::atomic<int> handler_call_count{0};
std::atomic<bool> recorded{false};
std::atomic<int> handler_runs{0};
std::atomic<int> handler_runs_before_main{0};
std::atomic<int> handler_mismatches{0};
std::atomic<bool> main_started{false};

// Runs every path into `into`; returns the number of calls.
int record_every_path(outcome (&into)[max_calls]) {
  int calls = 0;
  every_path::run(
      [&](const char*, int index, std::uint64_t bits, int error) {
        if (index < max_calls) into[index] = {bits, error};
        calls = index + 1;
      },
      errno_sentinel);
  return calls;
}

// The first run to finish is kept; each later one is compared with it.
void call_every_path(int) {
  const int saved_errno = errno;
  outcome run[max_calls];
  const int calls = record_every_path(run);
  if (!recorded) {
    for (int i = 0; i < calls && i < max_calls; ++i) handler_first[i] = run[i];
    handler_call_count = calls;
    recorded = true;
  } else {
    for (int i = 0; i < calls && i < max_calls; ++i)
      if (handler_first[i].bits != run[i].bits || handler_first[i].error != run[i].error)
        ++handler_mismatches;
  }
  ++handler_runs;
  if (!main_started) ++handler_runs_before_main;
  errno = saved_errno;
}

// Inside a fill: the guard is held by this thread.
void interrupt_fill(int acquired) {
  if (acquired) raise(SIGUSR1);
}

void start_timer(long first_us, long interval_us) {
  itimerval timer = {};
  timer.it_value.tv_usec = first_us;
  timer.it_interval.tv_usec = interval_us;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

void before_everything(int, char**, char**) {
  struct sigaction action = {};
  action.sa_handler = call_every_path;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &action, nullptr);
  // A fill may begin inside a handler run; the signal from it runs another.
  action.sa_flags = SA_RESTART | SA_NODEFER;
  sigaction(SIGUSR1, &action, nullptr);
  guard_acquire_hook = interrupt_fill;
  // The first expiry as soon as the timer allows, then every 250 us: about
  // four times what one run of every path takes.
  start_timer(1, 250);
}

__attribute__((section(".preinit_array"), used)) void (*const preinit)(int, char**, char**) =
    before_everything;

void block_handlers(int how) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGALRM);
  sigaddset(&signals, SIGUSR1);
  sigprocmask(how, &signals, nullptr);
}

TEST(SignalHandler, CallsEveryFunctionFromLoadOnWithPlainResults) {
  main_started = true;
  // The plain run, with the handler kept out.
  block_handlers(SIG_BLOCK);
  outcome plain[max_calls];
  const int plain_count = record_every_path(plain);
  ASSERT_LE(plain_count, max_calls);
  block_handlers(SIG_UNBLOCK);

  // Interrupted calls, for a third of a second.
  int main_mismatches = 0;
  int main_runs = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(330);
  while (std::chrono::steady_clock::now() < end) {
    every_path::run(
        [&](const char*, int index, std::uint64_t bits, int error) {
          if (plain[index].bits != bits || plain[index].error != error) ++main_mismatches;
        },
        errno_sentinel);
    ++main_runs;
  }
  start_timer(0, 0);
  block_handlers(SIG_BLOCK);
  guard_acquire_hook = nullptr;

  std::printf("handler ran %d times, %d of them before main; %d interrupted runs of every path\n",
              handler_runs.load(), handler_runs_before_main.load(), main_runs);
  EXPECT_EQ(main_mismatches, 0) << "interrupted calls that differ from the plain run";
  ASSERT_GT(handler_runs, 100);
  EXPECT_EQ(handler_call_count, plain_count);
  int first_differs = 0;
  for (int i = 0; i < plain_count; ++i)
    if (handler_first[i].bits != plain[i].bits || handler_first[i].error != plain[i].error)
      ++first_differs;
  EXPECT_EQ(first_differs, 0) << "calls in the handler's first run that differ from the plain run";
  EXPECT_EQ(handler_mismatches, 0) << "calls in later handler runs that differ from its first";
}

}  // namespace
