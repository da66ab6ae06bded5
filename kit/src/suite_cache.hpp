#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "abi/hdi_basic_suite.h"

namespace hdi::core::internal {

// Host suites, each acquired once through the basic suite and released together when the
// plug-in ends. Main thread only.
class SuiteCache {
 public:
  SuiteCache() = default;
  SuiteCache(const SuiteCache&) = delete;
  SuiteCache& operator=(const SuiteCache&) = delete;
  ~SuiteCache() = default;

  // Where one accessor remembers its table, so that commands that call the
  // host many times per path do not look the suite up by name each time.
  struct Slot {
    std::uint64_t generation = 0;
    const void* table = nullptr;
  };

  void setBasic(const HdiBasicSuite* basic) {
    basic_ = basic;
    ++generation_;
  }

  // Null when there is no basic suite or the host has no such suite.
  const void* acquire(const char* name, int32_t version);
  // The same, answered from slot while no suite has been released since; inline, as commands ask
  // for a suite before every host call.
  const void* acquire(Slot& slot, const char* name, int32_t version) {
    return slot.generation == generation_ ? slot.table : acquireInto(slot, name, version);
  }

  // Balances every acquire and forgets the basic suite.
  void releaseAll();

 private:
  const void* acquireInto(Slot& slot, const char* name, int32_t version);

  struct Acquired {
    std::string name;
    int32_t version;
    const void* table;
  };

  const HdiBasicSuite* basic_ = nullptr;
  std::uint64_t generation_ = 1;
  std::vector<Acquired> acquired_;
};

}  // namespace hdi::core::internal
