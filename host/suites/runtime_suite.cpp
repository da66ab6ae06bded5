/*
 * Serves two suites. The runtime suite reports the host version, which the session's host-version
 * command can set. The url suite reports whether a browser is available and accepts URLs only when
 * one is. An accepted URL is written to the transcript and output; nothing here launches anything.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

HdiErr getAppVersion(std::int32_t* major, std::int32_t* minor, std::int32_t* revision) {
  // This call works on any thread, while the url functions require the main thread.
  return suite::call(suite::Thread::Any, [&](Host& h) {
    if (!major || !minor || !revision) return HDI_ERR_BAD_PARAMETER;
    const Version v = h.platform().hostVersion();
    *major = v.major;
    *minor = v.minor;
    *revision = v.third;
    return HDI_ERR_NONE;
  });
}

HdiErr isBrowserAvailable(HdiBool* available) {
  return suite::onMain([&](Host& h) {
    if (!available) return HDI_ERR_BAD_PARAMETER;
    *available = h.platform().browserAvailable() ? 1 : 0;
    return HDI_ERR_NONE;
  });
}

HdiErr openUrl(const char* url) {
  return suite::onMain([&](Host& h) {
    if (!url) return HDI_ERR_BAD_PARAMETER;
    // With no browser the request is refused and logged with its reason, and nothing is printed.
    if (!h.platform().browserAvailable()) {
      h.transcript().event("url refused", {{"url", url}, {"reason", "no browser"}});
      return HDI_ERR_REFUSED;
    }
    h.transcript().event("url opened", {{"url", url}});
    h.out() << "url opened: " << url << "\n";
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiRuntimeSuite& runtimeSuite() {
  // Only getAppVersion belongs to the runtime table; the browser functions go in the url table
  // below.
  static const HdiRuntimeSuite suite = {getAppVersion};
  return suite;
}

const HdiUrlSuite& urlSuite() {
  static const HdiUrlSuite suite = {isBrowserAvailable, openUrl};
  return suite;
}

}  // namespace host
