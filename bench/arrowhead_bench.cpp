// "Add Arrowhead" on many selected paths inside the host, beside the host's own
// cost of creating as many four-point paths (the floor).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>

#include "host/app/host.hpp"
#include "host/base/transcript.hpp"
#include "host/document/document.hpp"
#include "host/session/session.hpp"
#include "host/suites/suites.hpp"

namespace {

// n selected open stroked two-anchor paths in one layer.
std::unique_ptr<host::Document> manyPaths(std::int64_t n) {
  auto doc = std::make_unique<host::Document>();
  host::Art& layer = *doc->layers.front();
  host::PaintStyle stroked;
  stroked.strokePaint = true;
  for (std::int64_t i = 0; i < n; ++i) {
    auto path = std::make_unique<host::Art>(host::ArtKind::Path);
    const double y = static_cast<double>(i);
    path->segments = {host::Segment{{0, y}, {0, y}, {0, y}, true},
                      host::Segment{{10, y + 1}, {10, y + 1}, {10, y + 1}, true}};
    path->style = stroked;
    path->attributes = host::kSelected | host::kFullySelected;
    doc->insertInside(layer, std::move(path), true);
  }
  return doc;
}

// Host calls per path, averaged over the iterations by the reporter.
void countCalls(benchmark::State& state, std::uint64_t calls, std::int64_t n) {
  state.counters["calls_per_path"] = benchmark::Counter(
      static_cast<double>(calls) / static_cast<double>(n), benchmark::Counter::kAvgIterations);
}

// The floor: the host creating a closed four-point path above each path
// through its own art, path and style operations, with the bookkeeping every
// new path gets, and no plug-in in between.
void HostCreatesFourPointPaths(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  host::Transcript transcript;
  std::ostringstream out;
  std::ostringstream err;
  host::Host app(transcript, out, err, host::basicSuite());
  const HdiArtSuite& art = host::artSuite();
  const HdiPathSuite& path = host::pathSuite();
  const HdiPathStyleSuite& style = host::pathStyleSuite();
  HdiPathSegment segments[4];
  for (int k = 0; k < 4; ++k) {
    const HdiPoint p{static_cast<double>(k), static_cast<double>(k % 2)};
    segments[k] = HdiPathSegment{p, p, p, 1};
  }
  HdiPathStyle fill{};
  fill.fillPaint = 1;
  fill.fill.color.kind = HDI_COLOR_GRAY;
  fill.fill.color.gray = 1.0;
  fill.resolution = 800.0;
  std::uint64_t calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.documents().replace(manyPaths(n));
    std::vector<HdiArtHandle> targets;
    for (host::Art* target : app.documents().current()->allArt())
      targets.push_back(app.documents().handleOf(*target));
    const std::uint64_t before = app.suiteCalls();
    state.ResumeTiming();
    for (HdiArtHandle target : targets) {
      HdiArtHandle made = nullptr;
      art.newArt(HDI_ART_PATH, HDI_PLACE_ABOVE, target, &made);
      path.setPathClosed(made, 1);
      path.setPathSegments(made, 0, 4, segments);
      style.setPathStyle(made, &fill);
    }
    state.PauseTiming();
    calls += app.suiteCalls() - before;
    app.documents().replace(nullptr);
    state.ResumeTiming();
  }
  countCalls(state, calls, n);
  state.SetItemsProcessed(state.iterations() * n);
}

void AddArrowheadCommand(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  host::Transcript transcript;
  std::ostringstream out;
  std::ostringstream err;
  host::Host app(transcript, out, err, host::basicSuite());
  host::Session session(app, TOLVENRADE_LIBRARY);
  session.load("");
  session.started();
  std::uint64_t calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.documents().replace(manyPaths(n));
    const std::uint64_t before = app.suiteCalls();
    state.ResumeTiming();
    session.choose("Add Arrowhead");
    state.PauseTiming();
    calls += app.suiteCalls() - before;
    app.documents().replace(nullptr);
    state.ResumeTiming();
  }
  countCalls(state, calls, n);
  state.SetItemsProcessed(state.iterations() * n);
  session.finish();
}

// 100,000 paths per repetition for the small sizes, one run of the large ones.
void sizes(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : {1000, 10000, 100000, 1000000})
    b->Arg(n)->Iterations(n >= 100000 ? 1 : 100000 / n);
  b->Repetitions(5)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(HostCreatesFourPointPaths)->Apply(sizes);
BENCHMARK(AddArrowheadCommand)->Apply(sizes);
