#include "host/document/shared_style.hpp"

#include <array>
#include <cstddef>

namespace host {

namespace {

// The styles set last. A file's art mostly repeats a few styles in a row, and
// so does a command that makes many alike.
class RecentStyles {
 public:
  std::shared_ptr<PaintStyle> share(const PaintStyle& style) {
    for (const auto& kept : kept_)
      if (kept && *kept == style) return kept;
    auto made = std::make_shared<PaintStyle>(style);
    kept_[next_] = made;
    next_ = (next_ + 1) % kept_.size();
    return made;
  }

 private:
  std::array<std::shared_ptr<PaintStyle>, 8> kept_;
  std::size_t next_ = 0;
};

RecentStyles& recentStyles() {
  thread_local RecentStyles recent;
  return recent;
}

}  // namespace

SharedStyle::SharedStyle() {
  static const std::shared_ptr<PaintStyle> initial = std::make_shared<PaintStyle>();
  style_ = initial;
}

SharedStyle::SharedStyle(const PaintStyle& style) : style_(recentStyles().share(style)) {}

SharedStyle& SharedStyle::operator=(const PaintStyle& style) {
  if (!(*style_ == style)) style_ = recentStyles().share(style);
  return *this;
}

PaintStyle& SharedStyle::edit() {
  // Kept among the recent styles or held by other art: change a copy.
  if (style_.use_count() > 1) style_ = std::make_shared<PaintStyle>(*style_);
  return *style_;
}

}  // namespace host
