#include "fake_host.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "abi/hdi_art_suite.h"
#include "abi/hdi_basic_suite.h"
#include "abi/hdi_debug_suite.h"
#include "abi/hdi_document_suite.h"
#include "abi/hdi_keyboard_suite.h"
#include "abi/hdi_matching_art_suite.h"
#include "abi/hdi_menu_suite.h"
#include "abi/hdi_notifier_suite.h"
#include "abi/hdi_plugins_suite.h"
#include "abi/hdi_transform_suite.h"
#include "fake_app_suites.hpp"
#include "hdi/core/entry_point.hpp"

namespace kit_test {
namespace {

// Set by the FakeHost constructor and cleared by its destructor. findSuite checks it for null, but
// every other suite function assumes a host is alive.
FakeHost* gActive = nullptr;

// Only the addresses of these bytes are used: one as the plugin ref and one as the open document's
// handle.
char gSelfTag;
char gDocumentTag;

FakeHost& host() {
  return *gActive;
}

HdiPluginRef selfRef() {
  return reinterpret_cast<HdiPluginRef>(&gSelfTag);
}

// Index 0 maps to handle value 1, so null never names a record. For example, the third art (index
// 2) gets handle value 3.
template <class Handle>
Handle handleAt(std::size_t index) {
  return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(index + 1));
}

// Reverses handleAt. A null handle wraps to the largest size_t, so callers must also reject null
// explicitly, as findArt, findItem and findGroup do.
template <class Handle>
std::size_t indexOf(Handle handle) {
  return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle)) - 1;
}

// Returns null for a null or past-the-end handle. This file only ever appends to arts, so a handle
// once issued keeps naming the same art for the host's life.
FakeArt* findArt(HdiArtHandle handle) {
  const std::size_t index = indexOf(handle);
  return handle != nullptr && index < host().arts.size() ? &host().arts[index] : nullptr;
}

// Sets err to BAD_PARAMETER for an unknown handle and to WRONG_ART for art that is not a path. The
// art is returned only when err is NONE, and the path suite functions pass err back to the caller
// unchanged.
FakeArt* findPath(HdiArtHandle handle, HdiErr& err) {
  FakeArt* art = findArt(handle);
  err = art == nullptr              ? HDI_ERR_BAD_PARAMETER
        : art->type != HDI_ART_PATH ? HDI_ERR_WRONG_ART
                                    : HDI_ERR_NONE;
  return err == HDI_ERR_NONE ? art : nullptr;
}

// Removed items keep their slot, so their handles never get reused, but they look up as null here.
FakeMenuItem* findItem(HdiMenuItemHandle handle) {
  const std::size_t index = indexOf(handle);
  if (handle == nullptr || index >= host().menu.size() || host().menu[index].removed) {
    return nullptr;
  }
  return &host().menu[index];
}

// Maps point p through the affine matrix: x' = a·x + c·y + tx and y' = b·x + d·y + ty. For
// example, with a = d = 2, b = c = 0 and tx = 5, ty = 0, the point (1,1) becomes (7,2).
HdiPoint apply(const HdiMatrix& m, HdiPoint p) {
  return HdiPoint{m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

// Moves every anchor and both handles of every segment, then recurses into the children. Stroke
// width, dash offset and dash values are scaled by lineScale only on paths, and at most
// HDI_MAX_DASH dash values are touched. The handle must name existing art; transformArt checks
// this for the top level only.
void applyTo(HdiArtHandle handle, const HdiMatrix& matrix, double lineScale) {
  FakeArt* art = findArt(handle);
  for (HdiPathSegment& s : art->segments) {
    s.p = apply(matrix, s.p);
    s.in = apply(matrix, s.in);
    s.out = apply(matrix, s.out);
  }
  if (art->type == HDI_ART_PATH) {
    HdiStrokeStyle& stroke = art->style.stroke;
    stroke.width *= lineScale;
    stroke.dash.offset *= lineScale;
    for (int32_t i = 0; i < stroke.dash.length && i < HDI_MAX_DASH; ++i) {
      stroke.dash.values[i] *= lineScale;
    }
  }
  for (HdiArtHandle child : std::vector<HdiArtHandle>(art->children)) {
    applyTo(child, matrix, lineScale);
  }
}

// --- SP Plug-ins Suite ---

HdiErr getPluginName(HdiPluginRef plugin, const char** name) {
  // Only the host's own plugin ref is accepted. pluginNameError lets a test script a failure once
  // the arguments pass. The returned pointer points into pluginName, so it stays good only until
  // that string changes.
  if (plugin != selfRef() || name == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().pluginNameError != HDI_ERR_NONE) {
    return host().pluginNameError;
  }
  *name = host().pluginName.c_str();
  return HDI_ERR_NONE;
}

HdiErr setPluginName(HdiPluginRef plugin, const char* name) {
  // An empty name is rejected as well as a null one.
  if (plugin != selfRef() || name == nullptr || *name == '\0') {
    return HDI_ERR_BAD_PARAMETER;
  }
  host().pluginName = name;
  host().timeline.push_back(std::string("setPluginName ") + name);
  return HDI_ERR_NONE;
}

const HdiPluginsSuite kPluginsSuite{getPluginName, setPluginName};

// --- HDI Debug Suite ---

HdiErr outputDebugString(const char* text) {
  if (text == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  host().debugOutput.emplace_back(text);
  host().timeline.push_back(std::string("debug ") + text);
  return HDI_ERR_NONE;
}

const HdiDebugSuite kDebugSuite{outputDebugString};

// --- AI Notifier Suite ---

HdiErr addNotifier(HdiPluginRef plugin, const char* name, const char* type,
                   HdiNotifierHandle* notifier) {
  // An empty type is rejected but an empty name is allowed. The handle is the notifier's index,
  // which FakeHost::notify finds again by its type.
  if (plugin != selfRef() || name == nullptr || type == nullptr || *type == '\0' ||
      notifier == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  host().notifiers.push_back({name, type});
  host().timeline.push_back(std::string("addNotifier ") + type);
  *notifier = handleAt<HdiNotifierHandle>(host().notifiers.size() - 1);
  return HDI_ERR_NONE;
}

const HdiNotifierSuite kNotifierSuite{addNotifier};

// --- AI Menu Suite ---

bool knownGroup(const std::string& name) {
  // menuGroup skips removed groups, so a removed group's name counts as unknown and can be used
  // again.
  return host().menuGroup(name) != nullptr;
}

// Same rules as findItem: null, out-of-range and removed groups all give null.
FakeMenuGroup* findGroup(HdiMenuGroupHandle handle) {
  const std::size_t index = indexOf(handle);
  if (handle == nullptr || index >= host().menuGroups.size() || host().menuGroups[index].removed) {
    return nullptr;
  }
  return &host().menuGroups[index];
}

// Live items in the order added, as handles.
std::vector<HdiMenuItemHandle> liveItems() {
  std::vector<HdiMenuItemHandle> live;
  for (std::size_t i = 0; i < host().menu.size(); ++i) {
    if (!host().menu[i].removed) {
      live.push_back(handleAt<HdiMenuItemHandle>(i));
    }
  }
  return live;
}

// Live groups in the host's order, as handles.
std::vector<HdiMenuGroupHandle> liveGroups() {
  std::vector<HdiMenuGroupHandle> live;
  for (std::size_t i = 0; i < host().menuGroups.size(); ++i) {
    if (!host().menuGroups[i].removed) {
      live.push_back(handleAt<HdiMenuGroupHandle>(i));
    }
  }
  return live;
}

// An item goes with the submenu that hangs from it, and that submenu's items with it.
void removeItemAndSubmenu(HdiMenuItemHandle handle) {
  // The handle must name a live item. Every live group headed by this item is removed, and each
  // live item in that group goes through this same function, so nested submenus are removed
  // depth-first. The timeline records each item and group in that order.
  FakeMenuItem* item = findItem(handle);
  item->removed = true;
  host().timeline.push_back("removeMenuItem " + item->name);
  for (FakeMenuGroup& group : host().menuGroups) {
    if (group.removed || group.header != handle) {
      continue;
    }
    group.removed = true;
    host().timeline.push_back("removeMenuGroup " + group.name);
    for (std::size_t i = 0; i < host().menu.size(); ++i) {
      if (!host().menu[i].removed && host().menu[i].group == group.name) {
        removeItemAndSubmenu(handleAt<HdiMenuItemHandle>(i));
      }
    }
  }
}

// Checks run in order: bad arguments give BAD_PARAMETER; an unknown or removed group gives
// NOT_FOUND; the refuseMenuItems switch or a live item with the same name gives REFUSED. A removed
// item's name can be added again and gets a new handle. Options are stored without checking.
HdiErr addMenuItem(HdiPluginRef plugin, const char* itemName, const char* groupName,
                   const char* text, int32_t options, HdiMenuItemHandle* item) {
  if (plugin != selfRef() || itemName == nullptr || groupName == nullptr || text == nullptr ||
      item == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (!knownGroup(groupName)) {
    return HDI_ERR_NOT_FOUND;
  }
  if (host().refuseMenuItems || host().menuItem(itemName) != nullptr) {
    return HDI_ERR_REFUSED;
  }
  host().menu.push_back({itemName, groupName, text, options, false});
  host().timeline.push_back(std::string("addMenuItem ") + itemName);
  *item = handleAt<HdiMenuItemHandle>(host().menu.size() - 1);
  return HDI_ERR_NONE;
}

// A stale handle still leaves a timeline entry, so tests can see a second removal of the same
// item.
HdiErr removeMenuItem(HdiMenuItemHandle handle) {
  if (handle == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (findItem(handle) == nullptr) {
    host().timeline.push_back("removeMenuItem of an item that is gone");
    return HDI_ERR_NOT_FOUND;
  }
  removeItemAndSubmenu(handle);
  return HDI_ERR_NONE;
}

HdiErr getItemText(HdiMenuItemHandle handle, const char** text) {
  // The lookup result is used only after the null check on text, so a null out-pointer takes
  // precedence over an unknown handle. The scripted failure comes last.
  const FakeMenuItem* item = findItem(handle);
  if (text == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (item == nullptr) {
    return HDI_ERR_NOT_FOUND;
  }
  if (host().fails("getItemText")) {
    return HDI_ERR_REFUSED;
  }
  *text = item->text.c_str();
  return HDI_ERR_NONE;
}

HdiErr getItemName(HdiMenuItemHandle handle, const char** name) {
  const FakeMenuItem* item = findItem(handle);
  if (name == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (item == nullptr) {
    return HDI_ERR_NOT_FOUND;
  }
  *name = item->name.c_str();
  return HDI_ERR_NONE;
}

// Only live items are counted, matching the list getNthMenuItem indexes into.
HdiErr countMenuItems(int32_t* count) {
  if (count == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("countMenuItems")) {
    return HDI_ERR_REFUSED;
  }
  *count = static_cast<int32_t>(liveItems().size());
  return HDI_ERR_NONE;
}

// Indexes the live items, so a removal shifts later indices down. For example, with items 0, 1 and
// 2 and item 1 removed, index 1 returns item 2's handle. Unlike countMenuItems, this call has no
// scripted failure.
HdiErr getNthMenuItem(int32_t index, HdiMenuItemHandle* item) {
  const std::vector<HdiMenuItemHandle> live = liveItems();
  if (item == nullptr || index < 0 || static_cast<std::size_t>(index) >= live.size()) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *item = live[static_cast<std::size_t>(index)];
  return HDI_ERR_NONE;
}

HdiErr addMenuGroupAsSubMenu(HdiPluginRef plugin, const char* groupName, int32_t options,
                             HdiMenuItemHandle header, HdiMenuGroupHandle* group) {
  // The header must be a live item; a null header also gives NOT_FOUND. The name must not belong
  // to a live group, and an item may head at most one live submenu; both of these give REFUSED, as
  // does the scripted failure.
  if (plugin != selfRef() || groupName == nullptr || group == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (findItem(header) == nullptr) {
    return HDI_ERR_NOT_FOUND;
  }
  if (host().fails("addMenuGroupAsSubMenu") || knownGroup(groupName)) {
    return HDI_ERR_REFUSED;
  }
  for (const FakeMenuGroup& existing : host().menuGroups) {
    if (!existing.removed && existing.header == header) {
      return HDI_ERR_REFUSED;
    }
  }
  host().menuGroups.push_back({groupName, header, options, false});
  host().timeline.push_back(std::string("addMenuGroup ") + groupName);
  *group = handleAt<HdiMenuGroupHandle>(host().menuGroups.size() - 1);
  return HDI_ERR_NONE;
}

HdiErr countMenuGroups(int32_t* count) {
  if (count == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("countMenuGroups")) {
    return HDI_ERR_REFUSED;
  }
  *count = static_cast<int32_t>(liveGroups().size());
  return HDI_ERR_NONE;
}

HdiErr getNthMenuGroup(int32_t index, HdiMenuGroupHandle* group) {
  // The index range is checked before the scripted failure, so an out-of-range index always
  // reports BAD_PARAMETER.
  const std::vector<HdiMenuGroupHandle> live = liveGroups();
  if (group == nullptr || index < 0 || static_cast<std::size_t>(index) >= live.size()) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("getNthMenuGroup")) {
    return HDI_ERR_REFUSED;
  }
  *group = live[static_cast<std::size_t>(index)];
  return HDI_ERR_NONE;
}

HdiErr getMenuGroupName(HdiMenuGroupHandle handle, const char** name) {
  // Like getItemText: a null out-pointer, then an unknown group, then the scripted failure.
  const FakeMenuGroup* group = findGroup(handle);
  if (name == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (group == nullptr) {
    return HDI_ERR_NOT_FOUND;
  }
  if (host().fails("getMenuGroupName")) {
    return HDI_ERR_REFUSED;
  }
  *name = group->name.c_str();
  return HDI_ERR_NONE;
}

const HdiMenuSuite kMenuSuite{
    addMenuItem,    removeMenuItem,        getItemText,     getItemName,     countMenuItems,
    getNthMenuItem, addMenuGroupAsSubMenu, countMenuGroups, getNthMenuGroup, getMenuGroupName};

// --- AI Document Suite ---

HdiErr getCurrentDocument(HdiDocumentHandle* document) {
  *document = host().documentOpen ? reinterpret_cast<HdiDocumentHandle>(&gDocumentTag) : nullptr;
  // The handle, or null when no document is open, is written before returning NO_DOCUMENT, so the
  // out-pointer must be non-null.
  return host().documentOpen ? HDI_ERR_NONE : HDI_ERR_NO_DOCUMENT;
}

const HdiDocumentSuite kDocumentSuite{getCurrentDocument};

// --- AI Matching Art Suite ---

bool matches(const FakeArt& art, const HdiMatchingArtSpec& spec) {
  // The type matches when the spec asks for any type or for this one. Attributes match when the
  // bits selected by whichAttr equal attr exactly. For example, whichAttr 0b11 with attr 0b01
  // matches attributes 0b101 but not 0b111.
  return (spec.type == HDI_ART_ANY || spec.type == art.type) &&
         (art.attributes & spec.whichAttr) == spec.attr;
}

HdiErr getMatchingArt(const HdiMatchingArtSpec* specs, int32_t specCount, HdiArtHandle** list,
                      int32_t* count) {
  // Art is returned in paint order when any spec matches it, so zero specs match nothing. An empty
  // result returns NONE with a null list and zero count and allocates nothing. Otherwise the list
  // comes from new[] and is counted in unreleasedMatchLists until releaseMatchingArt deletes it.
  if (list == nullptr || count == nullptr || specCount < 0 || (specCount > 0 && specs == nullptr)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // The query is logged before the document and error checks, so tests see it even when the call
  // fails.
  host().matchQueries.emplace_back(specs, specs + specCount);
  *list = nullptr;
  *count = 0;
  if (!host().documentOpen) {
    return HDI_ERR_NO_DOCUMENT;
  }
  if (host().matchingArtError != HDI_ERR_NONE) {
    return host().matchingArtError;
  }
  std::vector<HdiArtHandle> found;
  for (HdiArtHandle handle : host().paintOrder) {
    // paintOrder is expected to hold only handles of existing art.
    const FakeArt& art = *findArt(handle);
    if (std::any_of(specs, specs + specCount,
                    [&](const HdiMatchingArtSpec& spec) { return matches(art, spec); })) {
      found.push_back(handle);
    }
  }
  if (found.empty()) {
    return HDI_ERR_NONE;
  }
  *list = new HdiArtHandle[found.size()];
  std::copy(found.begin(), found.end(), *list);
  *count = static_cast<int32_t>(found.size());
  ++host().unreleasedMatchLists;
  return HDI_ERR_NONE;
}

HdiErr releaseMatchingArt(HdiArtHandle* list) {
  // A null list is accepted and not counted, which matches the null list that getMatchingArt hands
  // out for an empty result.
  if (list != nullptr) {
    --host().unreleasedMatchLists;
    delete[] list;
  }
  return HDI_ERR_NONE;
}

const HdiMatchingArtSuite kMatchingArtSuite{getMatchingArt, releaseMatchingArt};

// --- AI Art Suite ---

// Where the art and everything inside it ends in the paint order.
std::vector<HdiArtHandle>::iterator pastContents(HdiArtHandle handle) {
  // Walks the art's whole subtree, keeps the latest paint-order position of any member, then steps
  // one past it. For example, with order [G, A, B, C] and G holding A and B, last ends on B and
  // the result points at C.
  auto& order = host().paintOrder;
  std::vector<HdiArtHandle> pending{handle};
  auto last = std::find(order.begin(), order.end(), handle);
  while (!pending.empty()) {
    const HdiArtHandle next = pending.back();
    pending.pop_back();
    last = std::max(last, std::find(order.begin(), order.end(), next));
    const auto& children = findArt(next)->children;
    pending.insert(pending.end(), children.begin(), children.end());
  }
  return last + 1;
}

HdiErr newArt(int32_t type, int32_t paintOrder, HdiArtHandle prep, HdiArtHandle* created) {
  // The call and a timeline entry are recorded before any check, so refused calls stay visible.
  host().newArtCalls.push_back({type, paintOrder, prep});
  host().timeline.push_back("newArt");
  if (created == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *created = nullptr;
  if (host().refuseNewArt) {
    return HDI_ERR_REFUSED;
  }
  if (!host().documentOpen) {
    return HDI_ERR_NO_DOCUMENT;
  }
  const FakeArt* reference = findArt(prep);
  // Only paths and groups can be created, and a prep that is given must name existing art.
  if ((type != HDI_ART_PATH && type != HDI_ART_GROUP) ||
      (prep != nullptr && reference == nullptr)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  const bool beside = paintOrder == HDI_PLACE_ABOVE || paintOrder == HDI_PLACE_BELOW;
  const bool inside =
      paintOrder == HDI_PLACE_INSIDE_ON_TOP || paintOrder == HDI_PLACE_INSIDE_ON_BOTTOM;
  // ABOVE and BELOW need a prep to sit beside. Inside placement with a null prep means the
  // document's top level.
  if ((!beside && !inside) || (beside && reference == nullptr)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (inside && reference != nullptr && reference->type != HDI_ART_GROUP &&
      reference->type != HDI_ART_LAYER) {
    return HDI_ERR_WRONG_ART;
  }
  // Inside placement makes prep the parent, which is null at top level. Beside placement takes
  // prep's parent.
  const HdiArtHandle parent = inside ? prep : reference != nullptr ? reference->parent : nullptr;
  // Unlike addArt, the new art gets zero attributes, no segments and a value-initialised style
  // rather than strokedStyle.
  host().arts.push_back(FakeArt{type, 0, false, {}, {}, {}, parent});
  const HdiArtHandle art = handleAt<HdiArtHandle>(host().arts.size() - 1);
  auto& order = host().paintOrder;
  // ABOVE goes past prep and all its contents; BELOW goes just before prep. Inside at top level
  // goes to the end or the start. Inside a group, ON_TOP goes past the group's contents and
  // ON_BOTTOM goes right after the group itself, because a group precedes its contents.
  if (paintOrder == HDI_PLACE_ABOVE) {
    order.insert(pastContents(prep), art);
  } else if (paintOrder == HDI_PLACE_BELOW) {
    order.insert(std::find(order.begin(), order.end(), prep), art);
  } else if (prep == nullptr) {
    order.insert(paintOrder == HDI_PLACE_INSIDE_ON_TOP ? order.end() : order.begin(), art);
  } else {
    order.insert(paintOrder == HDI_PLACE_INSIDE_ON_TOP
                     ? pastContents(prep)
                     : std::find(order.begin(), order.end(), prep) + 1,
                 art);
  }
  // A group's children, bottom first.
  if (parent != nullptr) {
    // For inside placement prep is the parent itself, so at is not used and only end or begin is
    // chosen. Top-level art has no child list to update.
    auto& siblings = findArt(parent)->children;
    const auto at = std::find(siblings.begin(), siblings.end(), prep);
    const auto place = paintOrder == HDI_PLACE_ABOVE           ? at + 1
                       : paintOrder == HDI_PLACE_BELOW         ? at
                       : paintOrder == HDI_PLACE_INSIDE_ON_TOP ? siblings.end()
                                                               : siblings.begin();
    siblings.insert(place, art);
  }
  *created = art;
  return HDI_ERR_NONE;
}

HdiErr getArtType(HdiArtHandle handle, int32_t* type) {
  const FakeArt* art = findArt(handle);
  if (art == nullptr || type == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *type = art->type;
  return HDI_ERR_NONE;
}

HdiErr getArtUserAttr(HdiArtHandle handle, int32_t mask, int32_t* attributes) {
  const FakeArt* art = findArt(handle);
  if (art == nullptr || attributes == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *attributes = art->attributes & mask;
  return HDI_ERR_NONE;
}

HdiErr setArtUserAttr(HdiArtHandle handle, int32_t mask, int32_t attributes) {
  // The call is logged before the handle check.
  host().attributeCalls.push_back({handle, mask, attributes});
  FakeArt* art = findArt(handle);
  if (art == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // Only the masked bits change. For example, attributes 0b1100 with mask 0b0110 and new value
  // 0b0011 become 0b1010.
  art->attributes = (art->attributes & ~mask) | (attributes & mask);
  return HDI_ERR_NONE;
}

HdiErr getArtFirstChild(HdiArtHandle handle, HdiArtHandle* child) {
  const FakeArt* art = findArt(handle);
  if (art == nullptr || child == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *child = art->children.empty() ? nullptr : art->children.front();
  return HDI_ERR_NONE;
}

HdiErr getArtSibling(HdiArtHandle handle, HdiArtHandle* sibling) {
  const FakeArt* art = findArt(handle);
  if (art == nullptr || sibling == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *sibling = nullptr;
  // The sibling is the next child of the same parent. Top-level art has no parent, so it reports
  // no sibling even when other top-level art exists.
  if (art->parent != nullptr) {
    const auto& siblings = findArt(art->parent)->children;
    const auto at = std::find(siblings.begin(), siblings.end(), handle);
    if (at + 1 != siblings.end()) {
      *sibling = *(at + 1);
    }
  }
  return HDI_ERR_NONE;
}

const HdiArtSuite kArtSuite{newArt,         getArtType,       getArtUserAttr,
                            setArtUserAttr, getArtFirstChild, getArtSibling};

// --- AI Path Suite ---

HdiErr getPathSegmentCount(HdiArtHandle handle, int32_t* count) {
  HdiErr err;
  const FakeArt* art = findPath(handle, err);
  if (art != nullptr) {
    *count = static_cast<int32_t>(art->segments.size());
  }
  return err;
}

HdiErr setPathSegmentCount(HdiArtHandle handle, int32_t count) {
  HdiErr err;
  FakeArt* art = findPath(handle, err);
  if (art == nullptr || count < 0) {
    return art == nullptr ? err : HDI_ERR_BAD_PARAMETER;
  }
  const HdiPathSegment last = art->segments.empty() ? HdiPathSegment{} : art->segments.back();
  // Growing pads with corner segments whose anchor and handles all sit on the last anchor, or on a
  // default point when the path was empty. For example, [(0,0),(5,5)] resized to 4 adds two
  // segments at (5,5). Shrinking drops the tail.
  art->segments.resize(static_cast<std::size_t>(count), HdiPathSegment{last.p, last.p, last.p, 1});
  return HDI_ERR_NONE;
}

HdiErr getPathSegments(HdiArtHandle handle, int32_t start, int32_t count,
                       HdiPathSegment* segments) {
  HdiErr err;
  const FakeArt* art = findPath(handle, err);
  if (art == nullptr) {
    return err;
  }
  // The range must lie wholly inside the path, and the sum is taken in size_t so large values
  // can't overflow. Each rejected read is counted in outOfRangeSegmentReads.
  if (start < 0 || count < 0 ||
      static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > art->segments.size()) {
    ++host().outOfRangeSegmentReads;
    return HDI_ERR_BAD_PARAMETER;
  }
  std::copy_n(art->segments.begin() + start, count, segments);
  return HDI_ERR_NONE;
}

HdiErr setPathSegments(HdiArtHandle handle, int32_t start, int32_t count,
                       const HdiPathSegment* segments) {
  HdiErr err;
  FakeArt* art = findPath(handle, err);
  if (art == nullptr) {
    return err;
  }
  // start may be at most the current count, and writing past the end first grows the path with
  // default segments. For example, with 3 segments, start 2 and count 3 resize the path to 5, then
  // overwrite segments 2 to 4; start 4 is rejected.
  if (start < 0 || count < 0 || static_cast<std::size_t>(start) > art->segments.size()) {
    return HDI_ERR_BAD_PARAMETER;
  }
  const std::size_t end = static_cast<std::size_t>(start) + static_cast<std::size_t>(count);
  if (end > art->segments.size()) {
    art->segments.resize(end);
  }
  std::copy_n(segments, count, art->segments.begin() + start);
  return HDI_ERR_NONE;
}

HdiErr getPathClosed(HdiArtHandle handle, HdiBool* closed) {
  HdiErr err;
  const FakeArt* art = findPath(handle, err);
  if (art != nullptr) {
    *closed = art->closed ? 1 : 0;
  }
  return err;
}

HdiErr setPathClosed(HdiArtHandle handle, HdiBool closed) {
  HdiErr err;
  FakeArt* art = findPath(handle, err);
  if (art != nullptr) {
    art->closed = closed != 0;
  }
  return err;
}

HdiErr reversePathSegments(HdiArtHandle handle) {
  HdiErr err;
  FakeArt* art = findPath(handle, err);
  if (art == nullptr) {
    return err;
  }
  // The order is reversed and each segment's in and out handles are swapped, so the curve keeps
  // its shape while its direction flips.
  std::reverse(art->segments.begin(), art->segments.end());
  for (HdiPathSegment& s : art->segments) {
    std::swap(s.in, s.out);
  }
  host().timeline.push_back("reversePathSegments");
  return HDI_ERR_NONE;
}

const HdiPathSuite kPathSuite{getPathSegmentCount, setPathSegmentCount, getPathSegments,
                              setPathSegments,     getPathClosed,       setPathClosed,
                              reversePathSegments};

// --- AI Path Style Suite ---

bool validColor(const HdiColor& color) {
  // Only the none, gray and RGB colour kinds are accepted.
  return color.kind == HDI_COLOR_NONE || color.kind == HDI_COLOR_GRAY ||
         color.kind == HDI_COLOR_RGB;
}

HdiErr getPathStyle(HdiArtHandle handle, HdiPathStyle* style) {
  // A null style is checked before the handle.
  if (style == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  HdiErr err;
  const FakeArt* art = findPath(handle, err);
  if (art != nullptr) {
    *style = art->style;
  }
  return err;
}

HdiErr setPathStyle(HdiArtHandle handle, const HdiPathStyle* style) {
  if (style == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  HdiErr err;
  FakeArt* art = findPath(handle, err);
  if (art == nullptr) {
    return err;
  }
  // Every write is logged before validation, so rejected styles are visible to tests. A rejected
  // write leaves the art's style unchanged.
  host().styleWrites.push_back(*style);
  const HdiStrokeStyle& stroke = style->stroke;
  // Cap and join are checked as numeric ranges between their first and last named values. The dash
  // length must lie between 0 and HDI_MAX_DASH.
  if (stroke.cap < HDI_CAP_BUTT || stroke.cap > HDI_CAP_PROJECTING ||
      stroke.join < HDI_JOIN_MITER || stroke.join > HDI_JOIN_BEVEL || stroke.width < 0 ||
      stroke.dash.length < 0 || stroke.dash.length > HDI_MAX_DASH ||
      !validColor(style->fill.color) || !validColor(stroke.color)) {
    return HDI_ERR_BAD_PARAMETER;
  }
  art->style = *style;
  return HDI_ERR_NONE;
}

const HdiPathStyleSuite kPathStyleSuite{getPathStyle, setPathStyle};

// --- AI Transform Art Suite ---

HdiErr transformArt(HdiArtHandle handle, const HdiMatrix* matrix, double lineScale, int32_t flags) {
  if (matrix == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  // Logged before the handle check, so transforms of unknown art are still recorded. flags is
  // recorded but not acted on here.
  host().transforms.push_back({handle, *matrix, lineScale, flags});
  host().timeline.push_back("transformArt");
  if (findArt(handle) == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  applyTo(handle, *matrix, lineScale);
  return HDI_ERR_NONE;
}

const HdiTransformArtSuite kTransformArtSuite{transformArt};

// --- HDI Keyboard Suite ---

HdiErr getModifierKeys(int32_t* modifiers) {
  if (modifiers == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *modifiers = host().modifierKeys;
  return HDI_ERR_NONE;
}

const HdiKeyboardSuite kKeyboardSuite{getModifierKeys};

// --- SP Basic Suite ---

HdiErr acquireSuite(const char* name, int32_t version, const void** table);
HdiErr releaseSuite(const char* name, int32_t version);

// A name and a version together pick one table.
struct SuiteEntry {
  const char* name;
  int32_t version;
  const void* table;
};

const HdiBasicSuite kBasicSuite{acquireSuite, releaseSuite};

// The System suite appears under two versions with separate tables, since lookup matches the
// version as well as the name.
const SuiteEntry kSuites[] = {
    {HDI_BASIC_SUITE, HDI_BASIC_SUITE_VERSION, &kBasicSuite},
    {HDI_PLUGINS_SUITE, HDI_PLUGINS_SUITE_VERSION, &kPluginsSuite},
    {HDI_DEBUG_SUITE, HDI_DEBUG_SUITE_VERSION, &kDebugSuite},
    {HDI_NOTIFIER_SUITE, HDI_NOTIFIER_SUITE_VERSION, &kNotifierSuite},
    {HDI_MENU_SUITE, HDI_MENU_SUITE_VERSION, &kMenuSuite},
    {HDI_DOCUMENT_SUITE, HDI_DOCUMENT_SUITE_VERSION, &kDocumentSuite},
    {HDI_MATCHING_ART_SUITE, HDI_MATCHING_ART_SUITE_VERSION, &kMatchingArtSuite},
    {HDI_ART_SUITE, HDI_ART_SUITE_VERSION, &kArtSuite},
    {HDI_PATH_SUITE, HDI_PATH_SUITE_VERSION, &kPathSuite},
    {HDI_PATH_STYLE_SUITE, HDI_PATH_STYLE_SUITE_VERSION, &kPathStyleSuite},
    {HDI_TRANSFORM_ART_SUITE, HDI_TRANSFORM_ART_SUITE_VERSION, &kTransformArtSuite},
    {HDI_KEYBOARD_SUITE, HDI_KEYBOARD_SUITE_VERSION, &kKeyboardSuite},
    {HDI_WINDOW_SUITE, HDI_WINDOW_SUITE_VERSION, &kFakeWindowSuite},
    {HDI_RUNTIME_SUITE, HDI_RUNTIME_SUITE_VERSION, &kFakeRuntimeSuite},
    {HDI_URL_SUITE, HDI_URL_SUITE_VERSION, &kFakeUrlSuite},
    {HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION, &kFakeSystemSuite},
    {HDI_SYSTEM_SUITE, HDI_SYSTEM_SUITE_VERSION_2, &kFakeSystemSuite2},
    {HDI_MAIN_QUEUE_SUITE, HDI_MAIN_QUEUE_SUITE_VERSION, &kFakeMainQueueSuite},
};

const SuiteEntry* findSuite(const char* name, int32_t version) {
  // Nothing is found while no host is alive, for a null name, for a name the test put in
  // missingSuites, or for the main-queue suite while mainQueueAvailable is off.
  if (gActive == nullptr || name == nullptr || host().missingSuites.count(name) != 0) {
    return nullptr;
  }
  if (!host().mainQueueAvailable && std::string(name) == HDI_MAIN_QUEUE_SUITE) {
    return nullptr;
  }
  // An exact name and version match is required, so an unlisted version of a known suite is not
  // found.
  for (const SuiteEntry& suite : kSuites) {
    if (suite.version == version && std::string(suite.name) == name) {
      return &suite;
    }
  }
  return nullptr;
}

HdiErr acquireSuite(const char* name, int32_t version, const void** table) {
  if (table == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  const SuiteEntry* suite = findSuite(name, version);
  *table = suite != nullptr ? suite->table : nullptr;
  if (suite == nullptr) {
    return HDI_ERR_SUITE_NOT_FOUND;
  }
  // heldSuites is keyed by name alone, so both System versions share one count. Release lowers the
  // count, and tests can check acquire and release balance.
  ++host().heldSuites[name];
  ++host().suiteAcquisitions;
  return HDI_ERR_NONE;
}

HdiErr releaseSuite(const char* name, int32_t version) {
  // A suite the host no longer finds, for example one added to missingSuites after it was
  // acquired, returns NOT_FOUND without lowering its count.
  if (findSuite(name, version) == nullptr) {
    return HDI_ERR_SUITE_NOT_FOUND;
  }
  --host().heldSuites[name];
  return HDI_ERR_NONE;
}

}  // namespace

FakeHost::FakeHost() {
  // A newer host replaces the registered one, and any host's destructor clears the registration.
  // The about and object-paths groups exist from the start, so plugins can add items to them.
  gActive = this;
  menuGroups.push_back({HDI_MENU_GROUP_ABOUT, nullptr, 0, false});
  menuGroups.push_back({HDI_MENU_GROUP_OBJECT_PATHS, nullptr, 0, false});
}

FakeHost::~FakeHost() {
  gActive = nullptr;
}

const HdiBasicSuite& FakeHost::basicSuite() {
  return kBasicSuite;
}

HdiPluginRef FakeHost::plugin() {
  return selfRef();
}

FakeHost* FakeHost::active() {
  return gActive;
}

HdiMessageData FakeHost::messageData() const {
  // The plugin reaches every other suite through the basic suite carried here.
  return HdiMessageData{selfRef(), nullptr, &kBasicSuite};
}

HdiErr FakeHost::send(const char* caller, const char* selector) {
  HdiInterfaceMessage message{messageData()};
  return PluginMain(caller, selector, &message);
}

HdiErr FakeHost::startup() {
  return send(HDI_CALLER_INTERFACE, HDI_SELECTOR_STARTUP);
}

HdiErr FakeHost::shutdown() {
  return send(HDI_CALLER_INTERFACE, HDI_SELECTOR_SHUTDOWN);
}

HdiErr FakeHost::notify(const char* type) {
  HdiNotifierHandle handle = nullptr;
  // When several notifiers share a type, the last one registered wins. When none matches, the
  // message still goes out with a null handle.
  for (std::size_t i = 0; i < notifiers.size(); ++i) {
    if (notifiers[i].type == type) {
      handle = handleAt<HdiNotifierHandle>(i);
    }
  }
  HdiNotifierMessage message{messageData(), handle, type, nullptr};
  return PluginMain(HDI_CALLER_NOTIFIER, HDI_SELECTOR_NOTIFY, &message);
}

HdiErr FakeHost::choose(HdiMenuItemHandle item) {
  HdiMenuMessage message{messageData(), item};
  return PluginMain(HDI_CALLER_MENU, HDI_SELECTOR_GO, &message);
}

HdiErr FakeHost::choose(const std::string& itemName) {
  // The first live item with that name is chosen. An unknown name fails the test and returns
  // NOT_FOUND without calling the plugin.
  for (std::size_t i = 0; i < menu.size(); ++i) {
    if (!menu[i].removed && menu[i].name == itemName) {
      return choose(handleAt<HdiMenuItemHandle>(i));
    }
  }
  ADD_FAILURE() << "no menu item named " << itemName;
  return HDI_ERR_NOT_FOUND;
}

HdiArtHandle FakeHost::artHandle(std::size_t index) {
  // The handle is computed without checking that the art exists.
  return handleAt<HdiArtHandle>(index);
}

HdiArtHandle FakeHost::addArt(int32_t type, int32_t attributes) {
  // Art built by a test starts at top level and on top of the paint order, with
  // strokedStyle(true).
  arts.push_back(FakeArt{type, attributes, false, {}, strokedStyle(true), {}, nullptr});
  const HdiArtHandle handle = handleAt<HdiArtHandle>(arts.size() - 1);
  paintOrder.push_back(handle);
  return handle;
}

HdiArtHandle FakeHost::addPath(const std::vector<HdiPathSegment>& segments, bool closed,
                               int32_t attributes) {
  const HdiArtHandle handle = addArt(HDI_ART_PATH, attributes);
  art(handle).segments = segments;
  art(handle).closed = closed;
  return handle;
}

HdiArtHandle FakeHost::addGroup(int32_t type, const std::vector<HdiArtHandle>& children,
                                int32_t attributes) {
  const HdiArtHandle group = addArt(type, attributes);
  // Each child moves to the end of the paint order in the given order, behind the group. For
  // example, order [A, B, C] followed by addGroup({A, C}) gives [B, G, A, C].
  for (HdiArtHandle child : children) {
    art(child).parent = group;
    art(group).children.push_back(child);
    // The group's contents follow it in the document's order.
    paintOrder.erase(std::find(paintOrder.begin(), paintOrder.end(), child));
    paintOrder.push_back(child);
  }
  return group;
}

FakeArt& FakeHost::art(HdiArtHandle handle) {
  // at() throws std::out_of_range for an unknown handle, and a null handle maps to the largest
  // index.
  return arts.at(indexOf(handle));
}

void FakeHost::addSubmenu(const std::string& name, const std::string& parent,
                          const std::string& text) {
  // Adds a header item to the parent group and a submenu group of the same name headed by it,
  // matching the structure removeItemAndSubmenu takes apart.
  menu.push_back({name, parent, text, HDI_MENU_ITEM_OPTION_ORDINARY, false});
  menuGroups.push_back(
      {name, handleAt<HdiMenuItemHandle>(menu.size() - 1), HDI_MENU_GROUP_OPTION_SUBMENU, false});
}

const FakeMenuGroup* FakeHost::menuGroup(const std::string& name) const {
  // Removed groups are skipped, so the first live group with the name is returned.
  for (const FakeMenuGroup& group : menuGroups) {
    if (!group.removed && group.name == name) {
      return &group;
    }
  }
  return nullptr;
}

const FakeMenuItem* FakeHost::menuItem(const std::string& itemName) const {
  // Removed items are skipped, so the first live item with the name is returned.
  for (const FakeMenuItem& item : menu) {
    if (!item.removed && item.name == itemName) {
      return &item;
    }
  }
  return nullptr;
}

HdiPathSegment segment(double x, double y) {
  // Both handles sit on the anchor, so the segment has no curve at its point.
  return segment({x, y}, {x, y}, {x, y});
}

HdiPathSegment segment(HdiPoint anchor, HdiPoint in, HdiPoint out, bool corner) {
  return HdiPathSegment{anchor, in, out, static_cast<HdiBool>(corner ? 1 : 0)};
}

HdiPathStyle strokedStyle(bool stroked) {
  // Everything not set here, including the fill, stays zeroed, and stroked toggles only
  // strokePaint.
  HdiPathStyle style{};
  style.strokePaint = stroked ? 1 : 0;
  style.stroke.color.kind = HDI_COLOR_GRAY;
  style.stroke.color.gray = 1.0;
  style.stroke.width = 1.0;
  style.stroke.miterLimit = 4.0;
  style.resolution = 800.0;
  return style;
}

}  // namespace kit_test
