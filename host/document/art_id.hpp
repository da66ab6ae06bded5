// The id of art's element: most art has none, so it takes room only when set.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

class ArtId {
 public:
  ArtId() = default;
  ArtId& operator=(std::string_view id) {
    if (id.empty()) {
      text_.reset();
    } else {
      text_ = std::make_unique<std::string>(id);
    }
    return *this;
  }

  bool empty() const { return !text_; }
  const std::string& str() const { return text_ ? *text_ : none(); }
  operator const std::string&() const { return str(); }

  friend bool operator==(const ArtId& a, std::string_view b) {
    return std::string_view(a.str()) == b;
  }
  friend bool operator==(const ArtId& a, const ArtId& b) { return a.str() == b.str(); }

 private:
  static const std::string& none() {
    static const std::string empty;
    return empty;
  }
  std::unique_ptr<std::string> text_;
};

}  // namespace host
