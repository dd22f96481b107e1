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
      // <mode>/<function>/<impl> or frame/<mode>/<function>, then perhaps
      // /repeats:N
      const std::vector<std::string> part = split(run.benchmark_name());
      if (part.size() < 3) continue;
      const auto counter = [&](const char* key) {
        const auto c = run.counters.find(key);
        return c == run.counters.end() ? 0.0 : c->second.value;
      };
      if (part[0] == "frame") {
        const double exported = counter("exported_ns"), direct = counter("direct_ns");
        keep_min(ns_[part[2]][part[1] + "/exported"], exported);
        keep_min(ns_[part[2]][part[1] + "/direct"], direct);
        frame_ratios_[part[2]][part[1]].push_back(exported / direct);
      } else if (const double s = counter("per_call")) {
        keep_min(ns_[part[1]][part[0] + "/" + part[2]], s * 1e9);
      }
    }
  }

  void Finalize() override {
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
    std::printf("\n%s, %s, `%s`\n\n", date, cpu_model().c_str(), command_.c_str());
    table("nelta", "glibc", "| function | throughput nelta | glibc | ratio | latency nelta | glibc | ratio |");
    std::printf("\n");
    frame_table();
    std::printf("\n");
    table("platform", "inline", "| operation | throughput platform | inline | ratio | latency platform | inline | ratio |");
  }

 private:
  static std::vector<std::string> split(const std::string& name) {
    std::vector<std::string> part;
    for (std::size_t begin = 0, end; begin <= name.size(); begin = end + 1) {
      end = std::min(name.find('/', begin), name.size());
      part.push_back(name.substr(begin, end - begin));
    }
    return part;
  }

  static void keep_min(double& best, double ns) { best = best == 0 ? ns : std::min(best, ns); }

  // Exported and direct, the least disturbed pass of each, and the median
  // over the repetitions of their ratio within one run (both timed in turn).
  void frame_table() {
    std::printf("| function | throughput exported | direct | ratio | latency exported | direct | ratio |\n"
                "|---|--:|--:|--:|--:|--:|--:|\n");
    for (auto& [function, modes] : frame_ratios_) {
      std::printf("| %s", function.c_str());
      for (const char* mode : {"throughput", "latency"}) {
        std::vector<double>& ratios = modes[mode];
        if (ratios.empty()) {
          std::printf(" | | | ");
          continue;
        }
        std::sort(ratios.begin(), ratios.end());
        const std::size_t n = ratios.size();
        const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
        auto& f = ns_[function];
        std::printf(" | %.2f | %.2f | %.3f", f[std::string(mode) + "/exported"],
                    f[std::string(mode) + "/direct"], median);
      }
      std::printf(" |\n");
    }
  }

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
  std::map<std::string, std::map<std::string, std::vector<double>>> frame_ratios_;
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
