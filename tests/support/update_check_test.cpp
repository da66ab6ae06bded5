// The update check: the request, the answers and what each shows, failures,
// and one check at a time.
#include "row_name.hpp"
#include "update_check_fixture.hpp"

namespace support_test {
namespace {

// The alert text expected when a check started by the user fails.
constexpr char kFailure[] =
    "Software update check for Tolvenrade plugin failed. Please check kezmoor.example web site "
    "for a product update, then contact support@kezmoor.example if this problem persists.";

// The body goes into the message as received, untrimmed, so the Padded row keeps its spaces and
// newline.
std::string updateMessage(const std::string& body) {
  return "An update to version " + body + " for Tolvenrade plugin is available.";
}

using UpdateCheck = UpdateCheckTest;

// One automatic check makes exactly one GET, with one query parameter. The whole User-Agent header
// is compared.
TEST_F(UpdateCheck, AsksTheMakersServerForTheProductsVersionAlone) {
  prepare(Started::Automatically, "16.02");
  check();

  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/check/currentversion.php");
  EXPECT_EQ(seen[0].target, "/check/currentversion.php?p=TOLV");
  EXPECT_EQ(seen[0].headers.find("User-Agent")->second,
            "Illustrator/21.0.0 WinINet Windows/10.0.0 (x64)");
}

// The message each kind of check shows for one server answer. failureAlert applies only to the
// user's check.
struct AnswerCase {
  const char* name;
  std::string body;
  int status;
  // Empty: nothing is shown.
  std::string automatic;
  std::string byTheUser;
  bool failureAlert;
};

// The rows compare the body's leading number with "16.02", the current row. "16.03" and "16.1" are
// newer, and "16.0.5" reads as 16.0, so it is not newer. A body with no leading number, "inf", or
// a 404 page counts as up to date. A one-byte or empty body is a failure, even though "9" would
// read as a number.
const AnswerCase kAnswers[] = {
    {"Current", "16.02", 200, "", kUpToDate, false},
    {"Newer", "16.03", 200, updateMessage("16.03"), updateMessage("16.03"), false},
    {"NewerByTenths", "16.1", 200, updateMessage("16.1"), updateMessage("16.1"), false},
    {"ThreeParts", "16.0.5", 200, "", kUpToDate, false},
    {"Padded", "  16.03\n", 200, updateMessage("  16.03\n"), updateMessage("  16.03\n"), false},
    {"OneByte", "9", 200, "", "", true},
    {"Empty", "", 200, "", "", true},
    {"Letters", "Tolvenrade 17", 200, "", kUpToDate, false},
    {"Infinity", "inf", 200, "", kUpToDate, false},
    {"ErrorPage", "<html>Not Found</html>", 404, "", kUpToDate, false},
};

class Answer : public UpdateCheckTest,
               public ::testing::WithParamInterface<std::tuple<AnswerCase, Started>> {};

// Each row runs once for each kind of check.
TEST_P(Answer, ShowsWhatTheKindOfCheckAsksFor) {
  const auto& [answer, started] = GetParam();
  prepare(started, answer.body.c_str(), answer.status);
  whenDialogShown();
  check();

  const std::string& expected =
      started == Started::Automatically ? answer.automatic : answer.byTheUser;
  // A failure alert is expected only for the user's check. An automatic check fails silently.
  const bool alert = answer.failureAlert && started == Started::ByTheUser;
  EXPECT_EQ(alertTexts(), alert ? std::vector<std::string>{kFailure} : std::vector<std::string>{});
  if (expected.empty()) {
    EXPECT_TRUE(messages.empty());
    // Nothing shown: still due as before, the file as load left it.
    EXPECT_EQ(readBytes(prefsFile()), prefsFileText(1, "true", storedDue(), "7"));
  } else {
    EXPECT_EQ(messages, std::vector<std::string>{expected});
    EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "true", kNextWeek, "7"));
  }
  // Exactly one request per check, whatever the answer.
  EXPECT_EQ(server.seen().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bodies, Answer,
                         ::testing::Combine(::testing::ValuesIn(kAnswers),
                                            ::testing::Values(Started::Automatically,
                                                              Started::ByTheUser)),
                         test_common::RowName());

class Untrusted : public UpdateCheckTest, public ::testing::WithParamInterface<Started> {};

// The server sees no request at all, and not even the user's check raises an alert. The
// preferences stay as load left them.
TEST_P(Untrusted, ACertificateTheSystemRefusesEndsTheCheckSilently) {
  prepare(GetParam(), "16.03", 200, false);
  whenDialogShown();
  check();

  EXPECT_TRUE(alertTexts().empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(server.seen().empty());
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(1, "true", storedDue(), "7"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Untrusted,
                         ::testing::Values(Started::Automatically, Started::ByTheUser));

// The automatic request is held at the server while the user asks for a check. Still only one
// request is made, yet its outcome shows the up-to-date message, which only a user's check shows.
TEST_F(UpdateCheck, ACheckAskedForWhileOneIsPendingReportsThePendingOneAsTheUsers) {
  prepare(Started::Automatically, "16.02");
  server.holdRequests();
  whenDialogShown();
  startFully();
  server.gate().waitForArrivals(1);

  chooseCheckForUpdates();
  server.gate().open();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_EQ(server.seen().size(), 1u);
  EXPECT_EQ(messages, std::vector<std::string>{kUpToDate});
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "true", kNextWeek, "7"));
}

// The first check, by the user, types 75 and escapes. The second check must make a new request,
// and its dialog must show 75 again.
TEST_F(UpdateCheck, TheDialogShowsAgainForEachCheckWithTheLastAcceptedText) {
  prepare(Started::ByTheUser, "16.03");
  whenDialogShown([this] {
    // A click into the field puts the caret after the 7.
    windows().click(windows().controlAt(shownWindow(), 2));
    windows().type("5");  // 75, accepted; limited to 90 days only when stored
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  std::string shownAgain;
  check();
  whenDialogShown([&] {
    shownAgain = windows().control(windows().controlAt(shownWindow(), 2)).text();
    windows().pressKey(HDI_KEY_ESCAPE);
  });
  chooseCheckForUpdates();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(shownAgain, "75");
  EXPECT_EQ(server.seen().size(), 2u);
}

// With posts to the main queue refused, the first check's outcome is lost. The user's check
// afterwards still makes a second request and shows its message.
TEST_F(UpdateCheck, AnOutcomeTheHostWouldNotTakeLeavesNoCheckPendingAndTheNextOneWorks) {
  prepare(Started::Automatically, "16.03");
  host.mainQueue.refusePosts(true);
  startFully();
  ASSERT_TRUE(host.mainQueue.waitIdle());
  EXPECT_TRUE(messages.empty()) << "no callback could run";

  host.mainQueue.refusePosts(false);
  whenDialogShown();
  chooseCheckForUpdates();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_EQ(server.seen().size(), 2u);
  EXPECT_EQ(messages, std::vector<std::string>{updateMessage("16.03")});
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "true", kNextWeek, "7"));
}

// The answer arrives only after preShutdown. The file saved at the notice, its second save still
// due on the check day, must not change afterwards.
TEST_F(UpdateCheck, AnAnswerAfterTheQuittingNoticeChangesNothingSaved) {
  prepare(Started::Automatically, "16.03");
  server.holdRequests();
  whenDialogShown();
  startFully();
  server.gate().waitForArrivals(1);

  preShutdown();
  const std::string saved = readBytes(prefsFile());
  server.gate().open();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(alertTexts().empty());
  EXPECT_EQ(readBytes(prefsFile()), saved);
  EXPECT_EQ(saved, prefsFileText(2, "true", kCheckDay, "7")) << "still due at the next start";
}

// finish() runs while the request is still held at the server. Opening the gate afterwards must
// show nothing and save nothing.
TEST_F(UpdateCheck, ARequestStillAtTheServerAtShutdownReachesNothing) {
  prepare(Started::Automatically, "16.03");
  server.holdRequests();
  whenDialogShown();
  startFully();
  server.gate().waitForArrivals(1);

  finish();
  server.gate().open();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(alertTexts().empty());
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "true", kCheckDay, "7"));
}

// Here the outcome is already queued on the main queue before finish(). Dispatching it afterwards
// must show nothing.
TEST_F(UpdateCheck, AnOutcomeStillQueuedAtShutdownIsGivenUp) {
  prepare(Started::Automatically, "16.03");
  whenDialogShown();
  startFully();
  ASSERT_TRUE(host.mainQueue.waitForWork());

  finish();
  host.mainQueue.dispatch();
  ASSERT_TRUE(host.mainQueue.waitIdle());

  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(readBytes(prefsFile()), prefsFileText(2, "true", kCheckDay, "7"));
}

}  // namespace
}  // namespace support_test
