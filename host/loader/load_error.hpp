// The one error of reading and loading a plug-in library.
#pragma once

#include <stdexcept>

namespace host {

// What() names the file and what is wrong with it.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace host
