// drawing-check PLUGIN-HOST FILE-OR-FOLDER...: runs the check on every .svg
// file given or found, and prints one line per file and the figures.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "drawing_check.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: drawing-check PLUGIN-HOST FILE-OR-FOLDER...\n");
    return 2;
  }
  // The process id in the folder name keeps two runs at once from sharing a work folder; the same
  // folder is then reused for every file checked.
  const fs::path work = fs::temp_directory_path() / ("drawing-check-" + std::to_string(::getpid()));
  fs::create_directories(work / "appdata");
  // Preferences stay in the work folder; the update check reaches nothing.
  drawing_check::Tools tools{
      argv[1],
      {"--appdata", (work / "appdata").string(), "--resolve", "www.kezmoor.example:443:127.0.0.1"}};
  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    std::error_code ec;
    // With the error_code overloads, a path that cannot be inspected is not thrown on but goes to
    // the else branch, so check() receives it as a file.
    if (fs::is_directory(argv[i], ec)) {
      for (const auto& entry : fs::recursive_directory_iterator(argv[i], ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".svg")
          files.push_back(entry.path());
    } else {
      files.emplace_back(argv[i]);
    }
  }
  // Each bool outcome field adds 1 when true, so these become counts of files.
  int opened = 0, same = 0, additions = 0, pixels = 0, pixelsFailed = 0, unrendered = 0,
      crashed = 0, arrowheads = 0;
  std::map<std::string, int> refusals;
  for (const fs::path& file : files) {
    const auto o = drawing_check::check(tools, file, work);
    opened += o.opened;
    same += o.sameBytes;
    additions += o.onlyAdditions;
    crashed += o.crashed;
    arrowheads += o.arrowheads;
    pixels += o.pixels == drawing_check::Outcome::Pixels::Passed;
    pixelsFailed += o.pixels == drawing_check::Outcome::Pixels::Failed;
    unrendered += o.pixels == drawing_check::Outcome::Pixels::RendererFailed;
    // The cause without the file's name, the element and numbers.
    static const std::regex where(R"x(^.*?(> at line \d+|">|not an XML file): )x");
    static const std::regex digits(R"x(\d+)x");
    static const std::regex quoted(R"x("[^"]*")x");
    std::string cause = std::regex_replace(o.refusal, where, "");
    cause = std::regex_replace(std::regex_replace(cause, quoted, "\"...\""), digits, "N");
    // Only files plugin-host refused, not crashes, are grouped; cutting at 100 characters also
    // merges causes that differ only past that point.
    if (!o.opened && !o.crashed) ++refusals[cause.substr(0, 100)];
    std::printf("%s: %s%s%s%s %d arrowheads%s%s\n", file.c_str(),
                o.opened ? "opened" : (o.crashed ? "CRASHED" : "refused"),
                o.opened ? (o.sameBytes ? ", same bytes" : ", BYTES DIFFER") : "",
                o.opened ? (o.onlyAdditions ? ", only additions" : ", CHANGED") : "",
                o.pixels == drawing_check::Outcome::Pixels::Passed   ? ", pixels ok"
                : o.pixels == drawing_check::Outcome::Pixels::Failed ? ", PIXELS DIFFER"
                : o.pixels == drawing_check::Outcome::Pixels::RendererFailed
                    ? ", renderer cannot draw the original"
                    : "",
                o.arrowheads, o.detail.empty() ? "" : ": ", o.detail.c_str());
    // The raw refusal is printed in full under the file's line, unlike the shortened key used for
    // the summary.
    if (!o.opened && !o.crashed) std::printf("  %s\n", o.refusal.c_str());
    std::fflush(stdout);
  }
  // Removing the folder only after the loop keeps the preferences in appdata shared by all runs.
  fs::remove_all(work);
  std::printf(
      "\nfiles %zu, opened %d, same bytes %d, only additions %d, arrowheads %d,\n"
      "pixel checks passed %d, failed %d, original not drawable %d, crashed %d\n",
      files.size(), opened, same, additions, arrowheads, pixels, pixelsFailed, unrendered, crashed);
  // The map prints causes in sorted order, each with its file count.
  for (const auto& [cause, count] : refusals)
    std::printf("  refused %5d: %s\n", count, cause.c_str());
  // Failed checks still exit with 0; only a usage error exits with 2.
  return 0;
}
