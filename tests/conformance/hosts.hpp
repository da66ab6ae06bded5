// The two hosts every conformance table runs on: the kit tests' fake and the real host's libraries
// with a plug-in loaded that does nothing by itself. A table drives both through their C suite
// tables and the same user and system, and compares what it can observe.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "abi/hdi_basic_suite.h"
#include "abi/hdi_types.h"
#include "abi/hdi_window_suite.h"

namespace conformance {

class Host {
 public:
  virtual ~Host() = default;

  virtual const HdiBasicSuite& basic() const = 0;
  // The loaded plug-in, as messages name it.
  virtual HdiPluginRef plugin() const = 0;

  // A suite table; fails the test when the host has none of that name and version.
  template <class Table>
  const Table& suite(const char* name, std::int32_t version) const {
    const void* table = nullptr;
    EXPECT_EQ(basic().acquireSuite(name, version, &table), HDI_ERR_NONE) << name;
    if (table == nullptr) throw std::runtime_error(std::string("no suite ") + name);
    return *static_cast<const Table*>(table);
  }

  // What the system and the user are like.
  virtual void setToday(const std::string& date) = 0;  // YYYY-MM-DD
  virtual void setAppData(const std::string& folder) = 0;
  virtual void setHostVersion(std::int32_t major, std::int32_t minor, std::int32_t revision) = 0;
  virtual void setOsVersion(std::int32_t major, std::int32_t minor, std::int32_t servicePack) = 0;
  virtual void setBrowser(bool available) = 0;
  virtual void setNetwork(const std::string& trustFile, const std::string& resolve) = 0;
  virtual void holdModifiers(std::int32_t bits) = 0;
  virtual void closeDocument() = 0;

  // The main thread's queue: runs what is queued now; the number run.
  virtual int dispatch() = 0;

  // The user at the next window (dialog or alert) shown, once, in the order shown. A step that
  // leaves its window open is a fault of the table.
  virtual void whenShown(std::function<void()> step) = 0;
  virtual void click(HdiControlHandle control) = 0;
  virtual void type(const std::string& utf8) = 0;
  virtual void press(std::int32_t key, std::int32_t modifiers = 0) = 0;
  virtual void dismissAlert() = 0;  // the alert's OK
  virtual void setClipboard(const std::string& text) = 0;
  virtual std::string clipboard() = 0;
};

std::unique_ptr<Host> makeFakeHost();
std::unique_ptr<Host> makeRealHost();

// An answer as people read it, for the comparison's message.
inline const char* said(HdiErr err) {
  switch (err) {
    case HDI_ERR_NONE:
      return "none";
    case HDI_ERR_BAD_PARAMETER:
      return "bad parameter";
    case HDI_ERR_SUITE_NOT_FOUND:
      return "suite not found";
    case HDI_ERR_NOT_FOUND:
      return "not found";
    case HDI_ERR_NO_DOCUMENT:
      return "no document";
    case HDI_ERR_WRONG_ART:
      return "wrong art";
    case HDI_ERR_REFUSED:
      return "refused";
    default:
      return "another error";
  }
}

}  // namespace conformance
