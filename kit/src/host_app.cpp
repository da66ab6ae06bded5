#include "hdi/core/host_app.hpp"

#include "host_suites.hpp"

namespace hdi::core {

HostApp* HostApp::instance() {
  static HostApp app;
  return &app;
}

ActiveDocument* HostApp::currentDocument() {
  const HdiDocumentSuite* documents = internal::documentSuite();
  HdiDocumentHandle document = nullptr;
  if (documents == nullptr || documents->getCurrentDocument(&document) != HDI_ERR_NONE ||
      document == nullptr) {
    return nullptr;
  }
  return &document_;
}

}  // namespace hdi::core
