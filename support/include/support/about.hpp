// The maker's About entry and About box.
#pragma once

#include <string>

#include "hdi/core/button.hpp"
#include "hdi/core/label.hpp"
#include "hdi/core/menu_group.hpp"
#include "hdi/core/menu_item.hpp"
#include "hdi/core/modal_dialog.hpp"

namespace kz {

class kzBasePrefs;

class About {
 public:
  About();
  ~About();
  About(const About&) = delete;
  About& operator=(const About&) = delete;

  void showAbout();
  void onWebSite();
  void onAcknowledgements();
  void onCloseAbout();
  void onCheckForUpdates();

  kzBasePrefs* prefs;
  std::string versionText;
  std::string copyrightText;
  hdi::core::MenuGroup aboutGroup;
  hdi::core::MenuItem aboutItem;
  hdi::core::Button webSiteButton;
  hdi::core::Label versionLabel;
  hdi::core::Label copyrightLabel;
  hdi::core::Button acknowledgementsButton;
  hdi::core::ModalDialog aboutDialog;
};

// Every occurrence of pattern, left to right, without overlaps; a replacement
// is never searched again.
std::string replaceAll(std::string text, std::string pattern, std::string replacement);

}  // namespace kz
