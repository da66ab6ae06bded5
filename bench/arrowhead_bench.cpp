// "Add Arrowhead" on many selected paths inside the host, beside the host's own
// cost of creating as many four-point paths (the floor).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "host/app/host.hpp"
#include "host/base/transcript.hpp"
#include "host/document/document.hpp"
#include "host/session/session.hpp"
#include "host/suites/suites.hpp"

namespace {

// n selected open stroked two-anchor paths in one layer.
std::unique_ptr<host::Document> manyPaths(int n) {
  auto doc = std::make_unique<host::Document>();
  host::Art& layer = *doc->layers.front();
  for (int i = 0; i < n; ++i) {
    auto path = std::make_unique<host::Art>(host::ArtKind::Path);
    const double y = i;
    path->segments = {host::Segment{{0, y}, {0, y}, {0, y}, true},
                      host::Segment{{10, y + 1}, {10, y + 1}, {10, y + 1}, true}};
    path->style.strokePaint = true;
    path->attributes = host::kSelected | host::kFullySelected;
    doc->insertInside(layer, std::move(path), true);
  }
  return doc;
}

// The floor: the host creating a closed four-point path above each path
// through its own art, path and style operations, with the bookkeeping every
// new path gets, and no plug-in in between.
void HostCreatesFourPointPaths(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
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
  for (auto _ : state) {
    state.PauseTiming();
    app.documents().replace(manyPaths(n));
    const std::vector<host::Art*> targets = app.documents().current()->allArt();
    state.ResumeTiming();
    for (host::Art* target : targets) {
      HdiArtHandle made = nullptr;
      art.newArt(HDI_ART_PATH, HDI_PLACE_ABOVE, reinterpret_cast<HdiArtHandle>(target), &made);
      path.setPathClosed(made, 1);
      path.setPathSegments(made, 0, 4, segments);
      style.setPathStyle(made, &fill);
    }
    state.PauseTiming();
    app.documents().replace(nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void AddArrowheadCommand(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  host::Transcript transcript;
  std::ostringstream out;
  std::ostringstream err;
  host::Host app(transcript, out, err, host::basicSuite());
  host::Session session(app, TOLVENRADE_LIBRARY);
  session.load("");
  session.started();
  for (auto _ : state) {
    state.PauseTiming();
    app.documents().replace(manyPaths(n));
    state.ResumeTiming();
    session.choose("Add Arrowhead");
    state.PauseTiming();
    app.documents().replace(nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  session.finish();
}

}  // namespace

BENCHMARK(HostCreatesFourPointPaths)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AddArrowheadCommand)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
