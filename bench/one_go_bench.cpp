// One go of plugin-host (open, select all, "Add Arrowhead", save) on documents
// of many open stroked paths, beside its floor: the XML parser reading the same
// file and the file's bytes written back out. Prints the ratio and the peak
// memory per path of the plugin-host process.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string drawing(std::size_t paths) {
  // A fixed seed, so every size and every repetition reads the same drawing.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 9999);
  const auto number = [&] {
    const int v = coordinate(random);
    // A value in 0..9999 becomes one decimal place, for example 1234 gives "123.4".
    return std::to_string(v / 10) + "." + std::to_string(v % 10);
  };
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">\n";
  for (std::size_t i = 0; i < paths; ++i) {
    // Each path is one move and one cubic curve: eight numbers, four points.
    out += "  <path d=\"M " + number() + " " + number() + " C " + number() + " " + number() + " " +
           number() + " " + number() + " " + number() + " " + number() +
           "\" fill=\"none\" stroke=\"#1f4e9c\" stroke-width=\"2\"/>\n";
  }
  return out + "</svg>\n";
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The floor: parse the file's bytes with the host's XML parser, write the bytes out.
double floorSeconds(const fs::path& file, const fs::path& out) {
  // The timing covers reading the file, parsing it and writing the bytes, matching the work the
  // plugin-host go has to do at least.
  const auto start = Clock::now();
  const std::string text = contentOf(file);
  pugi::xml_document xml;
  if (!xml.load_buffer(text.data(), text.size())) std::fprintf(stderr, "the parser refused\n");
  std::ofstream o(out, std::ios::binary);
  o.write(text.data(), static_cast<std::streamsize>(text.size()));
  o.close();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Run {
  double seconds = 0;
  long peakKilobytes = 0;
  bool ok = false;
};

Run oneGo(const fs::path& file, const fs::path& out) {
  Run run;
  // Flushed before fork so the child does not inherit and later repeat buffered output.
  std::fflush(stdout);
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    // Exit code 126 marks a failed redirection and 127 a failed execl; either one leaves run.ok
    // false.
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
      ::_exit(126);
    ::execl(PLUGIN_HOST, PLUGIN_HOST, file.c_str(), "--select", "all", "--choose", "Add Arrowhead",
            "--save", out.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  // The time includes fork, exec and process start-up as well as the plugin-host work.
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // ru_maxrss is in kilobytes on Linux.
  run.peakKilobytes = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  // The upper middle value; repetitions are 3 or 5, both odd, so it is the true median. It needs a
  // non-empty vector.
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::size_t> sizes{1000, 10000, 100000, 1000000};
  // A size given as the first argument replaces the four default sizes.
  if (argc > 1) sizes = {static_cast<std::size_t>(std::stoul(argv[1]))};
  // The process id in the folder name keeps concurrent runs from sharing files.
  const fs::path dir = fs::temp_directory_path() / ("one-go-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::printf(
      "One go (open, select all, \"Add Arrowhead\", save) against its floor (the XML\n"
      "parser reading the file plus its bytes written back); goal: within 3x, and\n"
      "about 700 bytes of peak memory per path at 1,000,000 paths:\n");
  for (const std::size_t paths : sizes) {
    const fs::path in = dir / "in.svg";
    {
      std::ofstream o(in, std::ios::binary);
      o << drawing(paths);
    }
    // Fewer repetitions at a million paths, where each go takes longest.
    const int repetitions = paths >= 1000000 ? 3 : 5;
    std::vector<double> floors, goes;
    long peak = 0;
    bool ok = true;
    // The floor and the go alternate within each repetition, so both see the same machine state.
    for (int i = 0; i < repetitions; ++i) {
      floors.push_back(floorSeconds(in, dir / "floor.svg"));
      const Run run = oneGo(in, dir / "out.svg");
      goes.push_back(run.seconds);
      peak = std::max(peak, run.peakKilobytes);
      ok = ok && run.ok;
    }
    const double floor = median(floors);
    const double go = median(goes);
    std::printf(
        "  %8zu paths: one go %9.3f s, floor %8.3f s, ratio %6.2f, peak %7.1f MB, "
        "%6.0f bytes/path%s\n",
        paths, go, floor, go / floor, static_cast<double>(peak) / 1024,
        static_cast<double>(peak) * 1024 / static_cast<double>(paths),
        ok ? "" : "  (plugin-host failed)");
    std::fflush(stdout);
  }
  fs::remove_all(dir);
  return 0;
}
