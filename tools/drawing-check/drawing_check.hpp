// One go of plugin-host on a real drawing, checked: a save with nothing
// selected gives the file back byte for byte; with everything selected and
// "Add Arrowhead" chosen, the file gains only arrowheads and selection marks,
// and rendered before and after (rsvg-convert) it differs only where the
// arrowheads are.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drawing_check {

struct Outcome {
  bool opened = false;
  std::string refusal;         // plugin-host's message when it did not open or save
  bool crashed = false;        // killed by a signal or out of time
  bool sameBytes = false;      // saved with nothing selected, byte for byte
  bool onlyAdditions = false;  // after "Add Arrowhead": the file plus arrowheads and marks
  int arrowheads = 0;
  enum class Pixels { NotChecked, Passed, Failed, RendererFailed } pixels = Pixels::NotChecked;
  std::string detail;  // what failed
};

struct Tools {
  std::string pluginHost;
  // Put in front of each plugin-host run's own (where preferences go, ...).
  std::vector<std::string> hostOptions;
  std::string rsvgConvert = "/usr/bin/rsvg-convert";
};

// work is a folder the check may fill and reuse.
Outcome check(const Tools& tools, const std::filesystem::path& svg,
              const std::filesystem::path& work);

// The saved text without the arrowheads and selection marks a session adds.
std::string withoutAdditions(const std::string& saved);

}  // namespace drawing_check
