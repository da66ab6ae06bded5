#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <mutex>
#include <string>

#include "kit_services.hpp"

namespace hdi::core::internal {

// What all requests alive share: libcurl's global state, a cache of names and TLS sessions, and the
// user agent and network settings read when it opened.
class WebRoot {
 public:
  // [main-thread] The open root, or a new one when none is open; null when it cannot be opened.
  // It closes when the last request holding it is gone.
  static std::shared_ptr<WebRoot> acquire();

  WebRoot(const WebRoot&) = delete;
  WebRoot& operator=(const WebRoot&) = delete;
  ~WebRoot();

  CURLSH* share() const { return share_; }
  const std::string& userAgent() const { return userAgent_; }
  const NetworkSettings& network() const { return network_; }

 private:
  WebRoot() = default;
  bool open();

  static void lockShared(CURL* easy, curl_lock_data data, curl_lock_access access, void* self);
  static void unlockShared(CURL* easy, curl_lock_data data, void* self);

  bool globalReady_ = false;
  CURLSH* share_ = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> sharedLocks_;
  std::string userAgent_;
  NetworkSettings network_;
};

}  // namespace hdi::core::internal
