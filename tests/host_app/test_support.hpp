// What the host tests share: a host with captured output, temporary files,
// and the transcript read back.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/app/host.hpp"
#include "host/loader/load_error.hpp"
#include "host/menus/menu_bar.hpp"
#include "host/session/session.hpp"
#include "host/suites/suites.hpp"
#include "json_check.hpp"
#include "temp_files.hpp"

namespace hosttest {

// A host whose output, error stream and transcript the test can read.
struct Harness {
  TempDir dir;
  std::string transcriptPath = dir.file("transcript.jsonl");
  host::Transcript transcript;
  std::ostringstream out;
  std::ostringstream err;
  host::Host host{openTranscript(), out, err, host::basicSuite()};
  host::Session session{host, FIXTURE_ALPHA_PATH};

  ~Harness() { session.finish(); }

  host::Transcript& openTranscript() {
    transcript.open(transcriptPath);
    return transcript;
  }
  // Every transcript line, parsed; fails the test on a line that is no JSON object.
  std::vector<JsonObject> events() const { return parseJsonLines(readFile(transcriptPath)); }
  // The events called name, in order.
  std::vector<JsonObject> events(const std::string& name) const {
    std::vector<JsonObject> found;
    for (auto& e : events())
      if (e.text("event") == name) found.push_back(e);
    return found;
  }
  // The texts the plug-ins wrote to the debugger, in order.
  std::vector<std::string> debugTexts() const {
    std::vector<std::string> texts;
    for (auto& e : events("debug output")) texts.push_back(e.text("text"));
    return texts;
  }
  bool said(const std::string& text) const {
    for (const auto& t : debugTexts())
      if (t == text) return true;
    return false;
  }
};

}  // namespace hosttest
