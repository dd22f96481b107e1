// nelta-bench: the library's functions against glibc's, and the exported
// frame against the kernel it wraps.
//
//   nelta-bench [--summary] [benchmark options]
//
// --summary prints, instead of the usual report, a table of ns per call for
// each function and implementation (the minimum over --benchmark_repetitions,
// the least disturbed of the runs) and the ratios nelta/glibc and
// exported/direct.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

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

// Keeps ns per call by benchmark name, then prints the tables.
class summary_reporter : public benchmark::BenchmarkReporter {
 public:
  explicit summary_reporter(std::string command) : command_(std::move(command)) {}

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const auto counter = run.counters.find("per_call");
      if (counter == run.counters.end()) continue;
      const double ns = counter->second.value * 1e9;
      const std::string name = run.benchmark_name();
      // name: <mode>/<function>/<impl>[/repeats:N]
      const auto first = name.find('/');
      const auto second = name.find('/', first + 1);
      const auto third = name.find('/', second + 1);
      const std::string mode = name.substr(0, first);
      const std::string function = name.substr(first + 1, second - first - 1);
      const std::string impl = name.substr(second + 1, third == std::string::npos ? third : third - second - 1);
      double& best = ns_[function][mode + "/" + impl];
      best = best == 0 ? ns : std::min(best, ns);
    }
  }

  void Finalize() override {
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
    std::printf("\n%s, %s, `%s`\n\n", date, cpu_model().c_str(), command_.c_str());
    table("nelta", "glibc", "| function | throughput nelta | glibc | ratio | latency nelta | glibc | ratio |");
    std::printf("\n");
    table("nelta", "direct", "| function | throughput exported | direct | ratio | latency exported | direct | ratio |");
    std::printf("\n");
    table("platform", "inline", "| operation | throughput platform | inline | ratio | latency platform | inline | ratio |");
  }

 private:
  // One row per function that has both implementations, in name order; ns
  // per call.
  void table(const char* left, const char* right, const char* header) {
    std::printf("%s\n|---|--:|--:|--:|--:|--:|--:|\n", header);
    for (auto& [function, f] : ns_) {
      const auto has = [&](const std::string& key) { return f.count(key) != 0; };
      const std::string l = left, r = right;
      if (!(has("throughput/" + l) && has("throughput/" + r)) &&
          !(has("latency/" + l) && has("latency/" + r)))
        continue;
      std::printf("| %s", function.c_str());
      for (const char* mode : {"throughput/", "latency/"}) {
        if (has(mode + l) && has(mode + r)) {
          const double a = f[mode + l], b = f[mode + r];
          std::printf(" | %.2f | %.2f | %.3f", a, b, a / b);
        } else {
          std::printf(" | | | ");
        }
      }
      std::printf(" |\n");
    }
  }

  std::string command_;
  std::map<std::string, std::map<std::string, double>> ns_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string command = "nelta-bench";
  bool summary = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    command += std::string(" ") + argv[i];
    if (std::strcmp(argv[i], "--summary") == 0)
      summary = true;
    else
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
