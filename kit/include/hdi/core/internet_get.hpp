#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.hpp"

namespace hdi::core {

namespace internal {
class RequestCore;
}

// An HTTPS GET that runs on a worker thread of its own and hands its outcome, the body or an
// error text, to one of two callbacks on the host's main thread.
//
// Every start ends in exactly one of the two callbacks, unless the outcome is given up; then no
// callback runs at all. It is given up when the request is deleted while it runs, while the
// host's pre-shutdown notice or its shutdown message is handled and after both, and when the host
// refuses to take the hand-over to its main thread. A request whose outcome was given up is idle
// again (isRunning() is false) and may be started anew; so whoever waits for a callback can tell
// from isRunning() that none will come.
class InternetGET {
 public:
  // [main-thread] A new request on the heap, owned by the caller, keeping clones of both
  // callbacks; null when no memory can be had. Nothing is sent before start.
  static InternetGET* createAsync(const std::string& url, const Callback& responseCallback,
                                  const Callback& errorCallback);

  InternetGET(const InternetGET&) = delete;
  InternetGET& operator=(const InternetGET&) = delete;

  // [main-thread] Returns at once; the GET runs on a new worker thread. Does nothing while the
  // request is running. When no thread can be made, the error callback runs before start returns,
  // with an empty error text.
  void start();

  // [main-thread] The body, byte for byte; valid only while the response callback runs.
  std::string responseText() const;
  // [main-thread] Why the request failed; valid only while the error callback runs.
  std::string errorText() const;
  // [main-thread] From start until the worker is done with the outcome.
  bool isRunning() const;

  // [main-thread] May run inside or right after a callback of this request: the kit frees what
  // its worker still uses once the worker is done. A running request is aborted and its outcome
  // given up.
  ~InternetGET();

 private:
  explicit InternetGET(std::shared_ptr<internal::RequestCore> core);

  std::shared_ptr<internal::RequestCore> core_;
};

}  // namespace hdi::core
