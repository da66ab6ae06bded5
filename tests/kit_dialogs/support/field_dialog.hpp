#pragma once

#include <functional>
#include <string>
#include <vector>

#include "counting_callback.hpp"
#include "dialog_fixture.hpp"
#include "hdi/core/button.hpp"
#include "hdi/core/checkbox.hpp"
#include "hdi/core/modal_dialog.hpp"
#include "hdi/core/text_field.hpp"

namespace dialogs_test {

// What a callback saw when it ran.
struct Seen {
  std::string callback;
  std::string typedText;
  std::string fieldText;

  bool operator==(const Seen&) const = default;
};

// The update dialog's field with its neighbours: a check box, the number field, a button. The
// field's callbacks record what they see and then run whatever the test puts in onChanging and
// onChanged.
class FieldDialogTest : public DialogTest {
 protected:
  static constexpr char kTitle[] = "Update Tolvenrade";

  void SetUp() override {
    DialogTest::SetUp();
    dialog = hdi::core::ModalDialog(kTitle, hdi::core::Size(320, 150));
    box = hdi::core::Checkbox(hdi::core::Point(20, 76), "Check for updates every", 165,
                              hdi::core::CheckStateOn);
    field = hdi::core::TextField(hdi::core::Point(184, 74), "7", 40);
    button = hdi::core::Button(hdi::core::Point(20, 108), "Not Now", 135);
    field.setValueChangedCallback(kit_test::CountingCallback([this] {
      seen.push_back({"changed", field.lastTypedText(), field.text()});
      if (onChanged) onChanged();
    }));
    field.setValueChangingCallback(kit_test::CountingCallback([this] {
      seen.push_back({"changing", field.lastTypedText(), field.text()});
      if (onChanging) onChanging();
    }));
    box.setClickCallback(kit_test::CountingCallback([this] { seen.push_back({"box", "", ""}); }));
    button.setClickCallback(kit_test::CountingCallback([this] {
      seen.push_back({"button", "", ""});
    }));
    dialog.addWidget(box);
    dialog.addWidget(field);
    dialog.addWidget(button);
    boxControl = controlAt(kTitle, 0);
    fieldControl = controlAt(kTitle, 1);
    buttonControl = controlAt(kTitle, 2);
  }

  // Shows the dialog with the focus in the field, caret after its text, and lets the user act;
  // the dialog is then closed with Escape unless the user closed it.
  void showWithFieldFocused(const std::function<void()>& user) {
    field.focus();
    whenShown([&] {
      // The host leaves the caret at the start of a text the program set; a click into the
      // field would put it after the text.
      windows().placeCaret(fieldControl, std::string::npos);
      user();
      windows().pressKey(HDI_KEY_ESCAPE);
    });
    dialog.showModal();
  }

  std::vector<Seen> seenOf(const std::string& callback) const {
    std::vector<Seen> found;
    for (const Seen& s : seen) {
      if (s.callback == callback) found.push_back(s);
    }
    return found;
  }

  hdi::core::ModalDialog dialog;
  hdi::core::Checkbox box;
  hdi::core::TextField field;
  hdi::core::Button button;
  HdiControlHandle boxControl = nullptr;
  HdiControlHandle fieldControl = nullptr;
  HdiControlHandle buttonControl = nullptr;
  std::vector<Seen> seen;
  std::function<void()> onChanging;
  std::function<void()> onChanged;
};

}  // namespace dialogs_test
