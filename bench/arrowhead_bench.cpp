// "Add Arrowhead" on many selected paths inside the host, beside the host's own
// cost of creating as many four-point paths (the floor).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "host/app/host.hpp"
#include "host/document/document.hpp"
#include "host/session/session.hpp"
#include "host/session/transcript.hpp"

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

std::unique_ptr<host::Art> fourPointPath() {
  auto path = std::make_unique<host::Art>(host::ArtKind::Path);
  path->closed = true;
  path->segments.resize(4);
  for (int k = 0; k < 4; ++k) {
    const host::Point p{static_cast<double>(k), static_cast<double>(k % 2)};
    path->segments[static_cast<std::size_t>(k)] = host::Segment{p, p, p, true};
  }
  path->style.fillPaint = true;
  return path;
}

void HostCreatesFourPointPaths(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = manyPaths(n);
    const std::vector<host::Art*> targets = doc->allArt();
    state.ResumeTiming();
    for (host::Art* target : targets) {
      benchmark::DoNotOptimize(doc->insertNextTo(*target, fourPointPath(), true));
    }
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void AddArrowheadCommand(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  host::Transcript transcript;
  std::ostringstream out;
  std::ostringstream err;
  host::Host app(transcript, out, err);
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
