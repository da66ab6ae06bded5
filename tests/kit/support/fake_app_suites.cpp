// What the fake host says about itself, and its browser.
#include "fake_app_suites.hpp"

#include <string>

#include "fake_host.hpp"

namespace kit_test {
namespace {

FakeHost& host() {
  return *FakeHost::active();
}

// All three out-pointers are checked before the scripted failure, so a null argument reports
// HDI_ERR_BAD_PARAMETER even when the host is set to fail this call. On any failure nothing is
// written.
HdiErr getAppVersion(int32_t* major, int32_t* minor, int32_t* revision) {
  if (major == nullptr || minor == nullptr || revision == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (host().fails("getAppVersion")) {
    return HDI_ERR_REFUSED;
  }
  *major = host().appVersion[0];
  *minor = host().appVersion[1];
  *revision = host().appVersion[2];
  return HDI_ERR_NONE;
}

HdiErr isBrowserAvailable(HdiBool* available) {
  if (available == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  *available = host().browserAvailable ? 1 : 0;
  return HDI_ERR_NONE;
}

// Refused while no browser is available. Otherwise the URL is recorded in openedUrls and also in
// the timeline, so tests can check its order against other host calls.
HdiErr openUrl(const char* url) {
  if (url == nullptr) {
    return HDI_ERR_BAD_PARAMETER;
  }
  if (!host().browserAvailable) {
    return HDI_ERR_REFUSED;
  }
  host().openedUrls.emplace_back(url);
  host().timeline.push_back(std::string("openUrl ") + url);
  return HDI_ERR_NONE;
}

}  // namespace

const HdiRuntimeSuite kFakeRuntimeSuite{getAppVersion};
const HdiUrlSuite kFakeUrlSuite{isBrowserAvailable, openUrl};

}  // namespace kit_test
