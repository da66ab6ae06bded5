/*
 * Keeps at most one WebRoot open at a time and hands the same one to every caller while any holder
 * keeps it alive. Opening starts libcurl's global state and creates a share handle that caches DNS
 * lookups and TLS sessions across easy handles. It also reads the host, system and network details
 * once. The destructor undoes the libcurl steps in reverse, but only as far as opening got.
 */
#include "web_root.hpp"

#include <new>

#include "user_agent.hpp"

namespace hdi::core::internal {
namespace {

struct OpenRoot {
  std::mutex mutex;
  // Weak, so this record never keeps the root open by itself; once the last holder lets go, lock()
  // yields null and the next acquire opens a fresh root.
  std::weak_ptr<WebRoot> root;
};

OpenRoot& openRoot() {
  static OpenRoot open;
  return open;
}

}  // namespace

std::shared_ptr<WebRoot> WebRoot::acquire() {
  OpenRoot& open = openRoot();
  std::lock_guard lock(open.mutex);
  if (std::shared_ptr<WebRoot> root = open.root.lock()) {
    return root;
  }
  std::shared_ptr<WebRoot> root(new (std::nothrow) WebRoot);
  // A failed open is not stored, and the partly opened root is destroyed right here, so its
  // destructor cleans up whatever open had already set up.
  if (root == nullptr || !root->open()) {
    return nullptr;
  }
  open.root = root;
  return root;
}

bool WebRoot::open() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    return false;
  }
  // Set straight after the global init, so the destructor balances it even when the share setup
  // below fails.
  globalReady_ = true;
  share_ = curl_share_init();
  if (share_ == nullptr ||
      curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &WebRoot::lockShared) != CURLSHE_OK ||
      curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &WebRoot::unlockShared) != CURLSHE_OK ||
      curl_share_setopt(share_, CURLSHOPT_USERDATA, this) != CURLSHE_OK ||
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) != CURLSHE_OK ||
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION) != CURLSHE_OK) {
    return false;
  }
  HostVersion host;
  SystemVersion system;
  // Versions or settings that cannot be read fall back to defaults; they never make the open fail.
  if (!hostVersion(host)) {
    host = {};
  }
  if (!systemVersion(system)) {
    system = {};
  }
  if (!networkSettings(network_)) {
    network_ = {};
  }
  userAgent_ = internal::userAgent(host, system);
  return true;
}

WebRoot::~WebRoot() {
  if (share_ != nullptr) {
    curl_share_cleanup(share_);
  }
  if (globalReady_) {
    curl_global_cleanup();
  }
}

void WebRoot::lockShared(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // libcurl passes this root back as self through CURLSHOPT_USERDATA. There is one mutex for each
  // kind of lock data, so DNS and TLS session access do not block each other; shared and exclusive
  // access lock alike.
  static_cast<WebRoot*>(self)->sharedLocks_[data].lock();
}

void WebRoot::unlockShared(CURL*, curl_lock_data data, void* self) {
  static_cast<WebRoot*>(self)->sharedLocks_[data].unlock();
}

}  // namespace hdi::core::internal
