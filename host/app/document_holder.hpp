// The open document and the art handles the host has handed out for it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host/document/document.hpp"

namespace host {

class DocumentHolder {
 public:
  Document* current() const { return document_.get(); }
  // Makes document the current one; the previous one closes.
  void replace(std::unique_ptr<Document> document);

  // True for art and layers of the current document.
  bool knows(const void* art) const { return known_.contains(art); }
  // Records art that a plug-in created; returns its number (1, 2, ...).
  int noteCreated(Art& art);
  int createdCount() const { return static_cast<int>(created_.size()); }
  // "#id", "new 3" or "unnamed path", for messages and the transcript.
  std::string describe(const Art& art) const;

 private:
  void learn(Art& art);
  std::unique_ptr<Document> document_;
  std::unordered_set<const void*> known_;
  std::unordered_map<const Art*, int> created_;
};

// "layer", "group", "path", "compound path", "text", "image", "placed".
const char* artKindName(ArtKind kind);

}  // namespace host
