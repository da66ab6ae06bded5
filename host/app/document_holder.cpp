#include "host/app/document_holder.hpp"

namespace host {

void DocumentHolder::replace(std::unique_ptr<Document> document) {
  known_.clear();
  created_.clear();
  document_ = std::move(document);
  if (document_)
    for (auto& layer : document_->layers) learn(*layer);
}

void DocumentHolder::learn(Art& art) {
  known_.insert(&art);
  for (auto& child : art.children) learn(*child);
}

int DocumentHolder::noteCreated(Art& art) {
  learn(art);
  const int number = static_cast<int>(created_.size()) + 1;
  created_.emplace(&art, number);
  return number;
}

std::string DocumentHolder::describe(const Art& art) const {
  if (!art.id.empty()) return "#" + art.id;
  if (auto it = created_.find(&art); it != created_.end())
    return "new " + std::to_string(it->second);
  return std::string("unnamed ") + artKindName(art.kind);
}

const char* artKindName(ArtKind kind) {
  switch (kind) {
    case ArtKind::Layer:
      return "layer";
    case ArtKind::Group:
      return "group";
    case ArtKind::Path:
      return "path";
    case ArtKind::CompoundPath:
      return "compound path";
    case ArtKind::Text:
      return "text";
    case ArtKind::Image:
      return "image";
    case ArtKind::Placed:
      return "placed";
  }
  return "art";
}

}  // namespace host
