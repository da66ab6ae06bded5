// Runs every benchmark, then sets the "Add Arrowhead" command beside its floor:
// medians of interleaved repetitions, so that both see the same machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Sorts a copy and takes the middle value, or the mean of the two middle ones for an even count;
// for example {1, 3, 4, 9} gives 3.5, and an empty vector gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Keeps each repetition's time per iteration and host calls per path while the
// console shows the runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Only plain iteration runs with at least one iteration are kept, so the library's aggregate
  // rows (mean, median, stddev) never enter the samples. Keys join function name and argument, for
  // example "AddArrowheadCommand/1000", which printRatios looks up.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations <= 0) continue;
      Samples& samples = samples_[run.run_name.function_name + "/" + run.run_name.args];
      // Seconds per iteration of this one repetition; each repetition adds one sample, and
      // printRatios takes the median of them.
      samples.seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
      if (const auto calls = run.counters.find("calls_per_path"); calls != run.counters.end())
        samples.calls.push_back(calls->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Sizes with no sample for either benchmark, such as when a filter left one out, are skipped.
  void printRatios() const {
    std::printf(
        "\n\"Add Arrowhead\" against the host's own path creation (medians of %s):\n"
        "  %9s %7s %12s %12s %12s %12s\n",
        "interleaved repetitions", "paths", "ratio", "command", "floor", "command", "floor");
    std::printf("  %9s %7s %12s %12s %12s %12s\n", "", "", "us/path", "us/path", "calls/path",
                "calls/path");
    double firstPerPath = 0;
    double lastPerPath = 0;
    for (const char* n : {"1000", "10000", "100000", "1000000"}) {
      const auto command = samples_.find(std::string("AddArrowheadCommand/") + n);
      const auto floor = samples_.find(std::string("HostCreatesFourPointPaths/") + n);
      if (command == samples_.end() || floor == samples_.end()) continue;
      const double paths = std::stod(n);
      const double commandTime = median(command->second.seconds);
      const double floorTime = median(floor->second.seconds);
      // Microseconds per path: for example 0.05 s for 1000 paths gives 50 us.
      const double perPath = commandTime / paths * 1e6;
      // Keeps the smallest size that was printed, so the closing line compares the largest printed
      // size against it.
      if (firstPerPath == 0) firstPerPath = perPath;
      lastPerPath = perPath;
      std::printf("  %9s %7.2f %12.3f %12.3f %12.2f %12.2f\n", n, commandTime / floorTime, perPath,
                  floorTime / paths * 1e6, median(command->second.calls),
                  median(floor->second.calls));
    }
    // A value near 1 means the command's cost per path stays flat as the document grows.
    if (firstPerPath > 0)
      std::printf("  command us/path, largest size against smallest: %.2f\n",
                  lastPerPath / firstPerPath);
  }

 private:
  struct Samples {
    std::vector<double> seconds;
    std::vector<double> calls;
  };
  std::map<std::string, Samples> samples_;
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions run interleaved unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  // A writable array, not a literal, because args holds char* and Initialize may reorder or remove
  // entries.
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  if (std::none_of(args.begin(), args.end(), [](const char* a) {
        // 38 is the length of the flag name, so any value given on the command line, true or
        // false, counts.
        return std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0;
      }))
    args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  // Initialize takes out the flags it recognizes and lowers count; whatever is left is
  // unrecognized.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
