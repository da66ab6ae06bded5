// Opening and saving preferences files of growing size; both should cost the same per member.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "hdi/core/preferences.hpp"

namespace {

enum class Layout { Flat, Nested };

void appendLeaf(std::string& text, std::int64_t index) {
  text += "\"member" + std::to_string(index) + "\":";
  // Cycles through four kinds: integer, fractional number, string and boolean. Index 3 gives true
  // and 7 gives false.
  switch (index % 4) {
    case 0:
      text += std::to_string(index * 37);
      break;
    case 1:
      text += std::to_string(index) + ".25";
      break;
    case 2:
      text += "\"text of member " + std::to_string(index) + "\"";
      break;
    default:
      text += index % 8 == 3 ? "true" : "false";
  }
}

// "Prefs" holding `members` values of mixed kinds: side by side, or ten to an object within
// objects of ten.
std::string compactText(std::int64_t members, Layout layout) {
  std::string text = "{\"Prefs\":{";
  for (std::int64_t i = 0; i < members; ++i) {
    // Nested layout opens "outerN" every 100 members and "innerK" every 10, with K running 0..9
    // inside each outer.
    if (layout == Layout::Nested && i % 100 == 0) {
      text += "\"outer" + std::to_string(i / 100) + "\":{";
    }
    if (layout == Layout::Nested && i % 10 == 0) {
      text += "\"inner" + std::to_string(i / 10 % 10) + "\":{";
    }
    appendLeaf(text, i);
    const bool innerEnds = layout == Layout::Nested && i % 10 == 9;
    const bool outerEnds = layout == Layout::Nested && i % 100 == 99;
    // Inner objects close after members ending in 9 and outer ones after members ending in 99, so
    // nesting closes fully only when members is a multiple of 100, which holds for every size that
    // sizes registers.
    text += innerEnds ? "}" : "";
    text += outerEnds ? "}" : "";
    // No comma after the last member, so the text stays valid JSON.
    text += i + 1 < members ? "," : "";
  }
  return text + "}}";
}

// A preferences file laid out by the store itself, removed at the end.
class BenchFile {
 public:
  BenchFile(std::int64_t members, Layout layout) {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkstemp needs a writable buffer; it replaces the XXXXXX in place, and that buffer then
    // becomes path_.
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      ::close(fd);
    }
    path_ = pattern;
    std::ofstream(path_, std::ios::binary) << compactText(members, layout);
    // Read back and rewritten by the store, so the timed file has the store's own layout, not the
    // compact text.
    hdi::core::Preferences store;
    hdi::core::Preferences::openFile(path_, store);
    store.writeFile(path_);
  }
  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;
  ~BenchFile() { std::filesystem::remove(path_); }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void reportPerMember(benchmark::State& state) {
  state.SetComplexityN(state.range(0));
  // An iteration-invariant rate counts members per second, and kInvert turns it into seconds per
  // member, which stays flat if cost is linear.
  state.counters["per_member"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PreferencesOpen(benchmark::State& state, Layout layout) {
  const BenchFile file(state.range(0), layout);
  for (auto _ : state) {
    hdi::core::Preferences store;
    // A fresh store each iteration, so every open starts empty.
    benchmark::DoNotOptimize(hdi::core::Preferences::openFile(file.path(), store));
  }
  reportPerMember(state);
}

void BM_PreferencesSave(benchmark::State& state, Layout layout) {
  const BenchFile file(state.range(0), layout);
  hdi::core::Preferences store;
  // Opened once outside the loop, so only writing is timed.
  hdi::core::Preferences::openFile(file.path(), store);
  for (auto _ : state) {
    if (!store.writeFile(file.path())) {
      state.SkipWithError("the file could not be written");
      break;
    }
  }
  reportPerMember(state);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  // Runs 1000, 10000 and 100000 members and fits the times to O(N).
  benchmark->RangeMultiplier(10)
      ->Range(1000, 100000)
      ->Complexity(benchmark::oN)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_PreferencesOpen, flat, Layout::Flat)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PreferencesOpen, nested, Layout::Nested)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PreferencesSave, flat, Layout::Flat)->Apply(sizes);
BENCHMARK_CAPTURE(BM_PreferencesSave, nested, Layout::Nested)->Apply(sizes);

}  // namespace
