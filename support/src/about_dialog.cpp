#include "support/about_dialog.hpp"

#include "hdi/core/callback.hpp"
#include "hdi/core/geometry.hpp"
#include "hdi/core/image_set.hpp"
#include "support/maker.hpp"
#include "support/process_objects.hpp"

namespace kz {

void buildAboutDialog() {
  using namespace hdi::core;
  About& about = *gAbout;
  about.aboutDialog = ModalDialog(std::string("About ") + maker::kProductName, Size(300, 264));
  // One callback object is retargeted before each button receives it, so each setClickCallback
  // must come after its own action is set.
  __Callback<About> callback(&about, &About::onCloseAbout);

  // Outside the client area: never seen, never clicked.
  Button hiddenClose(Point(310, 0), "", 0);
  hiddenClose.setClickCallback(callback);
  // Gives the dialog a cancel-role button that closes it the way OK does.
  hiddenClose.setRole(ButtonRoleCancel);
  about.aboutDialog.addWidget(hiddenClose);

  Label logo(Rect(0, 0, 300, 104),
             ImageSet(maker::kLogoResourceId, maker::kLogoResourceId, maker::kLogoResourceId));
  about.aboutDialog.addWidget(logo);

  about.versionText = std::string("Version ") + maker::kVersionText;
  about.copyrightText = maker::kCopyrightNotice;

  about.versionLabel = Label(Point(20, 116), about.versionText, 260);
  about.versionLabel.setEnabled(true);
  about.versionLabel.setBold(false);
  about.aboutDialog.addWidget(about.versionLabel);

  about.copyrightLabel = Label(Point(20, 130), about.copyrightText, 260);
  about.copyrightLabel.setEnabled(true);
  about.copyrightLabel.setBold(false);
  about.aboutDialog.addWidget(about.copyrightLabel);

  // Left column at x 20, width 155; right column at x 185, width 95: a 10-unit gap, and 20 units
  // left at the right edge of the 300-wide dialog.
  Button checkForUpdates(Point(20, 196), "Check for updates", 155);
  callback.action = &About::onCheckForUpdates;
  checkForUpdates.setClickCallback(callback);
  checkForUpdates.setRole(ButtonRoleNormal);
  about.aboutDialog.addWidget(checkForUpdates);

  about.webSiteButton = Button(Point(185, 196), "Web site", 95);
  callback.action = &About::onWebSite;
  about.webSiteButton.setClickCallback(callback);
  about.webSiteButton.setEnabled(true);
  about.webSiteButton.setRole(ButtonRoleNormal);
  about.aboutDialog.addWidget(about.webSiteButton);

  // The second row sits 8 below the first button's bottom, and OK takes the acknowledgements
  // button's top so both align.
  const Point belowFirstRow = checkForUpdates.frame().bottomLeft();
  about.acknowledgementsButton = Button(Point(20, belowFirstRow.y + 8), "Acknowledgements", 155);
  callback.action = &About::onAcknowledgements;
  about.acknowledgementsButton.setClickCallback(callback);
  about.acknowledgementsButton.setRole(ButtonRoleNormal);
  about.aboutDialog.addWidget(about.acknowledgementsButton);

  const Point secondRow = about.acknowledgementsButton.frame().topLeft();
  Button ok(Point(185, secondRow.y), "OK", 95);
  callback.action = &About::onCloseAbout;
  ok.setClickCallback(callback);
  ok.setRole(ButtonRoleDefault);
  about.aboutDialog.addWidget(ok);
}

}  // namespace kz
