/*
 * Answers questions about the host through its suites, returning 0, false or null whenever a suite
 * is missing or a call fails. HostApp is a single function-local static. currentDocument only
 * checks that the host has a current document, then hands out the same ActiveDocument member every
 * time. menuGroupAt pairs a host group with the menu item that has the same name.
 */
#include "hdi/core/host_app.hpp"

#include "host_menu_groups.hpp"
#include "host_suites.hpp"

namespace hdi::core {
namespace {

constexpr std::int32_t kPlatformBits = 64;

// The first host item whose host name is name; null when there is none. False on a host error.
bool findItemNamed(const HdiMenuSuite& menus, const std::string& name, HdiMenuItemHandle& found) {
  found = nullptr;
  int32_t count = 0;
  if (menus.countMenuItems(&count) != HDI_ERR_NONE) {
    return false;
  }
  // A host failure at any index ends the whole search with false, whereas an item whose name
  // cannot be read is only skipped.
  for (int32_t i = 0; i < count; ++i) {
    HdiMenuItemHandle item = nullptr;
    if (menus.getNthMenuItem(i, &item) != HDI_ERR_NONE) {
      return false;
    }
    const char* itemName = nullptr;
    // An item that cannot be read is no candidate.
    if (item != nullptr && menus.getItemName(item, &itemName) == HDI_ERR_NONE &&
        itemName != nullptr && name == itemName) {
      found = item;
      return true;
    }
  }
  // Every item was searched without a match and without a host error, so the result is true with
  // found still null.
  return true;
}

}  // namespace

HostApp* HostApp::instance() {
  static HostApp app;
  return &app;
}

ActiveDocument* HostApp::currentDocument() {
  const HdiDocumentSuite* documents = internal::documentSuite();
  HdiDocumentHandle document = nullptr;
  if (documents == nullptr || documents->getCurrentDocument(&document) != HDI_ERR_NONE ||
      document == nullptr) {
    return nullptr;
  }
  return &document_;
}

std::int32_t HostApp::hostMajorVersion() const {
  const HdiRuntimeSuite* runtime = internal::runtimeSuite();
  int32_t major = 0;
  int32_t minor = 0;
  int32_t revision = 0;
  if (runtime == nullptr || runtime->getAppVersion(&major, &minor, &revision) != HDI_ERR_NONE) {
    return 0;
  }
  return major;
}

// A fixed constant; the host is not asked.
std::int32_t HostApp::platformBits() const {
  return kPlatformBits;
}

bool HostApp::openUrl(const std::string& url) const {
  const HdiUrlSuite* urls = internal::urlSuite();
  HdiBool available = 0;
  // Asks first whether a browser is available, so a host without one gives false without any
  // attempt to open.
  if (urls == nullptr || urls->isBrowserAvailable(&available) != HDI_ERR_NONE || available == 0) {
    return false;
  }
  return urls->openUrl(url.c_str()) == HDI_ERR_NONE;
}

std::int32_t HostApp::menuGroupCount() const {
  const HdiMenuSuite* menus = internal::menuSuite();
  int32_t count = 0;
  if (menus == nullptr || menus->countMenuGroups(&count) != HDI_ERR_NONE || count < 0) {
    return 0;
  }
  return count;
}

std::unique_ptr<MenuGroup> HostApp::menuGroupAt(std::int32_t index) const {
  const HdiMenuSuite* menus = internal::menuSuite();
  HdiMenuGroupHandle group = nullptr;
  if (menus == nullptr || menus->getNthMenuGroup(index, &group) != HDI_ERR_NONE ||
      group == nullptr) {
    return nullptr;
  }
  const std::string name = internal::hostGroupName(group);
  HdiMenuItemHandle header = nullptr;
  // When no item has the group's name, the search still succeeds, and the group is returned with a
  // null header.
  if (name.empty() || !findItemNamed(*menus, name, header)) {
    return nullptr;
  }
  return std::make_unique<MenuGroup>(internal::fromHost(group), internal::fromHost(header));
}

}  // namespace hdi::core
