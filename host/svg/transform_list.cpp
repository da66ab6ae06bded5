/*
 * Turns an SVG transform attribute into one matrix, and formats a matrix back into transform text.
 * TransformParser keeps the text and a single read position. parse reads one named item at a time
 * and multiplies it onto the right of the running product. Each item reads its bracketed numbers
 * through arguments. Any syntax problem throws SyntaxError, whose message carries the whole text
 * and the reason.
 */
#include "host/svg/transform_list.hpp"

#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// Cosine and sine of whole quarter turns exactly, so rotate(90) maps grid to grid.
void cosSin(double degrees, double& c, double& s) {
  // A whole number of quarter turns is looked up in the tables, so no rounding error comes in. The
  // 1e9 bound keeps the cast to long long in range.
  const double quarters = degrees / 90;
  if (quarters == std::floor(quarters) && std::abs(quarters) < 1e9) {
    static constexpr double kCos[] = {1, 0, -1, 0};
    static constexpr double kSin[] = {0, 1, 0, -1};
    // The double modulo folds negative counts into 0..3. For example, rotate(-90) gives quarters
    // -1, so k = ((-1 % 4) + 4) % 4 = 3, which is cos 0 and sin -1.
    const auto k = static_cast<int>(((static_cast<long long>(quarters) % 4) + 4) % 4);
    c = kCos[k];
    s = kSin[k];
    return;
  }
  // Any other angle goes through radians, so rotate(45) gets the library's rounded values.
  const double radians = degrees * std::numbers::pi / 180;
  c = std::cos(radians);
  s = std::sin(radians);
}

class TransformParser {
 public:
  explicit TransformParser(std::string_view text) : text_(text) {}

  Matrix parse() {
    Matrix result;
    skipSpaces(text_, pos_);
    // An empty or blank text also gives the identity, because the loop below never runs.
    if (trim(text_) == "none") return result;
    while (pos_ < text_.size()) {
      result = result * item();
      // A separator that runs to the end of the text is refused only when it holds a comma. So
      // "scale(2)  " passes, and "scale(2), " fails.
      const std::size_t before = pos_;
      skipSeparator(text_, pos_);
      if (pos_ == text_.size() && pos_ > before &&
          text_.find(',', before) != std::string_view::npos) {
        fail("a comma after the last transform");
      }
    }
    return result;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw SyntaxError("bad transform \"" + std::string(text_) + "\": " + why);
  }

  // The name is the run of ASCII letters. Spaces may come before '('. The count lambda turns away
  // any number count that the name does not allow.
  Matrix item() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    const std::string name(text_.substr(start, pos_ - start));
    if (name.empty()) fail("expected a transform name");
    skipSpaces(text_, pos_);
    if (pos_ == text_.size() || text_[pos_] != '(') fail("expected '(' after " + name);
    ++pos_;
    const std::vector<double> v = arguments();
    // fail never returns, so each v[...] index below runs only with an allowed count.
    const auto count = [&](std::initializer_list<std::size_t> allowed) {
      for (std::size_t n : allowed) {
        if (v.size() == n) return;
      }
      fail(name + " cannot take " + std::to_string(v.size()) + " numbers");
    };
    if (name == "matrix") {
      count({6});
      return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    if (name == "translate") {
      count({1, 2});
      // With one number, translate(5) becomes tx 5 and ty 0.
      return Matrix{1, 0, 0, 1, v[0], v.size() == 2 ? v[1] : 0};
    }
    if (name == "scale") {
      count({1, 2});
      // With one number, scale(2) scales both axes by 2.
      return Matrix{v[0], 0, 0, v.size() == 2 ? v[1] : v[0], 0, 0};
    }
    if (name == "rotate") {
      count({1, 3});
      double c = 1, s = 0;
      cosSin(v[0], c, s);
      const Matrix turn{c, s, -s, c, 0, 0};
      if (v.size() == 1) return turn;
      // rotate(a, cx, cy) is translate(cx, cy) times the turn times translate(-cx, -cy), so the
      // point (cx, cy) stays where it is.
      return Matrix{1, 0, 0, 1, v[1], v[2]} * turn * Matrix{1, 0, 0, 1, -v[1], -v[2]};
    }
    if (name == "skewX" || name == "skewY") {
      count({1});
      const double t = std::tan(v[0] * std::numbers::pi / 180);
      // skewX puts the tangent in c, and skewY puts it in b.
      return name == "skewX" ? Matrix{1, 0, t, 1, 0, 0} : Matrix{1, t, 0, 1, 0, 0};
    }
    // fail is [[noreturn]], so no return value is needed after it.
    fail("unknown transform " + name);
  }

  // Numbers may be split by spaces or commas until ')'. A comma just before ')' or before the end
  // of the text fails.
  std::vector<double> arguments() {
    std::vector<double> values;
    skipSpaces(text_, pos_);
    while (pos_ < text_.size() && text_[pos_] != ')') {
      const auto value = scanNumber(text_, pos_, "in transform");
      // An empty result from scanNumber means that no number starts at pos_.
      if (!value) fail("expected a number or ')'");
      values.push_back(*value);
      const std::size_t before = pos_;
      skipSeparator(text_, pos_);
      if ((pos_ == text_.size() || text_[pos_] == ')') &&
          text_.substr(before, pos_ - before).find(',') != std::string_view::npos) {
        fail("a comma before ')'");
      }
    }
    // The end of the text closes the last item's brackets, as CSS closes them
    // and as renderers read such files.
    if (pos_ < text_.size()) ++pos_;
    return values;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

Matrix parseTransform(std::string_view text) {
  return TransformParser(text).parse();
}

// The field order a, b, c, d, tx, ty is the one that matrix(...) in parse reads, so the text
// parses back to the same fields.
std::string formatMatrix(const Matrix& m) {
  return "matrix(" + formatNumber(m.a) + "," + formatNumber(m.b) + "," + formatNumber(m.c) + "," +
         formatNumber(m.d) + "," + formatNumber(m.tx) + "," + formatNumber(m.ty) + ")";
}

// A default Matrix is the same value that parse starts from and returns for "none".
bool isIdentity(const Matrix& m) {
  return m == Matrix{};
}

}  // namespace host::svg_detail
