// The fake host's suite lookup, plug-in names, notifier registration and debug output against
// the real host's. Left out: the fake's missing suites and failing name (faults it injects).
#include <sstream>
#include <string>

#include "abi/hdi_debug_suite.h"
#include "abi/hdi_notifier_suite.h"
#include "abi/hdi_plugins_suite.h"
#include "host/suites/suites.hpp"
#include "hosts.hpp"
#include "row_name.hpp"

namespace conformance {
namespace {

// One row of the table: a label for the row and a function that drives a host and returns a
// transcript of its answers.
struct PluginCase {
  const char* name;
  std::string (*play)(Host&);
};

// Gives Google Test the row's label when it prints the parameter, so a failing row is named by its
// label and not by the struct's bytes.
void PrintTo(const PluginCase& c, std::ostream* os) {
  *os << c.name;
}

class PluginConformance : public testing::TestWithParam<PluginCase> {};

// Each row is played on a fresh fake host and a fresh real host. The test passes only if both
// transcripts are equal character for character, so any difference in an answer, a read-back name
// or even a line break fails the row.
TEST_P(PluginConformance, TheFakeHostAnswersAsTheRealOne) {
  EXPECT_EQ(GetParam().play(*makeFakeHost()), GetParam().play(*makeRealHost()));
}

// Every suite the kit acquires, and names and versions that no host serves.
std::string lookUp(Host& host) {
  // A suite name and version pair to ask the host for.
  struct Wanted {
    const char* name;
    std::int32_t version;
  };
  // The system suite is asked for at two versions, so both must be served. The last four rows are
  // requests no host serves: the menu suite one version past its own, the system suite at version
  // 3, an unknown name and a null name.
  const Wanted wanted[] = {
      {HDI_BASIC_SUITE, HDI_BASIC_SUITE_VERSION},
      {HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION},
      {HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION},
      {HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION},
      {HDI_KEYBOARD_SUITE, HDI_KEYBOARD_SUITE_VERSION},
      {HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION},
      {HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION},
      {HDI_DOCUMENT_SUITE, HDI_DOCUMENT_SUITE_VERSION},
      {HDI_ART_SUITE, HDI_ART_SUITE_VERSION},
      {HDI_MATCHING_ART_SUITE, HDI_MATCHING_ART_SUITE_VERSION},
      {HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION},
      {HDI_PATH_STYLE_SUITE, HDI_PATH_STYLE_SUITE_VERSION},
      {HDI_TRANSFORM_ART_SUITE, HDI_TRANSFORM_ART_SUITE_VERSION},
      {HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION},
      {HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2},
      {HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION},
      {HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION},
      {HDI_URL_SUITE, HDI_URL_SUITE_VERSION},
      {HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION + 1},
      {HDI_SYSTEM_SUITE, 3},
      {"No Such Suite", 1},
      {nullptr, 1},
  };
  std::ostringstream out;
  for (const Wanted& w : wanted) {
    // The table pointer starts as a non-null value, the stream's address, so the transcript shows
    // whether a refused acquire sets it to null or leaves it alone.
    const void* table = &out;
    // Every row is released as well, even one whose acquire failed, so the transcript also records
    // how the host answers a release of something it never handed out.
    const HdiErr acquired = host.basic().acquireSuite(w.name, w.version, &table);
    out << (w.name != nullptr ? w.name : "(null)") << " " << w.version << ": " << said(acquired)
        << (table != nullptr ? ", a table" : ", none") << ", release "
        << said(host.basic().releaseSuite(w.name, w.version)) << "\n";
  }
  // The menu suite is one the host serves, so this call can fail only because the out-pointer is
  // null.
  out << "without a place for the table: "
      << said(host.basic().acquireSuite(HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION, nullptr)) << "\n";
  return out.str();
}

std::string names(Host& host) {
  const auto& plugins = host.suite<HdiPluginsSuite>(HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION);
  std::ostringstream out;
  const char* name = nullptr;
  // Each rename is read back at once, so the line shows the name the host keeps right after
  // setting it.
  out << "rename " << said(plugins.setPluginName(host.plugin(), "Renamed")) << ", read "
      << said(plugins.getPluginName(host.plugin(), &name)) << " " << name << "\n";
  // Runs after the first rename, so it records whether an empty name is accepted and what the host
  // reports after it.
  out << "rename to nothing " << said(plugins.setPluginName(host.plugin(), "")) << ", read "
      << said(plugins.getPluginName(host.plugin(), &name)) << " " << name << "\n";
  // A null name to set and a null place to read into must each be refused.
  out << "null name " << said(plugins.setPluginName(host.plugin(), nullptr)) << ", "
      << said(plugins.getPluginName(host.plugin(), nullptr)) << "\n";
  // A null plug-in reference is passed to both calls with otherwise valid arguments, so only the
  // missing plug-in can cause the answer.
  out << "unknown plug-in " << said(plugins.setPluginName(nullptr, "Other")) << ", "
      << said(plugins.getPluginName(nullptr, &name)) << "\n";
  return out.str();
}

std::string notifiers(Host& host) {
  const auto& notifiers =
      host.suite<HdiNotifierSuite>(HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION);
  const HdiPluginRef self = host.plugin();
  std::ostringstream out;
  HdiNotifierHandle first = nullptr;
  HdiNotifierHandle second = nullptr;
  // Both registrations must succeed and give two distinct non-null handles; "not two" covers a
  // null handle and a reused one alike.
  out << said(notifiers.addNotifier(self, "Started", HDI_NOTIFIER_APP_STARTED, &first)) << " "
      << said(notifiers.addNotifier(self, "Quitting", HDI_NOTIFIER_APP_SHUTDOWN, &second)) << " "
      << (first != nullptr && second != nullptr && first != second ? "two handles" : "not two")
      << "\n";
  // Starts null and is shared by the refused calls that have a place to write. If any of them
  // wrote a handle, the line ends with "a handle". The empty notification type is tried apart from
  // the null one.
  HdiNotifierHandle bad = nullptr;
  out << said(notifiers.addNotifier(nullptr, "N", HDI_NOTIFIER_APP_STARTED, &bad)) << " "
      << said(notifiers.addNotifier(self, nullptr, HDI_NOTIFIER_APP_STARTED, &bad)) << " "
      << said(notifiers.addNotifier(self, "N", nullptr, &bad)) << " "
      << said(notifiers.addNotifier(self, "N", "", &bad)) << " "
      << said(notifiers.addNotifier(self, "N", HDI_NOTIFIER_APP_STARTED, nullptr)) << " "
      << (bad == nullptr ? "no handle" : "a handle") << "\n";
  return out.str();
}

std::string debugOutput(Host& host) {
  const auto& debug = host.suite<HdiDebugSuite>(HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION);
  // A real line and a null string, so the transcript holds the answer to each.
  return std::string(said(debug.outputDebugString("a line\n"))) + " " +
         said(debug.outputDebugString(nullptr));
}

// Adding a row here is enough to compare one more behaviour on both hosts.
INSTANTIATE_TEST_SUITE_P(Table, PluginConformance,
                         testing::Values(PluginCase{"SuitesByNameAndVersion", lookUp},
                                         PluginCase{"PluginNames", names},
                                         PluginCase{"NotifierRegistration", notifiers},
                                         PluginCase{"DebugOutput", debugOutput}),
                         test_common::RowName());

}  // namespace
}  // namespace conformance
