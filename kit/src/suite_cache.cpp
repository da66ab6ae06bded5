/*
 * Looks in the suites already taken before asking the basic suite, and records each success so
 * releaseAll can give every one back. acquireInto stamps a slot with the current generation, which
 * setBasic or releaseAll later bumps.
 */
#include "suite_cache.hpp"

namespace hdi::core::internal {

const void* SuiteCache::acquire(const char* name, int32_t version) {
  for (const Acquired& suite : acquired_) {
    // The stored name is a std::string, so names compare by content.
    if (suite.version == version && suite.name == name) {
      return suite.table;
    }
  }
  if (basic_ == nullptr) {
    return nullptr;
  }
  const void* table = nullptr;
  // A failure or a null table is not recorded, so the next call asks the host again.
  if (basic_->acquireSuite(name, version, &table) != HDI_ERR_NONE || table == nullptr) {
    return nullptr;
  }
  acquired_.push_back({name, version, table});
  return table;
}

const void* SuiteCache::acquireInto(Slot& slot, const char* name, int32_t version) {
  const void* table = acquire(name, version);
  if (table != nullptr) slot = {generation_, table};
  return table;
}

void SuiteCache::releaseAll() {
  if (basic_ != nullptr) {
    for (const Acquired& suite : acquired_) {
      basic_->releaseSuite(suite.name.c_str(), suite.version);
    }
  }
  acquired_.clear();
  basic_ = nullptr;
  ++generation_;
}

}  // namespace hdi::core::internal
