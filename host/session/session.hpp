// One user session with the host: what the session commands do.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/app/host.hpp"

namespace host {

// A command could not be carried out (no document, nothing loaded, ...).
class SessionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Session {
 public:
  // defaultPlugin: what `load` without an argument loads.
  Session(Host& host, std::string defaultPlugin);

  Host& host() { return host_; }

  // empty: the default plug-in. The application-data folder is created
  // first, when it is missing.
  void load(const std::string& path);
  void started();
  void open(const std::string& file);
  // {"all"}, {"none"} or ids written "#id".
  void select(const std::vector<std::string>& what);
  void setModifiers(const std::string& keys);
  void choose(const std::string& choice);
  void wait(double seconds);
  void quitting();
  void unload();
  void save(const std::string& file);
  // The clock's date ("YYYY-MM-DD") and the application-data folder.
  void setToday(const std::string& date);
  void setAppData(const std::string& folder);

  // The user's input to the open modal window; an error when none is open.
  void click(const std::string& target);
  void type(const std::string& text);
  void key(const std::string& name);
  void ok();
  void setClipboard(const std::string& text);

  // What the host and its system report.
  void setScreen(const std::string& size);
  void setHostVersion(const std::string& version);
  void setOsVersion(const std::string& version);
  void setBrowser(const std::string& which);

  // What a quitting host does: the shutdown notification for plug-ins that
  // did not get it yet, then the unload of every plug-in.
  void finish();

 private:
  void provideAppDataFolder();

  Host& host_;
  std::string defaultPlugin_;
};

}  // namespace host
