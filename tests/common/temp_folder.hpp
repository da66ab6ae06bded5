// Temporary folders and whole-file reads and writes, for every test folder.
#pragma once

#include <string>

namespace test_common {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Writes bytes to the file of that name; answers its path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Throws std::runtime_error when the file cannot be written.
void writeBytes(const std::string& path, const std::string& bytes);
// Empty when the file cannot be read.
std::string readBytes(const std::string& path);

}  // namespace test_common
