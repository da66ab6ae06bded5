/*
 * Public handle for an asynchronous GET: it owns a shared RequestCore and passes each operation to
 * the core or to the request registry. createAsync clones both callbacks and opens a WebRoot,
 * returning null rather than throwing when a clone or an allocation fails. The destructor releases
 * the core through the registry, so no callback runs once the handle is gone.
 */
#include "hdi/core/internet_get.hpp"

#include <new>

#include "request_core.hpp"
#include "request_registry.hpp"
#include "web_root.hpp"

namespace hdi::core {

using internal::RequestCore;
using internal::RequestRegistry;

InternetGET* InternetGET::createAsync(const std::string& url, const Callback& responseCallback,
                                      const Callback& errorCallback) {
  try {
    std::unique_ptr<Callback> onResponse(responseCallback.clone());
    std::unique_ptr<Callback> onError(errorCallback.clone());
    // A callback whose clone gives null makes no request.
    if (onResponse == nullptr || onError == nullptr) {
      return nullptr;
    }
    auto core = std::make_shared<RequestCore>(url, std::move(onResponse), std::move(onError),
                                              internal::WebRoot::acquire());
    return new (std::nothrow) InternetGET(std::move(core));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

InternetGET::InternetGET(std::shared_ptr<RequestCore> core) : core_(std::move(core)) {}

InternetGET::~InternetGET() {
  RequestRegistry::instance().release(core_);
}

void InternetGET::start() {
  // A copy: the error callback may delete this request before start returns.
  RequestRegistry::instance().start(core_);
}

std::string InternetGET::responseText() const {
  return core_->responseText();
}

std::string InternetGET::errorText() const {
  return core_->errorText();
}

bool InternetGET::isRunning() const {
  return core_->isRunning();
}

}  // namespace hdi::core
