// SPDX-License-Identifier: MIT
// nelta-bench: the library's functions against glibc's, and the exported
// frame against the kernel it wraps.
//
//   nelta-bench [--summary] [--against LIBRARY] [benchmark options]
//
// --summary prints, instead of the usual report, tables of ns per call for
// each function and the two implementations timed against each other (nelta
// and glibc, exported and direct kernel, platform and inline exact
// operation, the library's own elementary function and glibc's), with their
// ratio.  --against adds every exported function of this build against the
// same of another build of the library, the file LIBRARY (bench/builds.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

std::string cpu_model() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);)
    if (line.rfind("model name", 0) == 0) {
      const auto colon = line.find(':');
      if (colon != std::string::npos) return line.substr(line.find_first_not_of(" \t", colon + 1));
    }
  return "unknown";
}

// The core clock in GHz, from a dependent chain of 64-bit multiplies, 3
// cycles each on the x86-64 cores of the last decade (Intel from Nehalem on,
// AMD from Zen on): the least disturbed of 63 chains of 2^22 (about 4 ms
// each), so that a shared machine's interruptions are left out.  It turns
// the ns of a run into cycles where no cycle counter can be read (a virtual
// machine without perf), at the clock the core ran at around the run.
double core_clock_ghz() {
  constexpr int multiplies = 1 << 22;
  double best = 0;
  for (int run = 0; run < 63; ++run) {
    std::uint64_t x = nelta_bench::unknown_zero | 3;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < multiplies; ++i) x *= 0x9e3779b97f4a7c15ull;
    const std::chrono::duration<double, std::nano> ns = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(x);
    const double ghz = 3.0 * multiplies / ns.count();
    best = std::max(best, ghz);
  }
  return best;
}

// The three tables: which implementations each pairs, left then right.
struct table_kind {
  const char* table;
  const char* left;
  const char* right;
  const char* heading;
};
constexpr table_kind tables[] = {
    {"glibc", "nelta", "glibc", "function"},
    {"frame", "exported", "direct", "function"},
    {"exact", "platform", "inline", "operation"},
    {"elementary", "nelta", "glibc", "function"},
    {"builds", "this", "other", "function"},
};

// For every <table>/<mode>/<function>: the least disturbed pass of each
// implementation over the repetitions, and the median of the per-repetition
// ratio of the two (timed in turn, so the ratio is steadier than either).
class summary_reporter : public benchmark::BenchmarkReporter {
 public:
  explicit summary_reporter(std::string command)
      : command_(std::move(command)), clock_before_(core_clock_ghz()) {}

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::vector<std::string> part = split(run.benchmark_name());
      if (part.size() < 3) continue;
      for (const table_kind& t : tables) {
        if (part[0] != t.table) continue;
        const auto left = run.counters.find(std::string(t.left) + "_ns");
        const auto right = run.counters.find(std::string(t.right) + "_ns");
        if (left == run.counters.end() || right == run.counters.end()) continue;
        cell& c = cells_[part[0]][part[2]][part[1]];
        keep_min(c.left, left->second.value);
        keep_min(c.right, right->second.value);
        c.ratios.push_back(left->second.value / right->second.value);
      }
    }
  }

  void Finalize() override {
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
    std::printf("\n%s, %s, `%s`\n", date, cpu_model().c_str(), command_.c_str());
    std::printf("\ncore clock %.2f GHz before the run, %.2f after (a chain of multiplies)\n",
                clock_before_, core_clock_ghz());
    for (const table_kind& t : tables) {
      if (cells_[t.table].empty()) continue;
      std::printf("\n%s: %s against %s\n", t.table, t.left, t.right);
      std::printf(
          "\n| %s | throughput %s | %s | ratio | latency %s | %s | ratio |\n"
          "|---|--:|--:|--:|--:|--:|--:|\n",
          t.heading, t.left, t.right, t.left, t.right);
      for (auto& [function, modes] : cells_[t.table]) {
        std::printf("| %s", function.c_str());
        for (const char* mode : {"throughput", "latency"}) {
          const auto c = modes.find(mode);
          if (c == modes.end())
            std::printf(" | | | ");
          else
            std::printf(" | %.2f | %.2f | %.3f", c->second.left, c->second.right,
                        median(c->second.ratios));
        }
        std::printf(" |\n");
      }
    }
  }

 private:
  struct cell {
    double left = 0, right = 0;  // ns per call
    std::vector<double> ratios;
  };

  // <table>/<mode>/<function>, then perhaps /repeats:N
  static std::vector<std::string> split(const std::string& name) {
    std::vector<std::string> part;
    for (std::size_t begin = 0, end; begin <= name.size(); begin = end + 1) {
      end = std::min(name.find('/', begin), name.size());
      part.push_back(name.substr(begin, end - begin));
    }
    return part;
  }

  static void keep_min(double& best, double ns) { best = best == 0 ? ns : std::min(best, ns); }

  static double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  std::string command_;
  double clock_before_;
  // table, function, mode
  std::map<std::string, std::map<std::string, std::map<std::string, cell>>> cells_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string command = "nelta-bench";
  bool summary = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    command += std::string(" ") + argv[i];
    if (std::strcmp(argv[i], "--summary") == 0) {
      summary = true;
    } else if (std::strcmp(argv[i], "--against") == 0) {
      if (i + 1 == argc) {
        std::fprintf(stderr, "nelta-bench: --against needs a library file\n");
        return 2;
      }
      command += std::string(" ") + argv[++i];
      if (!nelta_bench::add_builds(argv[i])) return 2;
    } else
      argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (summary) {
    summary_reporter reporter(command);
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
