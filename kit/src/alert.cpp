#include "hdi/core/alert.hpp"

#include "diagnostics.hpp"
#include "host_suites.hpp"
#include "known_path.hpp"
#include "runtime.hpp"

namespace hdi::core {
namespace {

constexpr char kAlertTitle[] = "Adobe Illustrator";

}  // namespace

void showAlert(const std::string& text) {
  const HdiWindowSuite* windows = internal::windowSuite();
  const bool shown =
      windows != nullptr && windows->alert(internal::runtime().self, kAlertTitle, text.c_str(),
                                           HDI_ICON_WARNING) == HDI_ERR_NONE;
  // The host ran its loop: what was read of the document before may be out of date.
  internal::forgetDocument();
  if (shown) {
    return;
  }
  // A host that cannot show it still gets the message on its debugger.
  internal::debugOutput(text + "\n");
}

}  // namespace hdi::core
