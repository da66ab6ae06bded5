/*
 * This debug suite has one function, which writes a plug-in's text to the host's warning output
 * and to the transcript; it may be called from any thread.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr outputDebugString(const char* text) {
  return suite::call(suite::Thread::Any, [&](Host& h) {
    if (!text) return HDI_ERR_BAD_PARAMETER;
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    h.warn("debug: " + line);
    h.transcript().event("debug output", {{"text", std::string(text)}});
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiDebugSuite& debugSuite() {
  static const HdiDebugSuite suite = {outputDebugString};
  return suite;
}

}  // namespace host
