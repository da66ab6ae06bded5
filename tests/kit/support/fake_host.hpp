#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "abi/hdi_basic_suite.h"
#include "abi/hdi_matching_art_suite.h"
#include "abi/hdi_message.h"
#include "abi/hdi_path_style_suite.h"
#include "abi/hdi_path_suite.h"
#include "abi/hdi_types.h"
#include "fake_system_suites.hpp"
#include "fake_windows.hpp"

namespace kit_test {

// One art object of the fake document.
struct FakeArt {
  int32_t type = 0;
  int32_t attributes = 0;
  bool closed = false;
  std::vector<HdiPathSegment> segments;
  HdiPathStyle style{};
  std::vector<HdiArtHandle> children;
  HdiArtHandle parent = nullptr;
};

struct FakeMenuItem {
  std::string name;
  std::string group;
  std::string text;
  int32_t options = 0;
  bool removed = false;
};

// A group of the host's menus; a submenu hangs from its header item.
struct FakeMenuGroup {
  std::string name;
  HdiMenuItemHandle header = nullptr;
  int32_t options = 0;
  bool removed = false;
};

struct FakeNotifier {
  std::string name;
  std::string type;
};

struct AttributeCall {
  HdiArtHandle art;
  int32_t mask;
  int32_t value;
};

struct TransformCall {
  HdiArtHandle art;
  HdiMatrix matrix;
  double lineScale;
  int32_t flags;
};

struct NewArtCall {
  int32_t type;
  int32_t paintOrder;
  HdiArtHandle prep;
};

// An in-process host over a tiny in-memory model. It serves the suites the kit uses and records
// what the kit asked of it. One exists at a time; the suites reach it through a process-wide
// pointer.
class FakeHost {
 public:
  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // Null when none exists.
  static FakeHost* active();
  // The basic suite the messages carry, for tests that call the suites themselves.
  static const HdiBasicSuite& basicSuite();
  // The plug-in the messages name, for tests that call the suites themselves.
  static HdiPluginRef plugin();

  // Messages as the host sends them; each answers what PluginMain answered.
  HdiErr send(const char* caller, const char* selector);
  HdiErr startup();
  HdiErr shutdown();
  HdiErr notify(const char* type);
  HdiErr choose(HdiMenuItemHandle item);
  // The live item of that host name; fails the test when there is none.
  HdiErr choose(const std::string& itemName);

  // Building the document. Points are in the host's document coordinates.
  HdiArtHandle addArt(int32_t type, int32_t attributes = 0);
  HdiArtHandle addPath(const std::vector<HdiPathSegment>& segments, bool closed,
                       int32_t attributes = 0);
  HdiArtHandle addGroup(int32_t type, const std::vector<HdiArtHandle>& children,
                        int32_t attributes = 0);
  FakeArt& art(HdiArtHandle handle);
  // The handle of arts[index].
  static HdiArtHandle artHandle(std::size_t index);
  const FakeMenuItem* menuItem(const std::string& itemName) const;
  // A submenu someone else made: a header item in the group parent showing text, and a group of
  // the given name hanging from it.
  void addSubmenu(const std::string& name, const std::string& parent, const std::string& text);
  // The live group of that name; null when there is none.
  const FakeMenuGroup* menuGroup(const std::string& name) const;
  // Whether the suite function of that name is to fail (failingCalls).
  bool fails(const char* function) const { return failingCalls.count(function) != 0; }

  // What the host is like.
  std::string pluginName = "TolvenradePlugin";
  HdiErr pluginNameError = HDI_ERR_NONE;
  std::set<std::string> missingSuites;
  bool refuseMenuItems = false;
  bool documentOpen = true;
  HdiErr matchingArtError = HDI_ERR_NONE;
  bool refuseNewArt = false;
  int32_t modifierKeys = 0;
  // Suite functions, by name, that answer with an error.
  std::set<std::string> failingCalls;
  int32_t appVersion[3] = {21, 0, 0};
  bool browserAvailable = true;
  // The system. Without a clock of the test's the kit reads the system clock; without an
  // app-data folder asking for one is an error.
  std::optional<int64_t> clockSeconds;
  std::string appDataFolder;
  int32_t osVersion[3] = {10, 0, 0};
  // Network settings: a PEM file of trusted certificates (empty: the system's store) and
  // "HOST:PORT:ADDRESS[:PORT]" entries.
  std::string trustFile;
  std::vector<std::string> resolve;
  // What the system suite handed out stays valid until the plug-in is unloaded, also when the
  // test sets other values later.
  std::list<std::string> handedOutTexts;
  std::list<std::vector<const char*>> handedOutLists;
  // The main-thread queue is served only when asked for: without it the kit's web requests fail
  // at once instead of reaching the network.
  bool mainQueueAvailable = false;
  FakeMainQueue mainQueue;

  // What happened: host-visible events in order, and the calls of interest.
  std::vector<std::string> timeline;
  std::vector<std::string> debugOutput;
  std::vector<FakeNotifier> notifiers;
  std::vector<FakeMenuItem> menu;
  // Built-in groups first, then the added ones in order.
  std::vector<FakeMenuGroup> menuGroups;
  std::vector<std::string> openedUrls;
  FakeWindowSystem windows;
  std::vector<std::vector<HdiMatchingArtSpec>> matchQueries;
  std::vector<AttributeCall> attributeCalls;
  std::vector<TransformCall> transforms;
  std::vector<NewArtCall> newArtCalls;
  std::vector<HdiPathStyle> styleWrites;
  int outOfRangeSegmentReads = 0;
  int unreleasedMatchLists = 0;
  // Acquisitions minus releases, by suite name.
  std::map<std::string, int> heldSuites;
  int suiteAcquisitions = 0;

  // The document, in paint order from the bottom; a group's contents follow it.
  std::vector<HdiArtHandle> paintOrder;
  std::vector<FakeArt> arts;

 private:
  HdiMessageData messageData() const;
};

HdiPathSegment segment(double x, double y);
HdiPathSegment segment(HdiPoint anchor, HdiPoint in, HdiPoint out, bool corner = true);
HdiPathStyle strokedStyle(bool stroked);

}  // namespace kit_test
