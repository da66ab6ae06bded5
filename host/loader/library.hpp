// A loaded shared library; unloads on destruction.
#pragma once

#include <string>

namespace host {

class Library {
 public:
  // dlopen(RTLD_NOW | RTLD_LOCAL). Throws LoadError with the loader's message.
  static Library open(const std::string& path);

  Library() = default;
  Library(Library&& other) noexcept;
  Library& operator=(Library&& other) noexcept;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();

  // The address of an exported symbol, or nullptr.
  void* symbol(const std::string& name) const;
  // dlclose now; the library's code must not run afterwards.
  void close();

 private:
  explicit Library(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;
};

}  // namespace host
