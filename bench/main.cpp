// Runs every benchmark, then sets the "Add Arrowhead" command beside its floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Keeps each run's time per iteration while the console shows the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        perIteration_[run.benchmark_name()] =
            run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    std::printf("\n\"Add Arrowhead\" against the host's own path creation (goal: within 2x):\n");
    for (const char* n : {"1000", "10000", "100000"}) {
      const auto command = perIteration_.find(std::string("AddArrowheadCommand/") + n);
      const auto floor = perIteration_.find(std::string("HostCreatesFourPointPaths/") + n);
      if (command == perIteration_.end() || floor == perIteration_.end()) continue;
      const double paths = std::stod(n);
      std::printf("  %7s paths: command %8.3f us/path, floor %8.3f us/path, ratio %.2f\n", n,
                  command->second / paths * 1e6, floor->second / paths * 1e6,
                  command->second / floor->second);
    }
  }

 private:
  std::map<std::string, double> perIteration_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
