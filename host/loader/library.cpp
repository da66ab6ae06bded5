/*
 * Owns one dlopen handle as a move-only value. open loads the library with every symbol bound at
 * once and private to it. A move hands the handle over and nulls the source. close, which the
 * destructor also calls, unloads it at most once.
 */
#include "host/loader/library.hpp"

#include <dlfcn.h>

#include <utility>

#include "host/loader/load_error.hpp"

namespace host {

Library Library::open(const std::string& path) {
  // Clears any stale error, so the message read after a failed dlopen belongs to this call.
  dlerror();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    throw LoadError(path + ": cannot load: " + (why ? why : "unknown reason"));
  }
  return Library(handle);
}

Library::Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Library& Library::operator=(Library&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Library::~Library() {
  close();
}

void* Library::symbol(const std::string& name) const {
  return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}

void Library::close() {
  if (handle_) dlclose(std::exchange(handle_, nullptr));
}

}  // namespace host
