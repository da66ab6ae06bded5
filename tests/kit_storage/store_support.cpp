/*
 * Builds the expected bytes of saves. onDisk turns each "\n" into CR CR LF. savedAfterOpening
 * writes content to a fresh temporary file, opens and saves it once, and returns the result or
 * "(not saved)". kNewTreeSaved is what a save writes for a store with no usable tree.
 */
#include "store_support.hpp"

#include "hdi/core/preferences.hpp"
#include "temp_folder.hpp"

namespace kit_storage_test {

using test_common::readBytes;
using test_common::TempFolder;
using test_common::writeBytes;

std::string onDisk(std::string_view lines) {
  std::string bytes;
  for (const char byte : lines) {
    if (byte == '\n') {
      bytes += "\r\r\n";
    } else {
      bytes += byte;
    }
  }
  return bytes;
}

std::string savedAfterOpening(const std::string& content) {
  const TempFolder folder;
  const std::string path = folder.file("Preferences");
  writeBytes(path, content);
  hdi::core::Preferences store;
  if (!hdi::core::Preferences::openFile(path, store) || !store.writeFile(path)) {
    return "(not saved)";
  }
  return readBytes(path);
}

const std::string kNewTreeSaved =
    "{\r\r\n"
    "\t\"Prefs\":\r\r\n"
    "\t{\r\r\n"
    "\t\t\"SaveCount\":1,\r\r\n"
    "\t\t\"__vn\":0,\r\r\n"
    "\t\t\"__vs\":\"\"\r\r\n"
    "\t}\r\r\n"
    "}";

}  // namespace kit_storage_test
