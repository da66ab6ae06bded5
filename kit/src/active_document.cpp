/*
 * Asks the host for every art object matching a list of specs and wraps each returned handle in a
 * new Art owned by the caller; the result is empty when the specs translate to nothing, the suite
 * is missing or the host reports an error.
 */
#include "hdi/core/active_document.hpp"

#include "art_access.hpp"
#include "host_suites.hpp"
#include "match_criteria.hpp"

namespace hdi::core {
namespace {

// Hands the host's list back to it however the copying ends.
class HostMatches {
 public:
  explicit HostMatches(const HdiMatchingArtSuite& suite) : suite_(suite) {}
  HostMatches(const HostMatches&) = delete;
  HostMatches& operator=(const HostMatches&) = delete;
  ~HostMatches() { suite_.releaseMatchingArt(list); }

  HdiArtHandle* list = nullptr;
  int32_t count = 0;

 private:
  const HdiMatchingArtSuite& suite_;
};

}  // namespace

std::vector<std::unique_ptr<Art>> ActiveDocument::matchingArt(
    const std::vector<MatchArtSpec>& specs) {
  std::vector<std::unique_ptr<Art>> art;
  const std::vector<HdiMatchingArtSpec> criteria = internal::toHostCriteria(specs);
  const HdiMatchingArtSuite* matching = internal::matchingArtSuite();
  if (criteria.empty() || matching == nullptr) {
    return art;
  }
  // Made before the query, so its destructor hands the list back on every return below, and also
  // if wrapping throws.
  HostMatches matches(*matching);
  if (matching->getMatchingArt(criteria.data(), static_cast<int32_t>(criteria.size()),
                               &matches.list, &matches.count) != HDI_ERR_NONE ||
      matches.list == nullptr) {
    return art;
  }
  // A negative count reserves nothing, and the loop below then runs zero times.
  art.reserve(static_cast<std::size_t>(std::max(matches.count, 0)));
  for (int32_t i = 0; i < matches.count; ++i) {
    art.push_back(internal::ArtAccess::wrap(matches.list[i]));
  }
  return art;
}

}  // namespace hdi::core
