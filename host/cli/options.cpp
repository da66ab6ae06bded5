/*
 * Parses plugin-host's command line with CLI11 into an Options value. parseOptions binds each
 * option to a field, or to locals for --select, --dump-resource and --interactive. validate then
 * picks exactly one mode and rejects options that belong to another mode. It checks values with
 * parsers such as windows::parseScreen, which run.cpp calls again when it applies them, and fills
 * in defaults. Every problem ends in a one-line message on stderr and exit code 2.
 */
#include "host/cli/options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <iostream>

#include "host/app/environment.hpp"
#include "host/app/keyboard.hpp"
#include "host/app/platform.hpp"
#include "host/windows/screen.hpp"

namespace host::cli {
namespace {

constexpr char kDescription[] =
    "The stand-in host application: loads a plug-in library, gives it a document and plays a "
    "user session with it.";

// Follows the option list in --help. It describes the steps that oneGo in run.cpp performs and the
// exit codes that run and parseOptions return.
constexpr char kFooter[] =
    R"(Without --script or --interactive, plugin-host does the whole job in one go: it loads
the plug-in, tells it the application has started, opens DOCUMENT, selects (default: all),
holds the --modifiers keys, chooses each --choose item in order (default: "Add Arrowhead"),
tells the plug-in the application is quitting, unloads it and saves the document to --save.
The input document is never written unless --save names it.

Examples:
  plugin-host in.svg --select all --choose "Add Arrowhead" --save out.svg
  plugin-host in.svg --select "#p1 #p3" --modifiers shift --save out.svg
  plugin-host --script session.txt --transcript events.jsonl --snapshots shots
  plugin-host --script session.txt --host-version 17.1.0 --browser none
  plugin-host --interactive --plugin ./Other.aip
  plugin-host --resources Tolvenrade.aip
  plugin-host --dump-resource PIPL 16000 Tolvenrade.aip > pipl.bin

Exit codes: 0 success, 1 the session failed, 2 bad usage.)";

// Thrown only by the checks here; parseOptions catches it, prints the message and returns 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each --select value may hold several words, split on spaces, commas or tabs, with empty words
// dropped; e.g. "#p1,#p2" and "#p3" give #p1, #p2, #p3.
std::vector<std::string> splitSelection(const std::vector<std::string>& values) {
  std::vector<std::string> words;
  for (const auto& value : values) {
    std::string word;
    // The appended space flushes the last word without a separate check after the loop.
    for (char c : value + ' ') {
      if (c == ' ' || c == ',' || c == '\t') {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
      } else {
        word += c;
      }
    }
  }
  return words;
}

void checkSelection(const std::vector<std::string>& words) {
  // all or none counts only as the sole word; mixed with ids, e.g. "all #p1", it fails the # check
  // below.
  if (words.size() == 1 && (words[0] == "all" || words[0] == "none")) return;
  if (words.empty()) throw UsageError("--select: expected all, none or #ID...");
  // An id needs # and at least one character after it, so a bare # is refused.
  for (const auto& w : words)
    if (w.size() < 2 || w[0] != '#')
      throw UsageError("--select: expected all, none or #ID..., got \"" + w + "\"");
}

void requireFile(const std::string& path, const char* what) {
  std::error_code ec;
  // With an error_code, a missing or unreadable path makes is_regular_file return false rather
  // than throw.
  if (!std::filesystem::is_regular_file(path, ec))
    throw UsageError(std::string(what) + " " + path + " does not exist or is no file");
}

// Runs check on a non-empty value and turns the std::invalid_argument it throws into a UsageError
// naming the option. An empty value means the option was not given.
template <class Check>
void checkOption(const char* option, const std::string& value, Check check) {
  if (value.empty()) return;
  try {
    check(value);
  } catch (const std::invalid_argument& e) {
    throw UsageError(std::string(option) + ": " + e.what());
  }
}

void checkHostOptions(const Options& o, bool session) {
  // These options matter only to a session. Each is refused without one, before any value is
  // checked.
  const std::pair<const char*, bool> sessionOnly[] = {
      {"--screen", !o.screen.empty()},        {"--host-version", !o.hostVersion.empty()},
      {"--os-version", !o.osVersion.empty()}, {"--browser", !o.browser.empty()},
      {"--trust", !o.trust.empty()},          {"--resolve", !o.resolve.empty()},
      {"--snapshots", !o.snapshots.empty()}};
  for (const auto& [option, given] : sessionOnly)
    if (given && !session) throw UsageError(std::string(option) + " needs a session");
  checkOption("--screen", o.screen, windows::parseScreen);
  checkOption("--host-version", o.hostVersion, parseHostVersion);
  checkOption("--os-version", o.osVersion, parseOsVersion);
  // --browser has no parser of its own, so its two words are checked here.
  if (!o.browser.empty() && o.browser != "none" && o.browser != "default")
    throw UsageError("--browser: expected none or default, got \"" + o.browser + "\"");
  checkOption("--trust", o.trust, checkTrustFile);
  // Each --resolve entry is checked alone, and the first bad one ends validation.
  for (const auto& entry : o.resolve) checkOption("--resolve", entry, checkResolveEntry);
}

void validate(Options& o, const std::vector<std::string>& selectValues,
              const std::vector<std::string>& dump, bool interactive) {
  // The modes are collected first and chosen later, so that an error can name two given together;
  // e.g. a document with --script gives "a document and --script cannot be combined". With three,
  // only the first two are named.
  std::vector<std::string> modes;
  if (!o.document.empty()) modes.push_back("a document");
  if (!o.script.empty()) modes.push_back("--script");
  if (interactive) modes.push_back("--interactive");
  if (!o.resourcesOf.empty()) modes.push_back("--resources");
  if (!dump.empty()) modes.push_back("--dump-resource");
  if (modes.empty())
    throw UsageError(
        "nothing to do: give a document, --script, --interactive, --resources or "
        "--dump-resource");
  if (modes.size() > 1) throw UsageError(modes[0] + " and " + modes[1] + " cannot be combined");

  // A document means one-go mode, and the per-document options are refused in every other mode.
  const bool oneGo = !o.document.empty();
  if (!oneGo) {
    if (!selectValues.empty()) throw UsageError("--select needs a document");
    if (!o.modifiers.empty()) throw UsageError("--modifiers needs a document");
    if (!o.choose.empty()) throw UsageError("--choose needs a document");
    if (!o.save.empty()) throw UsageError("--save needs a document");
  }
  // One-go, script and interactive runs are sessions. --resources and --dump-resource are not, so
  // session options are refused with them.
  const bool session = oneGo || !o.script.empty() || interactive;
  if (!session && !o.plugin.empty()) throw UsageError("--plugin needs a session");
  if (!session && !o.transcript.empty()) throw UsageError("--transcript needs a session");
  if (!session && !o.today.empty()) throw UsageError("--today needs a session");
  if (!session && !o.appData.empty()) throw UsageError("--appdata needs a session");
  checkHostOptions(o, session);
  if (!o.today.empty()) {
    try {
      // The parsed day is discarded. o.today keeps the text, which runSession passes to
      // Session::setToday.
      parseDayNumber(o.today);
    } catch (const std::invalid_argument& e) {
      throw UsageError(std::string("--today: ") + e.what());
    }
  }

  if (oneGo) {
    o.mode = Mode::OneGo;
    requireFile(o.document, "document");
    // Without --select, everything is selected, as if --select all were given.
    o.select =
        selectValues.empty() ? std::vector<std::string>{"all"} : splitSelection(selectValues);
    checkSelection(o.select);
    if (!o.modifiers.empty()) {
      try {
        // As with --today, only validity is checked here; o.modifiers stays as text for
        // Session::setModifiers.
        parseModifiers(o.modifiers);
      } catch (const std::invalid_argument& e) {
        throw UsageError(std::string("--modifiers: ") + e.what());
      }
    }
    // An empty list means no --choose was given, so the default item is chosen once.
    if (o.choose.empty()) o.choose.push_back("Add Arrowhead");
  } else if (!o.script.empty()) {
    o.mode = Mode::Script;
    // A missing script is a usage error with exit code 2, not a failed session.
    requireFile(o.script, "script");
  } else if (interactive) {
    o.mode = Mode::Interactive;
  } else if (!o.resourcesOf.empty()) {
    o.mode = Mode::Resources;
  } else {
    // Only --dump-resource is left. Its expected(3) makes CLI11 supply exactly three values here.
    o.mode = Mode::DumpResource;
    o.dumpType = dump[0];
    // A resource type is a four-character code such as PIPL, and its length is counted in bytes.
    if (o.dumpType.size() != 4)
      throw UsageError("--dump-resource: TYPE must be four characters, got \"" + dump[0] + "\"");
    const auto& id = dump[1];
    // from_chars must consume the whole ID and the value must fit in uint32_t, so "16000x", "-1"
    // or an overflowing number is refused.
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), o.dumpId);
    if (ec != std::errc() || end != id.data() + id.size())
      throw UsageError("--dump-resource: ID must be a number, got \"" + id + "\"");
    o.dumpLibrary = dump[2];
  }
}

}  // namespace

int parseOptions(int argc, char** argv, Options& o) {
  CLI::App app(kDescription, "plugin-host");
  app.footer(kFooter);
  std::vector<std::string> selectValues;
  std::vector<std::string> dump;
  bool interactive = false;

  app.add_option("DOCUMENT", o.document, "SVG document to work on in one go");
  app.add_option("--plugin", o.plugin,
                 "plug-in library to load (default: Tolvenrade.aip next to plugin-host)")
      ->type_name("LIB");
  // expected(1) with allow_extra_args(false) keeps --select from swallowing DOCUMENT after it.
  // take_all keeps the values of every repeat, in order.
  app.add_option("--select", selectValues,
                 "what to select: all, none, or ids like \"#p1 #p2\" (default: all)")
      ->type_name("WHAT")
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all();
  app.add_option("--modifiers", o.modifiers,
                 "modifier keys held while choosing: none, shift, alt, ctrl, or e.g. shift+alt")
      ->type_name("KEYS");
  app.add_option("--choose", o.choose,
                 "menu item to choose, by path (\"Object > Path > Add Arrowhead\") or unique "
                 "text; repeatable, in order (default: \"Add Arrowhead\")")
      ->type_name("ITEM")
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all();
  app.add_option("--save", o.save, "where to save the document (never the input, unless named)")
      ->type_name("OUT");
  app.add_option("--script", o.script, "play the session commands of a script file")
      ->type_name("FILE");
  app.add_flag("--interactive", interactive,
               "read session commands from the terminal (type help for the list)");
  app.add_option("--transcript", o.transcript,
                 "write every host-visible event to FILE, one JSON object per line")
      ->type_name("FILE");
  app.add_option("--today", o.today,
                 "the date of the clock for the session (default: the system clock's)")
      ->type_name("YYYY-MM-DD");
  app.add_option("--appdata", o.appData,
                 "the user's local application-data folder (default: $XDG_DATA_HOME or "
                 "~/.local/share)")
      ->type_name("DIR");
  app.add_option("--screen", o.screen,
                 "size of the screen that windows are centred on (default: 1920x1080)")
      ->type_name("WIDTHxHEIGHT");
  app.add_option("--host-version", o.hostVersion,
                 "the version the host application reports (default: 21.0.0)")
      ->type_name("MAJOR.MINOR.REVISION");
  app.add_option("--os-version", o.osVersion,
                 "the version the operating system reports (default: 10.0.0)")
      ->type_name("MAJOR.MINOR[.SP]");
  app.add_option("--browser", o.browser,
                 "none: the user has no web browser and opening URLs is refused (default: "
                 "default, which records each URL opened)")
      ->type_name("none|default");
  app.add_option("--trust", o.trust,
                 "PEM file of the certificates the system trusts (default: the system's store)")
      ->type_name("FILE");
  app.add_option("--resolve", o.resolve,
                 "resolve HOST:PORT to ADDRESS (and send it to PORT2) for plug-ins' network "
                 "requests; repeatable")
      ->type_name("HOST:PORT:ADDRESS[:PORT2]")
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all();
  app.add_option("--snapshots", o.snapshots,
                 "write an SVG picture of each window as it is shown into DIR")
      ->type_name("DIR");
  app.add_option("--resources", o.resourcesOf,
                 "list a library's resources, with its property list and version decoded")
      ->type_name("LIB");
  app.add_option("--dump-resource", dump, "write one resource's bytes to standard output")
      ->type_name("TYPE ID LIB")
      ->expected(3);

  try {
    app.parse(argc, argv);
    // validate runs inside the same try, so its UsageError gets the same one-line report and exit
    // code 2 as a parse error.
    validate(o, selectValues, dump, interactive);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "plugin-host: " << e.what() << " (see --help)\n";
    return 2;
  } catch (const UsageError& e) {
    std::cerr << "plugin-host: " << e.what() << " (see --help)\n";
    return 2;
  }
  // -1 tells the caller to go on to run with the validated options.
  return -1;
}

}  // namespace host::cli
