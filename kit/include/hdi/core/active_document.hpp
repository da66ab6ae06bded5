#pragma once

#include <memory>
#include <vector>

#include "hdi/core/art.hpp"
#include "hdi/core/art_matching.hpp"

namespace hdi::core {

class HostApp;

// The document the user works on; reached through HostApp::currentDocument.
class ActiveDocument {
 public:
  ActiveDocument(const ActiveDocument&) = delete;
  ActiveDocument& operator=(const ActiveDocument&) = delete;

  // New handles, owned by the caller, for all art that matches any of specs, in the host's order.
  // Empty when no document is open, specs is empty or the host's query fails.
  std::vector<std::unique_ptr<Art>> matchingArt(const std::vector<MatchArtSpec>& specs);

 private:
  friend class HostApp;

  ActiveDocument() = default;
};

}  // namespace hdi::core
