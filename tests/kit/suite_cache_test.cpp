/*
 * Tests SuiteCache against a stub basic suite that serves two versions of a "System" table and
 * counts every lookup in gLookups. The fixture resets the count and installs the stub before each
 * test, and releases all suites afterwards. Together these let each test tell answers served from
 * a slot apart from answers that needed a host lookup.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "abi/hdi_basic_suite.h"
#include "suite_cache.hpp"

namespace {

using hdi::core::internal::SuiteCache;

// Two versions of one suite, as a host that keeps its old tables beside the new ones would give.
struct SystemTable {
  int version;
};
const SystemTable kSystem1{1};
const SystemTable kSystem2{2};

int gLookups = 0;

// Only the name "System" with version 1 or 2 yields a table. Any other name or version leaves the
// table null and returns HDI_ERR_SUITE_NOT_FOUND. Every call is counted, whether it succeeds or
// not.
HdiErr acquireSuite(const char* name, int32_t version, const void** table) {
  ++gLookups;
  *table = nullptr;
  if (std::strcmp(name, "System") != 0) return HDI_ERR_SUITE_NOT_FOUND;
  if (version == 1) *table = &kSystem1;
  if (version == 2) *table = &kSystem2;
  return *table != nullptr ? HDI_ERR_NONE : HDI_ERR_SUITE_NOT_FOUND;
}

HdiErr releaseSuite(const char*, int32_t) {
  return HDI_ERR_NONE;
}

const HdiBasicSuite kBasic{acquireSuite, releaseSuite};

class SuiteCacheTest : public ::testing::Test {
 protected:
  SuiteCacheTest() {
    gLookups = 0;
    cache.setBasic(&kBasic);
  }
  ~SuiteCacheTest() override { cache.releaseAll(); }

  SuiteCache cache;
};

TEST_F(SuiteCacheTest, TwoAccessorsOfOneRecordTypeKeepTheirOwnTables) {
  SuiteCache::Slot first;
  SuiteCache::Slot second;
  // In round 0 each slot makes one host lookup, one per version. The expected count of 2
  // afterwards means round 1 made none, and each slot still held its own version.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(cache.acquire(first, "System", 1), &kSystem1) << "round " << round;
    EXPECT_EQ(cache.acquire(second, "System", 2), &kSystem2) << "round " << round;
  }
  // The second round is answered from the slots.
  EXPECT_EQ(gLookups, 2);
}

TEST_F(SuiteCacheTest, SlotIsNotAnsweredFromOnceTheSuitesAreReleased) {
  SuiteCache::Slot slot;
  ASSERT_EQ(cache.acquire(slot, "System", 1), &kSystem1);
  cache.releaseAll();
  // The stub would hand back kSystem1 again, so expecting null means that after releaseAll the
  // cache neither reuses the slot's old table nor looks it up through the stub.
  EXPECT_EQ(cache.acquire(slot, "System", 1), nullptr);
}

}  // namespace
