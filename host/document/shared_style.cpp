#include "host/document/shared_style.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

namespace host {

namespace {

using Held = SharedStyle::Held;

Held* hold(Held* held) noexcept {
  held->holders.fetch_add(1, std::memory_order_relaxed);
  return held;
}

void release(Held* held) noexcept {
  if (held->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    const std::unique_ptr<Held> last(held);
  }
}

// The styles set last. A file's art mostly repeats a few styles in a row, and
// so does a command that makes many alike. Each kept style counts as held.
class RecentStyles {
 public:
  RecentStyles() = default;
  RecentStyles(const RecentStyles&) = delete;
  RecentStyles& operator=(const RecentStyles&) = delete;
  ~RecentStyles() {
    for (Held* kept : kept_)
      if (kept) release(kept);
  }

  // An equal style held once more for the caller.
  Held* share(const PaintStyle& style) {
    for (Held* kept : kept_)
      if (kept && kept->style == style) return hold(kept);
    auto made = std::make_unique<Held>(style);
    if (Held* dropped = kept_[next_]) release(dropped);
    kept_[next_] = hold(made.get());
    next_ = (next_ + 1) % kept_.size();
    return made.release();
  }

 private:
  std::array<Held*, 8> kept_{};
  std::size_t next_ = 0;
};

RecentStyles& recentStyles() {
  thread_local RecentStyles recent;
  return recent;
}

Held* initialStyle() {
  // Held for good by this one reference, so that it outlives all art.
  static Held* const initial = std::make_unique<Held>(PaintStyle{}).release();
  return initial;
}

}  // namespace

SharedStyle::SharedStyle() : held_(hold(initialStyle())) {}

SharedStyle::SharedStyle(const PaintStyle& style) : held_(recentStyles().share(style)) {}

SharedStyle::SharedStyle(const SharedStyle& other) noexcept : held_(hold(other.held_)) {}

SharedStyle& SharedStyle::operator=(const SharedStyle& other) noexcept {
  Held* previous = held_;
  held_ = hold(other.held_);
  release(previous);
  return *this;
}

SharedStyle::~SharedStyle() {
  release(held_);
}

SharedStyle& SharedStyle::operator=(const PaintStyle& style) {
  if (held_->style == style) return *this;
  Held* previous = held_;
  held_ = recentStyles().share(style);
  release(previous);
  return *this;
}

PaintStyle& SharedStyle::edit() {
  // Kept among the recent styles or held by other art: change a copy.
  if (held_->holders.load(std::memory_order_acquire) > 1) {
    Held* copy = std::make_unique<Held>(held_->style).release();
    release(held_);
    held_ = copy;
  }
  return held_->style;
}

}  // namespace host
