#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

#include "host/svg/path_data.hpp"
#include "host/svg/syntax.hpp"

namespace host::svg_detail {

namespace {

// Closing onto the first anchor merges only within this distance; relative
// commands gather rounding on the way round.
constexpr double kSamePoint = 1e-9;

// Handles pointing opposite ways within this sine of the angle between them.
constexpr double kCollinear = 1e-3;

bool near(Point a, Point b) {
  return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint;
}

std::string quoted(char command) {
  return std::string("'") + command + "'";
}

class PathParser {
 public:
  explicit PathParser(std::string_view d) : d_(d) {}

  PathData parse() {
    skipSpaces(d_, pos_);
    if (pos_ == d_.size()) return {};
    if (d_[pos_] != 'M' && d_[pos_] != 'm') {
      throw SyntaxError("d must start with 'M', not \"" + std::string(d_.substr(pos_, 1)) + "\"");
    }
    while (true) {
      skipSpaces(d_, pos_);
      if (pos_ == d_.size()) break;
      const char command = d_[pos_];
      if (!std::isalpha(static_cast<unsigned char>(command))) {
        throw SyntaxError("unexpected \"" + std::string(1, command) + "\" in d");
      }
      ++pos_;
      runCommand(command);
    }
    return std::move(path_);
  }

 private:
  void runCommand(char command) {
    if (path_.closed) {
      throw SyntaxError(quoted(command) +
                        " after 'Z': several subpaths in one path are not supported");
    }
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    switch (upper) {
      case 'A':
        throw SyntaxError("arc command " + quoted(command) + " is not supported");
      case 'Q':
      case 'T':
        throw SyntaxError("quadratic command " + quoted(command) + " is not supported");
      case 'Z':
        close();
        return;
      case 'M':
      case 'L':
      case 'H':
      case 'V':
      case 'C':
      case 'S':
        break;
      default:
        throw SyntaxError("unknown command " + quoted(command) + " in d");
    }
    // A command repeats while numbers follow; after M the repeats are lines.
    char current = upper;
    do {
      runOnce(current, command, relative);
      if (current == 'M') current = 'L';
      skipSeparator(d_, pos_);
    } while (numberFollows());
  }

  bool numberFollows() const {
    if (pos_ == d_.size()) return false;
    const char c = d_[pos_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
  }

  double number(char command) {
    skipSeparator(d_, pos_);
    const auto value = scanNumber(d_, pos_, "in d");
    if (!value) throw SyntaxError("missing number for " + quoted(command) + " in d");
    return *value;
  }

  Point point(char command, bool relative) {
    const double x = number(command);
    const double y = number(command);
    return relative ? Point{current_.x + x, current_.y + y} : Point{x, y};
  }

  void runOnce(char kind, char command, bool relative) {
    switch (kind) {
      case 'M':
        moveTo(point(command, relative));
        return;
      case 'L':
        lineTo(point(command, relative));
        return;
      case 'H': {
        const double x = number(command);
        lineTo({relative ? current_.x + x : x, current_.y});
        return;
      }
      case 'V': {
        const double y = number(command);
        lineTo({current_.x, relative ? current_.y + y : y});
        return;
      }
      case 'C': {
        const Point c1 = point(command, relative);
        const Point c2 = point(command, relative);
        curveTo(c1, c2, point(command, relative));
        return;
      }
      case 'S': {
        // The first handle mirrors the previous curve's second one.
        const Point c1 =
            lastWasCurve_ ? Point{2 * current_.x - lastControl_.x, 2 * current_.y - lastControl_.y}
                          : current_;
        const Point c2 = point(command, relative);
        curveTo(c1, c2, point(command, relative));
        return;
      }
      default:
        return;
    }
  }

  void moveTo(Point p) {
    if (drawn_) {
      throw SyntaxError("second 'M' after drawing: several subpaths in one path are not supported");
    }
    path_.segments = {Segment{p, p, p}};
    current_ = p;
    lastWasCurve_ = false;
  }

  void lineTo(Point p) {
    path_.segments.push_back(Segment{p, p, p});
    advance(p, false);
  }

  void curveTo(Point c1, Point c2, Point p) {
    path_.segments.back().out = c1;
    path_.segments.push_back(Segment{p, c2, p});
    lastControl_ = c2;
    advance(p, true);
  }

  void advance(Point p, bool curve) {
    current_ = p;
    lastWasCurve_ = curve;
    drawn_ = true;
  }

  void close() {
    path_.closed = true;
    auto& segments = path_.segments;
    if (segments.size() > 1 && near(segments.back().p, segments.front().p)) {
      const Segment last = segments.back();
      segments.pop_back();
      segments.front().in = last.in == last.p ? segments.front().p : last.in;
    }
  }

  std::string_view d_;
  std::size_t pos_ = 0;
  PathData path_;
  Point current_;
  Point lastControl_;
  bool lastWasCurve_ = false;
  bool drawn_ = false;
};

}  // namespace

PathData parsePathData(std::string_view d) {
  return PathParser(d).parse();
}

bool isSmooth(const Segment& segment) {
  if (segment.in == segment.p || segment.out == segment.p) return false;
  const double ux = segment.in.x - segment.p.x, uy = segment.in.y - segment.p.y;
  const double vx = segment.out.x - segment.p.x, vy = segment.out.y - segment.p.y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  return ux * vx + uy * vy < 0 && std::abs(ux * vy - uy * vx) <= kCollinear * lengths;
}

}  // namespace host::svg_detail
