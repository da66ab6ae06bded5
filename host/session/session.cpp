/*
 * Carries out each session command on the Host. Each command checks its arguments and the host's
 * state, calls into the host's plug-ins, documents, keyboard, queue or environment, then records
 * an event in the transcript and prints a one-line result. Argument faults raise CommandError and
 * state faults SessionError; the command input then reports them or stops the script. finish
 * repeats the quitting and unload steps, but sends the shutdown notification only to plug-ins that
 * have not had it.
 */
#include "host/session/session.hpp"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "abi/hdi_notifier_suite.h"
#include "host/app/app_data_folder.hpp"
#include "host/app/selection.hpp"
#include "host/session/script_words.hpp"
#include "host/svg/svg.hpp"

namespace host {
namespace {

// "1 path", but "0 paths" and "3 paths".
std::string plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

Session::Session(Host& host, std::string defaultPlugin)
    : host_(host), defaultPlugin_(std::move(defaultPlugin)) {}

void Session::load(const std::string& path) {
  const std::string file = path.empty() ? defaultPlugin_ : path;
  // An empty argument falls back to defaultPlugin_; only when both are empty is this an error.
  if (file.empty()) throw SessionError("load: no plug-in given and no default plug-in");
  // Runs before host_.load, so the folder already exists when the library is loaded.
  provideAppDataFolder();
  PluginRecord& plugin = host_.load(file);
  const std::string& listed = plugin.library.properties.name;
  // Shows the library's listed name, and, when the record's name differs from it, the record's
  // name too.
  host_.out() << "loaded " << file << " (" << listed
              << (plugin.name != listed ? ", now \"" + plugin.name + "\"" : std::string()) << ")\n";
}

void Session::started() {
  const auto sent = host_.notify(HDI_NOTIFIER_APP_STARTED);
  host_.out() << "application started (" << plural(sent, "plug-in", "plug-ins") << " notified)\n";
}

void Session::open(const std::string& file) {
  // As the one-go mode: a FIFO or a device would block or never end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    throw SessionError("open: document " + file + " does not exist or is no file");
  // The file is read completely before replace, so a readSvg exception leaves the current document
  // as it was.
  auto document = std::make_unique<Document>(readSvg(file));
  const std::size_t paths = document->pathCount();
  host_.documents().replace(std::move(document));
  host_.transcript().event("document opened", {{"file", file}, {"paths", paths}});
  host_.out() << "opened " << file << " (" << plural(paths, "path", "paths") << ")\n";
  for (const std::string& note : host_.documents().current()->notes)
    host_.out() << "kept as it is: " << file << ": " << note << "\n";
}

void Session::select(const std::vector<std::string>& what) {
  const auto expected = [](const std::string& got) {
    return CommandError("select: expected all, none or #ID..., got \"" + got + "\"");
  };
  std::vector<std::string> ids;
  // A keyword counts only as the sole word. In "all #a", the word "all" goes to the id check and
  // is rejected, because it does not start with '#'.
  const bool keyword = what.size() == 1 && (what[0] == "all" || what[0] == "none");
  if (!keyword) {
    for (const auto& word : what) {
      // A bare "#" is rejected by the length check.
      if (word.size() < 2 || word[0] != '#') throw expected(word);
      ids.push_back(word.substr(1));
    }
  }
  // The word syntax is checked first, so a malformed word gives CommandError even when no document
  // is open.
  Document* document = host_.documents().current();
  if (!document) throw SessionError("select: no document is open");
  std::size_t count = 0;
  try {
    if (!keyword)
      count = selectIds(*document, ids);
    else if (what[0] == "all")
      count = selectAll(*document);
    else
      selectNone(*document);
  } catch (const std::invalid_argument& e) {
    // An invalid_argument from the selection functions becomes a SessionError prefixed "select: ".
    throw SessionError(std::string("select: ") + e.what());
  }
  std::string selection;
  // The transcript records the words as typed, joined by single spaces. For none, count stays 0.
  for (const auto& word : what) selection += (selection.empty() ? "" : " ") + word;
  host_.transcript().event("selection changed", {{"select", selection}, {"count", count}});
  host_.out() << "selected " << plural(count, "object", "objects") << "\n";
}

void Session::setModifiers(const std::string& keys) {
  std::int32_t bits = 0;
  try {
    bits = parseModifiers(keys);
  } catch (const std::invalid_argument& e) {
    throw CommandError(std::string("modifiers: ") + e.what());
  }
  host_.keyboard().setModifiers(bits);
  host_.transcript().event("modifiers", {{"keys", modifiersText(bits)}, {"bits", bits}});
  host_.out() << "modifier keys: " << modifiersText(bits) << "\n";
}

void Session::choose(const std::string& choice) {
  MenuItem& item = host_.choose(choice);
  host_.out() << "chose " << MenuBar::joinPath(host_.menus().displayedPath(item)) << "\n";
}

void Session::wait(double seconds) {
  // Accepts 0 to 86400 seconds. NaN and infinity, which parseSeconds lets through from "nan" or
  // "inf", fail isfinite.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > 86400)
    throw CommandError("wait: expected seconds from 0 to 86400");
  const auto timeout = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(seconds));
  const auto result = host_.queue().waitUntilIdle(timeout);
  if (result.finished) {
    host_.transcript().event("wait finished", {{"ran", result.ran}});
    host_.out() << "waited (" << plural(result.ran, "piece", "pieces") << " of work ran)\n";
    return;
  }
  // A time-out is not thrown; it is recorded and passed to host_.warn with the counts of queued
  // and held work.
  host_.transcript().event("wait timed out", {{"seconds", seconds},
                                              {"ran", result.ran},
                                              {"pending", result.pending},
                                              {"held", result.held}});
  host_.warn("wait: timed out after " + std::to_string(seconds) + " s with " +
             plural(result.pending, "piece", "pieces") + " of work queued and " +
             std::to_string(result.held) + " held");
}

void Session::quitting() {
  const auto sent = host_.notify(HDI_NOTIFIER_APP_SHUTDOWN);
  host_.out() << "application quitting (" << plural(sent, "plug-in", "plug-ins") << " notified)\n";
}

void Session::unload() {
  // Unloading with nothing loaded is an error; finish calls this only when some plug-in is still
  // loaded.
  if (host_.plugins().empty()) throw SessionError("unload: no plug-in is loaded");
  while (!host_.plugins().empty()) {
    // Always takes the last record, so plug-ins go in reverse load order. The name is copied first
    // so the message does not read from the record after unload.
    PluginRecord& plugin = *host_.plugins().back();
    const std::string name = plugin.name;
    host_.unload(plugin);
    host_.out() << "unloaded " << name << "\n";
  }
}

void Session::save(const std::string& file) {
  const Document* document = host_.documents().current();
  if (!document) throw SessionError("save: no document is open");
  writeSvg(*document, file);
  const std::size_t paths = document->pathCount();
  const int created = host_.documents().createdCount();
  host_.transcript().event("document saved",
                           {{"file", file}, {"paths", paths}, {"created", created}});
  host_.out() << "saved " << file << " (" << plural(paths, "path", "paths") << ", " << created
              << " created)\n";
}

void Session::finish() {
  bool quitDue = false;
  // Counts only plug-ins with quitNotified unset. The same test, passed to notify, limits the
  // notification to them.
  for (const auto& plugin : host_.plugins()) quitDue = quitDue || !plugin->quitNotified;
  if (quitDue) {
    const auto sent = host_.notify(HDI_NOTIFIER_APP_SHUTDOWN,
                                   [](const PluginRecord& p) { return !p.quitNotified; });
    host_.out() << "application quitting (" << plural(sent, "plug-in", "plug-ins")
                << " notified)\n";
  }
  if (!host_.plugins().empty()) unload();
}

}  // namespace host

namespace host {

void Session::setToday(const std::string& date) {
  try {
    // An invalid_argument from the environment becomes a CommandError prefixed "today: ".
    host_.environment().setToday(date);
  } catch (const std::invalid_argument& e) {
    throw CommandError(std::string("today: ") + e.what());
  }
  host_.transcript().event("clock set", {{"today", date}});
  host_.out() << "today is " << date << "\n";
}

void Session::provideAppDataFolder() {
  const std::string folder = host_.environment().appDataFolder();
  try {
    // An empty result means nothing was created, so there is neither an event nor a message.
    if (createAppDataFolder(folder).empty()) return;
  } catch (const std::runtime_error& e) {
    // The plug-in then finds no folder, as on an account where it cannot be made.
    host_.warn(e.what());
    return;
  }
  host_.transcript().event("application data folder created", {{"folder", folder}});
  host_.out() << "created the application data folder " << folder << " (owner only)\n";
}

void Session::setAppData(const std::string& folder) {
  // The folder is stored without any check; provideAppDataFolder creates it at the next load.
  host_.environment().setAppData(folder);
  host_.transcript().event("application data folder set", {{"folder", folder}});
  host_.out() << "application data folder: " << folder << "\n";
}

}  // namespace host
