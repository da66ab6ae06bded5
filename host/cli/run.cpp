/*
 * Carries out the mode that parseOptions chose. run handles the two resource modes itself. Every
 * other mode goes to runSession, which opens the transcript, builds the Host and Session, applies
 * the host options and drives the session. A failure in any step becomes a one-line message and
 * exit code 1.
 */
#include "host/cli/run.hpp"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "host/app/host.hpp"
#include "host/loader/resource_listing.hpp"
#include "host/session/script_runner.hpp"
#include "host/session/session.hpp"
#include "host/suites/suites.hpp"
#include "host/windows/screen.hpp"

namespace host::cli {
namespace {

void oneGo(Session& session, const Options& o) {
  session.load("");
  session.started();
  session.open(o.document);
  session.select(o.select);
  if (!o.modifiers.empty()) session.setModifiers(o.modifiers);
  for (const auto& item : o.choose) session.choose(item);
  // The plug-in is told of quitting and unloaded before saving, so the saved document holds
  // everything it did up to then.
  session.quitting();
  session.unload();
  if (o.save.empty())
    session.host().out() << "not saved (no --save given)\n";
  else
    session.save(o.save);
}

// What the host and its system report, as the options set it.
void applyHostOptions(Host& host, const Options& o) {
  if (!o.screen.empty()) host.windows().setScreen(windows::parseScreen(o.screen));
  if (!o.hostVersion.empty()) host.platform().setHostVersion(parseHostVersion(o.hostVersion));
  if (!o.osVersion.empty()) host.platform().setOsVersion(parseOsVersion(o.osVersion));
  if (!o.browser.empty()) host.platform().setBrowserAvailable(o.browser != "none");
  if (!o.trust.empty()) host.platform().setTrustFile(o.trust);
  for (const auto& entry : o.resolve) host.platform().addResolveEntry(entry);
  if (!o.snapshots.empty()) host.windows().setSnapshotFolder(o.snapshots);
}

int runSession(const Options& o) {
  Transcript transcript;
  try {
    // A transcript that cannot be opened ends the run before any Host or Session exists.
    if (!o.transcript.empty()) transcript.open(o.transcript);
  } catch (const std::exception& e) {
    std::cerr << "plugin-host: " << e.what() << "\n";
    return 1;
  }
  Host host(transcript, std::cout, std::cerr, basicSuite());
  Session session(host, o.plugin.empty() ? defaultPluginPath() : o.plugin);
  int code = 0;
  try {
    applyHostOptions(host, o);
    // One-go runs take no user input: the input is set to null, with a message saying why.
    if (o.mode == Mode::OneGo)
      host.windows().setInput(nullptr, "plugin-host runs in one go, without user input");
    if (!o.today.empty()) session.setToday(o.today);
    if (!o.appData.empty()) session.setAppData(o.appData);
    switch (o.mode) {
      case Mode::OneGo:
        oneGo(session, o);
        break;
      case Mode::Script:
        runScriptFile(session, o.script);
        break;
      // Only OneGo and Script are named, so Interactive reaches default; run never sends the
      // resource modes here.
      default:
        runInteractive(session, STDIN_FILENO, std::cout, std::cerr);
        break;
    }
  } catch (const std::exception& e) {
    std::cerr << "plugin-host: " << e.what() << "\n";
    code = 1;
  }
  // finish runs after success or failure alike. Its own try lets a shutdown failure report and set
  // code 1 without hiding the first error's message.
  try {
    session.finish();
  } catch (const std::exception& e) {
    std::cerr << "plugin-host: while shutting down: " << e.what() << "\n";
    code = 1;
  }
  return code;
}

}  // namespace

std::string defaultPluginPath() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If /proc/self/exe cannot be read, the bare file name is returned, relative to the current
  // folder.
  return ec ? std::string("Tolvenrade.aip") : (self.parent_path() / "Tolvenrade.aip").string();
}

int run(const Options& o) {
  try {
    switch (o.mode) {
      case Mode::Resources:
        listResources(o.resourcesOf, std::cout);
        return 0;
      case Mode::DumpResource:
        dumpResource(o.dumpLibrary, o.dumpType, o.dumpId, std::cout);
        std::cout.flush();
        // A failed write to stdout, e.g. a closed pipe, turns into exit code 1 after the flush.
        return std::cout ? 0 : 1;
      default:
        return runSession(o);
    }
  } catch (const std::exception& e) {
    std::cerr << "plugin-host: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace host::cli
