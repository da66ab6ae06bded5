// Sessions with the plug-in's preferences, update check and About box, as a
// user has them: plugin-host with the built library, an update server of the
// test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host_run.hpp"
#include "json_check.hpp"
#include "temp_files.hpp"
#include "test_server.hpp"

namespace {

using hosttest::readFile;
using hosttest::TempDir;
using plugin_test::HostRun;
using plugin_test::pluginHost;

// The preferences file sits two folders deep under the session's appdata folder. These are the
// folders whose modes the tests check.
std::string prefsFile(const TempDir& dir) {
  return dir.file("appdata") + "/Kezmoor/Tolvenrade 16/Preferences";
}

// Each call reads t.jsonl again. After a second session, it sees only what that file holds once
// the second run has finished.
std::vector<hosttest::JsonObject> events(const TempDir& dir, const std::string& name) {
  std::vector<hosttest::JsonObject> found;
  for (auto& e : hosttest::parseJsonLines(readFile(dir.file("t.jsonl")))) {
    if (e.text("event") == name) found.push_back(e);
  }
  return found;
}

// The maker's update server, answering every check with one body.
class UpdateServer {
 public:
  // The certificate is made for the server name and written to trusted.pem for plugin-host to
  // trust. Every request for the check path gets the same body as text/plain, and the server
  // starts listening before the constructor returns.
  explicit UpdateServer(const TempDir& dir, std::string body)
      : certificate_("www.kezmoor.example"), server_(&certificate_), body_(std::move(body)) {
    certificate_.writePem(dir.file("trusted.pem"));
    server_.routes().Get("/check/currentversion.php",
                         [this](const httplib::Request&, httplib::Response& res) {
                           res.set_content(body_, "text/plain");
                         });
    server_.start();
  }
  // What plugin-host needs to reach it: trust and a forwarding of the name.
  std::vector<std::string> options(const TempDir& dir) const {
    // The certificate written by the constructor is passed to plugin-host as one it should trust.
    return {"--trust", dir.file("trusted.pem")};
  }
  std::string forwarding() const {
    return "www.kezmoor.example:443:127.0.0.1:" + std::to_string(server_.port());
  }
  std::vector<kit_web_test::SeenRequest> seen() const { return server_.seen(); }

 private:
  kit_web_test::TestCertificate certificate_;
  kit_web_test::TestServer server_;
  std::string body_;
};

// The caller's options come first, and the script and transcript options are appended after them.
// Each call overwrites session.txt with the new script.
HostRun session(const TempDir& dir, const std::string& script,
                std::vector<std::string> options = {},
                const std::string& resolve = plugin_test::kMakerServerOnLoopback) {
  options.insert(options.end(), {"--script", dir.write("session.txt", script), "--transcript",
                                 dir.file("t.jsonl")});
  return pluginHost(dir, options, resolve);
}

TEST(PreferencesSession, AFirstRunWelcomesOnceAndWritesTheFileInItsOwnFolders) {
  TempDir dir;
  // "today" fixes the date the plug-in sees, and "ok" answers the single welcome alert.
  const HostRun run = session(dir, "today 2017-12-28\nload\nok\nquitting\nunload\n");
  ASSERT_EQ(run.code, 0) << run.err;

  const auto alerts = events(dir, "alert shown");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text("text"), "Welcome to the Tolvenrade plugin!");
  EXPECT_EQ(alerts[0].text("window"), "Adobe Illustrator");

  // This is the exact file content, including its "\r\r\n" line ends. SaveCount 2 comes from the
  // save at load and the save at pre-shutdown, and vCheckDue is the date given by "today".
  const std::string expected =
      "{\r\r\n\t\"Prefs\":\r\r\n\t{\r\r\n\t\t\"SaveCount\":2,\r\r\n\t\t\"__vn\":0,\r\r\n"
      "\t\t\"__vs\":\"\",\r\r\n\t\t\"autoVCheck\":true,\r\r\n\t\t\"vCheckDue\":\"2017-12-28\","
      "\r\r\n\t\t\"vCheckFreq\":7\r\r\n\t}\r\r\n}";
  EXPECT_EQ(readFile(prefsFile(dir)), expected) << "saved at load and at pre-shutdown";
  for (const char* folder : {"/Kezmoor", "/Kezmoor/Tolvenrade 16"}) {
    struct stat info {};
    // Both folders the plug-in creates must be accessible to the owner only.
    ASSERT_EQ(::stat((dir.file("appdata") + folder).c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }

  // The second run reads the file: no welcome, one more save at load and one at the end.
  const HostRun again = session(dir, "today 2017-12-29\nload\nquitting\nunload\n");
  ASSERT_EQ(again.code, 0) << again.err;
  // The second run must not show any alert. The count rises from 2 to 4, one save at load and one
  // at the end.
  EXPECT_TRUE(events(dir, "alert shown").empty());
  EXPECT_NE(readFile(prefsFile(dir)).find("\"SaveCount\":4,"), std::string::npos);
}

TEST(PreferencesSession, AFreshAccountGetsItsFolderAndKeepsItsPreferences) {
  TempDir dir;
  // Neither the folder nor its parents exist yet, as on a new account.
  const std::string appData = dir.file("home/.local/share");
  // plugInHost is called directly because pluginHost would create an "appdata" folder first. Here
  // the missing folder is exactly what is under test.
  const auto run = [&](const std::string& script) {
    return hosttest::plugInHost(
        dir, {"--appdata", appData, "--resolve", plugin_test::kMakerServerOnLoopback, "--script",
              dir.write("session.txt", script), "--transcript", dir.file("t.jsonl")});
  };
  const HostRun first = run("today 2017-12-28\nload\nok\nquitting\nunload\n");
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_NE(first.out.find("created the application data folder " + appData), std::string::npos)
      << first.out;
  const auto created = events(dir, "application data folder created");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].text("folder"), appData);
  ASSERT_EQ(events(dir, "alert shown").size(), 1u) << "the welcome";
  const std::string file = appData + "/Kezmoor/Tolvenrade 16/Preferences";
  EXPECT_NE(readFile(file).find("\"SaveCount\":2,"), std::string::npos);
  // Every parent the run had to create must get mode 0700, not only the innermost folder.
  for (const char* folder : {"home", "home/.local", "home/.local/share"}) {
    struct stat info {};
    ASSERT_EQ(::stat(dir.file(folder).c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }

  // The next start finds everything in place.
  const HostRun second = run("today 2017-12-29\nload\nquitting\nunload\n");
  ASSERT_EQ(second.code, 0) << second.err;
  // On the second run the folder already exists, so no creation message or event may appear.
  EXPECT_EQ(second.out.find("created the application data folder"), std::string::npos);
  EXPECT_TRUE(events(dir, "application data folder created").empty());
  EXPECT_TRUE(events(dir, "alert shown").empty());
  EXPECT_NE(readFile(file).find("\"SaveCount\":4,"), std::string::npos);
}

TEST(PreferencesSession, AnApplicationDataFolderThatCannotBeMadeIsReportedAndTheRunGoesOn) {
  TempDir dir;
  // The appdata path lies beneath a regular file, so no folder can be created there.
  const std::string blocked = dir.write("plain", "a file, not a folder") + "/share";
  const HostRun run = hosttest::plugInHost(
      dir, {"--appdata", blocked, "--resolve", plugin_test::kMakerServerOnLoopback, "--script",
            dir.write("session.txt", "load\nquitting\nunload\n")});
  // The run still exits with 0 and reaches "unloaded", reporting the failure only on standard
  // error. The blocking file must be left as it was.
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("cannot create the application data folder " + blocked), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("unloaded"), std::string::npos) << run.out;
  EXPECT_EQ(readFile(dir.file("plain")), "a file, not a folder");
}

TEST(UpdateSession, ANewerVersionShowsTheDialogAndGetUpdateOpensTheDownload) {
  TempDir dir;
  // The body "16.03\n" names a newer version. The host and OS versions passed below show up in the
  // User-Agent the server sees.
  UpdateServer server(dir, "16.03\n");
  auto options = server.options(dir);
  options.insert(options.end(), {"--host-version", "17.0.0", "--os-version", "6.1.1"});
  const HostRun run = session(dir,
                              "today 2017-12-28\nload\nok\nstarted\nwait 20\n"
                              "click \"Get Update\"\nquitting\nunload\n",
                              options, server.forwarding());
  ASSERT_EQ(run.code, 0) << run.err;

  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  // A single request is made, with the product code in the query string.
  EXPECT_EQ(seen[0].target, "/check/currentversion.php?p=TOLV");
  EXPECT_EQ(seen[0].headers.find("User-Agent")->second,
            "Illustrator/17.0.0 WinINet Windows/6.1.1 (x64)");

  const auto shown = events(dir, "window shown");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text("window"), "Update Tolvenrade");
  // The body's trailing newline is kept in the dialog text, and the JSON transcript escapes it,
  // which is why the search uses "\\n".
  EXPECT_NE(readFile(dir.file("t.jsonl"))
                .find("An update to version 16.03\\n for Tolvenrade plugin is available."),
            std::string::npos);
  const auto urls = events(dir, "url opened");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0].text("url"),
            "https://www.kezmoor.example/software/plugins/win/Tolvenrade16-17x64.zip");
  // Load 1, Get Update 2 and 3, after the dialog 4, pre-shutdown 5; the next check a week on.
  const std::string prefs = readFile(prefsFile(dir));
  EXPECT_NE(prefs.find("\"SaveCount\":5,"), std::string::npos) << prefs;
  // The next check is due vCheckFreq days after the check: 2017-12-28 plus 7 days is 2018-01-04.
  EXPECT_NE(prefs.find("\"vCheckDue\":\"2018-01-04\""), std::string::npos) << prefs;
}

TEST(UpdateSession, AnAutomaticCheckThatFindsNothingNewShowsNothingAndStaysDue) {
  TempDir dir;
  // "16.02" is not newer, so no window opens.
  UpdateServer server(dir, "16.02");
  const HostRun run =
      session(dir, "today 2017-12-28\nload\nok\nstarted\nwait 20\nquitting\nunload\n",
              server.options(dir), server.forwarding());
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(server.seen().size(), 1u);
  EXPECT_TRUE(events(dir, "window shown").empty());
  // vCheckDue keeps the session's date instead of moving a week on, because the check found
  // nothing new.
  EXPECT_NE(readFile(prefsFile(dir)).find("\"vCheckDue\":\"2017-12-28\""), std::string::npos);
}

TEST(UpdateSession, CheckForUpdatesInTheAboutBoxReportsEvenACurrentVersion) {
  TempDir dir;
  UpdateServer server(dir, "16.02");
  // Automatic checks off, so that only the user's check asks the server.
  const HostRun first = session(dir, "load\nok\nquitting\nunload\n");
  ASSERT_EQ(first.code, 0) << first.err;
  std::string prefs = readFile(prefsFile(dir));
  // In the file written by a first run, "autoVCheck" holds the only "true", so replacing the first
  // "true" turns automatic checks off. If no "true" were found, find would return npos and replace
  // would throw.
  prefs.replace(prefs.find("true"), 4, "false");
  dir.write("appdata/Kezmoor/Tolvenrade 16/Preferences", prefs);

  const HostRun run =
      session(dir,
              "load\nstarted\n"
              "choose \"Help > About Kezmoor Plugins > Tolvenrade...\"\n"
              "click \"Check for updates\"\nwait 20\nkey escape\nquitting\nunload\n",
              server.options(dir), server.forwarding());
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(server.seen().size(), 1u);
  const auto shown = events(dir, "window shown");
  // The About box comes first and the update dialog second. The dialog is opened by the user's
  // check and reports the current version as up to date.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text("window"), "About Tolvenrade");
  EXPECT_EQ(shown[1].text("window"), "Update Tolvenrade");
  EXPECT_NE(readFile(dir.file("t.jsonl")).find("Your Tolvenrade plugin is up to date."),
            std::string::npos);
}

TEST(AboutSession, TwoOfTheMakersPlugInsShareOneSubmenuWhicheverStartsFirst) {
  // Both load orders are tried, so that neither plug-in depends on being the one that creates the
  // shared submenu.
  for (const bool tolvenradeFirst : {true, false}) {
    TempDir dir;
    const std::string tolvenrade = "load\nok\n";
    // The second plug-in is loaded from its own library path with the script's "load" command.
    const std::string brindlewick = std::string("load ") + BRINDLEWICK_LIBRARY + "\n";
    const HostRun run =
        session(dir, (tolvenradeFirst ? tolvenrade + brindlewick : brindlewick + tolvenrade) +
                         "choose \"Help > About Kezmoor Plugins > Brindlewick...\"\nok\n"
                         "quitting\nunload\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto groups = events(dir, "menu group added");
    // Only one "menu group added" event may appear, whichever plug-in starts first, and the items
    // of both plug-ins must land in that group.
    ASSERT_EQ(groups.size(), 1u) << "one shared submenu";
    EXPECT_EQ(groups[0].text("group"), "About About Kezmoor Plugins");
    std::vector<std::string> items;
    for (const auto& e : events(dir, "menu item added")) {
      if (e.text("group") == "About About Kezmoor Plugins") items.push_back(e.text("text"));
    }
    EXPECT_EQ(items.size(), 2u);
    EXPECT_NE(std::find(items.begin(), items.end(), "Tolvenrade..."), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "Brindlewick..."), items.end());
    const auto removed = events(dir, "menu group removed");
    // Exactly one removal of the group is expected over the whole session.
    EXPECT_EQ(removed.size(), 1u) << "the first to shut down takes the submenu with it";
  }
}

}  // namespace
