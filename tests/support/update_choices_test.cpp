// The update dialog's two buttons: the days read from the field, the box,
// the saves, and the download link.
#include "row_name.hpp"
#include "update_check_fixture.hpp"

namespace support_test {
namespace {

// The button is clicked by index: 4 for Not Now, 5 for Get Update.
enum class Button { NotNow, GetUpdate };

// A table row's name for it.
const char* rowName(Button button) {
  return button == Button::NotNow ? "NotNow" : "GetUpdate";
}

// Text typed into the frequency field, whether it warns, and the days and next due date stored.
struct FieldCase {
  const char* name;
  const char* text;
  bool warned;
  const char* days;
  const char* nextDue;
};

// The warning follows the number read, before it is adjusted. "7.5" warns but stores 7. "120"
// warns and stores the limit of 90. "0" does not warn and stores 1. Texts with no leading number
// keep 7 and do not warn.
const FieldCase kFields[] = {
    {"Seven", "7", false, "7", "2018-01-04"},
    {"Eight", "8", true, "8", "2018-01-05"},
    {"SevenAndAHalf", "7.5", true, "7", "2018-01-04"},
    {"Zero", "0", false, "1", "2017-12-29"},
    {"HundredTwenty", "120", true, "90", "2018-03-28"},
    {"WithWord", "14 days", true, "14", "2018-01-11"},
    {"LeadingSpace", " 21", true, "21", "2018-01-18"},
    {"Exponent", "1e1", true, "10", "2018-01-07"},
    {"Empty", "", false, "7", "2018-01-04"},
    {"Letters", "abc", false, "7", "2018-01-04"},
    // Beyond a 32-bit whole number: the smallest one, then one day.
    {"Huge", "1e10", true, "1", "2017-12-29"},
};

// Runs an automatic check whose dialog is answered by one button. The field text and the box state
// are set directly, as if typed.
class ButtonChoice : public UpdateCheckTest {
 protected:
  // The dialog of an automatic check, the field holding text, the box in state, then a click.
  void choose(Button button, const char* text, int32_t boxState = HDI_CHECK_ON) {
    prepare(Started::Automatically, "16.03");
    whenDialogShown([=, this] {
      const HdiWindowHandle dialog = shownWindow();
      windows().control(windows().controlAt(dialog, 2)).content.setText(text);
      windows().control(windows().controlAt(dialog, 1)).state = boxState;
      windows().click(windows().controlAt(dialog, button == Button::NotNow ? 4 : 5));
      // The click must end the dialog itself, inside the shown callback.
      EXPECT_TRUE(windows().window(dialog).ending) << "the dialog was not dismissed";
    });
    check();
    ASSERT_EQ(messages.size(), 1u);
  }
  // Load, the button's saves, then the check's own save once the dialog is closed.
  static int saves(Button button) { return 1 + (button == Button::NotNow ? 4 : 2) + 1; }
};

class FieldText : public ButtonChoice,
                  public ::testing::WithParamInterface<std::tuple<FieldCase, Button>> {};

// With saves(), Not Now leaves six saves in total and Get Update four. The field text decides the
// days and the next due date.
TEST_P(FieldText, StoresTheDaysAndWarnsAboveAWeek) {
  const auto& [field, button] = GetParam();
  choose(button, field.text);

  EXPECT_EQ(alertTexts(), field.warned ? std::vector<std::string>{kFrequencyWarning}
                                       : std::vector<std::string>{});
  EXPECT_EQ(readBytes(prefsFile()),
            prefsFileText(saves(button), "true", field.nextDue, field.days));
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldText,
                         ::testing::Combine(::testing::ValuesIn(kFields),
                                            ::testing::Values(Button::NotNow, Button::GetUpdate)),
                         test_common::RowName());

struct BoxCase {
  int32_t state;
  const char* stored;
};

class BoxState : public ButtonChoice,
                 public ::testing::WithParamInterface<std::tuple<BoxCase, Button>> {};

// Only a checked box stores true. The mixed state is stored as false, the same as unchecked.
TEST_P(BoxState, StoresAutomaticChecksOnlyForACheckedBox) {
  const auto& [box, button] = GetParam();
  choose(button, "7", box.state);
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(saves(button), box.stored, kNextWeek, "7"));
}

INSTANTIATE_TEST_SUITE_P(States, BoxState,
                         ::testing::Combine(::testing::Values(BoxCase{HDI_CHECK_ON, "true"},
                                                              BoxCase{HDI_CHECK_OFF, "false"},
                                                              BoxCase{HDI_CHECK_MIXED, "false"}),
                                            ::testing::Values(Button::NotNow, Button::GetUpdate)));

class DownloadLink : public ButtonChoice, public ::testing::WithParamInterface<int32_t> {};

// The link's version segment follows the host's first version number, so 17 and 21 give different
// links.
TEST_P(DownloadLink, NamesTheHostsMajorVersion) {
  host.appVersion[0] = GetParam();
  choose(Button::GetUpdate, "7");
  EXPECT_EQ(host.openedUrls, std::vector<std::string>{
                                 "https://www.kezmoor.example/software/plugins/win/Tolvenrade16-" +
                                 std::to_string(GetParam()) + "x64.zip"});
}

INSTANTIATE_TEST_SUITE_P(HostVersions, DownloadLink, ::testing::Values(17, 21));

TEST_F(ButtonChoice, NotNowOpensNothing) {
  choose(Button::NotNow, "7");
  EXPECT_TRUE(host.openedUrls.empty());
}

// No URL is opened without a browser. The days, the box, and a due date eight days out are still
// saved with the usual Get Update count.
TEST_F(ButtonChoice, WithoutABrowserTheSettingsAreStillSaved) {
  host.browserAvailable = false;
  choose(Button::GetUpdate, "8", HDI_CHECK_OFF);
  EXPECT_TRUE(host.openedUrls.empty());
  EXPECT_EQ(readBytes(prefsFile()),
            prefsFileText(saves(Button::GetUpdate), "false", "2018-01-05", "8"));
}

}  // namespace
}  // namespace support_test
