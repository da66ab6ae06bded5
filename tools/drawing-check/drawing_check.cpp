/*
 * Checks one SVG file by running a plug-in host on it twice and comparing the results. The first
 * run saves with nothing selected, and the saved bytes must match the original. The second run
 * selects everything, chooses Add Arrowhead, and saves. Once withoutAdditions strips the added
 * path elements and selection marks, that save must also equal the original. The added paths read
 * back from the save give pixel boxes. Both files are then rendered to PNG, and every pixel that
 * differs must lie within a small margin of some box. Each failing stage returns early, leaving
 * the later fields of Outcome at their defaults.
 */
#include "drawing_check.hpp"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "host/svg/svg.hpp"
#include "host/svg/viewport.hpp"

namespace drawing_check {

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened gives empty text.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// How a child process ended. code stays -1 unless it exited normally.
struct Exit {
  bool finished = false;  // false: killed after the time ran out
  bool signalled = false;
  int code = -1;
};

// Runs a program without a shell, its output into files, for at most seconds.
Exit run(const std::vector<std::string>& args, const fs::path& out, const fs::path& err,
         int seconds) {
  // The pointers point into args, which outlives execv. The cast is needed only because execv
  // takes non-const pointers.
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  // In the child, stdin comes from /dev/null, and stdout and stderr go to the files. Exit code 126
  // means a file failed to open, and 127 means execv returned.
  if (child == 0) {
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int n = ::open("/dev/null", O_RDONLY);
    if (o < 0 || e < 0 || n < 0) ::_exit(126);
    ::dup2(n, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // On timeout this default Exit, with finished false, is returned.
  Exit exit;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  // Polls every 5 ms without blocking. After the deadline the child is killed and then reaped, so
  // it does not linger.
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return exit;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  exit.finished = true;
  exit.signalled = WIFSIGNALED(status);
  // A killed child gets code -1, so callers must check signalled as well.
  exit.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return exit;
}

struct Image {
  unsigned width = 0, height = 0;
  std::vector<unsigned char> rgba;
};

// Uses libpng's simplified API to decode into 8-bit RGBA. Stride 0 means rows are packed, so each
// row is width*4 bytes. Returns false if either read step fails.
bool readPng(const fs::path& file, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return false;
  png.format = PNG_FORMAT_RGBA;
  image.width = png.width;
  image.height = png.height;
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  return true;
}

// Pixel bounds: x0 and y0 are the minimum, x1 and y1 the maximum.
struct Box {
  double x0, y0, x1, y1;
};

// From the root's user space to the pixels rsvg-convert draws at 96 dpi.
host::Matrix rootToPixels(const std::string& text) {
  // An unparsable file, any exception, or the absence of a nested viewport gives a
  // default-constructed Matrix.
  pugi::xml_document xml;
  if (!xml.load_buffer(text.data(), text.size())) return {};
  const pugi::xml_node root = xml.document_element();
  try {
    const host::svg_detail::CanvasSize canvas = host::svg_detail::canvasSize(root);
    host::svg_detail::ViewportSize inner;
    if (const auto m = host::svg_detail::nestedViewport(root, canvas.viewport, inner)) return *m;
  } catch (...) {
  }
  return {};
}

}  // namespace

// Scanned by hand: std::regex recurses per character and overflows the stack
// on large files.
std::string withoutAdditions(const std::string& saved) {
  // The first pass removes each element shaped exactly like <path d="…" style="…marker:none"/>. It
  // also removes the spaces, tabs, and one line break (with its \r) before that element, never
  // going back past text already copied. The second pass strips every data-selected and
  // data-fully-selected attribute set to "true". For example, "<g>\n  <path d="M0"
  // style="marker:none"/></g>" becomes "<g></g>".
  std::string out;
  out.reserve(saved.size());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t at = saved.find("<path d=\"", pos);
    if (at == std::string::npos) break;
    const std::size_t dEnd = saved.find('"', at + 9);
    const std::string_view style = " style=\"";
    const std::size_t close = saved.find("/>", at);
    const bool ours = dEnd != std::string::npos && close != std::string::npos &&
                      saved.compare(dEnd + 1, style.size(), style) == 0 &&
                      saved.find('"', dEnd + 1 + style.size()) + 1 == close &&
                      saved.compare(close - 12, 12, "marker:none\"") == 0;
    // For anything else, it copies up to and including the '<' and searches again just after it,
    // so the same spot is never matched twice.
    if (!ours) {
      out.append(saved, pos, at + 1 - pos);
      pos = at + 1;
      continue;
    }
    std::size_t begin = at;
    while (begin > pos && (saved[begin - 1] == ' ' || saved[begin - 1] == '\t')) --begin;
    // Only the line break directly before the indentation is taken, so the blank line structure
    // elsewhere is kept.
    if (begin > pos && saved[begin - 1] == '\n') --begin;
    if (begin > pos && saved[begin - 1] == '\r') --begin;
    out.append(saved, pos, begin - pos);
    pos = close + 2;
  }
  out.append(saved, pos, std::string::npos);
  for (const std::string mark : {" data-selected=\"true\"", " data-fully-selected=\"true\""}) {
    std::string kept;
    kept.reserve(out.size());
    std::size_t from = 0;
    for (std::size_t at; (at = out.find(mark, from)) != std::string::npos; from = at + mark.size())
      kept.append(out, from, at - from);
    kept.append(out, from, std::string::npos);
    out = std::move(kept);
  }
  return out;
}

// Runs the host twice, then the renderer twice. The Outcome fields fill in stage by stage.
Outcome check(const Tools& tools, const fs::path& svg, const fs::path& work) {
  Outcome outcome;
  fs::create_directories(work);
  const std::string original = contentOf(svg);
  const fs::path same = work / "same.svg";
  const fs::path out = work / "out.svg";
  const fs::path log = work / "log.txt";
  const fs::path err = work / "err.txt";
  // Old outputs are removed, so a run that writes nothing is read as empty text rather than as an
  // earlier run's file.
  fs::remove(same);
  fs::remove(out);

  // The arguments are the host program, then the fixed host options, then the given arguments.
  const auto host = [&](std::vector<std::string> args) {
    args.insert(args.begin(), tools.hostOptions.begin(), tools.hostOptions.end());
    args.insert(args.begin(), tools.pluginHost);
    return args;
  };
  // Each run is given 120 seconds.
  Exit e = run(host({svg.string(), "--select", "none", "--save", same.string()}), log, err, 120);
  if (!e.finished || e.signalled) {
    outcome.crashed = true;
    outcome.detail = e.finished ? "killed by a signal" : "out of time";
    return outcome;
  }
  // A clean but nonzero exit is a refusal, not a crash. Its stderr is kept with trailing newlines
  // removed.
  if (e.code != 0) {
    outcome.refusal = contentOf(err);
    while (!outcome.refusal.empty() && outcome.refusal.back() == '\n') outcome.refusal.pop_back();
    return outcome;
  }
  outcome.opened = true;
  outcome.sameBytes = contentOf(same) == original;

  e = run(
      host({svg.string(), "--select", "all", "--choose", "Add Arrowhead", "--save", out.string()}),
      log, err, 120);
  if (!e.finished || e.signalled || e.code != 0) {
    // A nonzero exit here is a failure but counts as a crash only when the run timed out or was
    // signalled.
    outcome.crashed = !e.finished || e.signalled;
    outcome.detail = "the one go failed: " + contentOf(err);
    return outcome;
  }
  const std::string saved = contentOf(out);
  // Equality after stripping means the command only added arrowhead paths and selection marks.
  outcome.onlyAdditions = withoutAdditions(saved) == original;
  if (!outcome.onlyAdditions) outcome.detail = "the saved file changed more than it should";

  // The arrowheads, in document coordinates, from the file saved.
  std::vector<Box> boxes;
  try {
    const host::Document after = host::readSvg(out.string());
    const host::Matrix toPixels = rootToPixels(saved);
    // Boxes are taken only for paths from the saved source that start with <path d=", and whose
    // first 60 source characters do not occur in the original. This leaves out paths that were
    // already there.
    after.forEachArt([&](const host::Art& art) {
      if (art.kind != host::ArtKind::Path || !art.fromSource()) return;
      if (original.find(saved.substr(art.sourceBegin() - 0, 60)) != std::string::npos) return;
      if (saved.compare(art.sourceBegin(), 9, "<path d=\"") != 0) return;
      // Starting from the extremes lets the first point set every side.
      Box box{1e300, 1e300, -1e300, -1e300};
      for (const host::Segment& s : art.segments) {
        for (host::Point p : {s.p, s.in, s.out}) {
          // y is negated before toPixels is applied. The control points are included, so a box can
          // be larger than the curve it bounds.
          const host::Point q = host::apply(toPixels, host::Point{p.x, -p.y});
          box = {std::min(box.x0, q.x), std::min(box.y0, q.y), std::max(box.x1, q.x),
                 std::max(box.y1, q.y)};
        }
      }
      boxes.push_back(box);
    });
  } catch (const std::exception& x) {
    outcome.detail = std::string("the saved file does not read back: ") + x.what();
    outcome.onlyAdditions = false;
    return outcome;
  }
  // Counts only the added paths that pass the filters above.
  outcome.arrowheads = static_cast<int>(boxes.size());

  const fs::path before = work / "before.png";
  const fs::path afterPng = work / "after.png";
  fs::remove(before);
  fs::remove(afterPng);
  // Both files are rendered before either result is checked.
  const Exit r1 = run({tools.rsvgConvert, "-o", before.string(), svg.string()}, log, err, 120);
  const Exit r2 = run({tools.rsvgConvert, "-o", afterPng.string(), out.string()}, log, err, 120);
  Image a, b;
  // If the original itself fails to render, the blame falls on the renderer, not on the save.
  if (!r1.finished || r1.code != 0 || !readPng(before, a)) {
    outcome.pixels = Outcome::Pixels::RendererFailed;
    return outcome;
  }
  // A saved file that does not render, or renders at a different size, fails the check.
  if (!r2.finished || r2.code != 0 || !readPng(afterPng, b) || a.width != b.width ||
      a.height != b.height) {
    outcome.pixels = Outcome::Pixels::Failed;
    outcome.detail = "the saved file renders differently sized or not at all";
    return outcome;
  }
  // Anti-aliasing reaches a pixel or two past the outline; scaling by the
  // root's viewBox is in toPixels.
  const double margin = 2.5;
  for (unsigned y = 0; y < a.height; ++y) {
    for (unsigned x = 0; x < a.width; ++x) {
      // Four bytes per pixel with packed rows, as readPng produced them.
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
      if (std::equal(a.rgba.begin() + static_cast<long>(i),
                     a.rgba.begin() + static_cast<long>(i) + 4,
                     b.rgba.begin() + static_cast<long>(i)))
        continue;
      // The pixel centre is tested. Pixel 10 has its centre at 10.5, which falls inside a box
      // starting at x0 = 12, since 12 - 2.5 = 9.5.
      const double px = x + 0.5, py = y + 0.5;
      bool inside = false;
      for (const Box& box : boxes) {
        inside = inside || (px >= box.x0 - margin && px <= box.x1 + margin &&
                            py >= box.y0 - margin && py <= box.y1 + margin);
      }
      // The first stray pixel stops the scan, and its coordinates go into detail.
      if (!inside) {
        outcome.pixels = Outcome::Pixels::Failed;
        outcome.detail = "pixel " + std::to_string(x) + "," + std::to_string(y) +
                         " differs away from every arrowhead";
        return outcome;
      }
    }
  }
  // Passed means every differing pixel lay near some arrowhead. With no boxes, any difference at
  // all would already have failed.
  outcome.pixels = Outcome::Pixels::Passed;
  return outcome;
}

}  // namespace drawing_check
