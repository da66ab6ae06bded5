/*
 * Parses SVG path data into subpaths of anchors with in and out handles. PathParser walks d once:
 * runCommand handles repeats and runOnce reads one command's numbers. moveTo, lineTo, curveTo and
 * close build path_, and finishSubpath hands each finished subpath to paths_. Quadratics, smooth
 * curves and arcs all become cubic segments, and last_ and lastControl_ are kept for S and T to
 * mirror. A SyntaxError stops parsing but keeps what was drawn before the failing command.
 */
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

#include "host/svg/path_data.hpp"
#include "host/svg/path_data_arcs.hpp"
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

// Turns a quadratic control into a cubic handle two thirds of the way from the anchor: from (0,0)
// with control (3,3) it gives (2,2).
Point lerp23(Point from, Point control) {
  return {from.x + 2.0 / 3.0 * (control.x - from.x), from.y + 2.0 / 3.0 * (control.y - from.y)};
}

// Reflects control through about: (1,2) about (3,3) gives (5,4).
Point mirror(Point control, Point about) {
  return {2 * about.x - control.x, 2 * about.y - control.y};
}

// What the previous command leaves for S and T to mirror.
enum class Last { Other, Cubic, Quadratic };

class PathParser {
 public:
  explicit PathParser(std::string_view d) : d_(d) {}

  // Every command reads all its numbers before it draws, so what was drawn
  // when one goes wrong is exactly what comes before that command.
  DrawnPathData parse() {
    DrawnPathData drawn;
    try {
      parseAll();
    } catch (const SyntaxError& e) {
      // pos_ is where reading stopped; the message counts characters from 1.
      drawn.error = std::string(e.what()) + " at character " + std::to_string(pos_ + 1) + " of d";
      // Keeps the subpath in progress if it drew anything, or a lone first moveto.
      finishSubpath(/*atEnd=*/true);
    }
    drawn.paths = std::move(paths_);
    return drawn;
  }

 private:
  void parseAll() {
    skipSpaces(d_, pos_);
    if (pos_ == d_.size()) return;
    if (d_[pos_] != 'M' && d_[pos_] != 'm') {
      throw SyntaxError("d must start with 'M', not \"" + std::string(d_.substr(pos_, 1)) + "\"");
    }
    while (true) {
      skipSpaces(d_, pos_);
      if (pos_ == d_.size()) break;
      const char command = d_[pos_];
      // A number standing where a command letter is due throws here, because repeats stop at
      // anything numberFollows does not accept.
      if (!std::isalpha(static_cast<unsigned char>(command))) {
        throw SyntaxError("unexpected \"" + std::string(1, command) + "\" in d");
      }
      runCommand(command);
    }
    finishSubpath(/*atEnd=*/true);
  }

  void runCommand(char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    if (std::string_view("MLHVCSQTAZ").find(upper) == std::string_view::npos) {
      throw SyntaxError("unknown command " + quoted(command) + " in d");
    }
    ++pos_;
    if (upper == 'Z') {
      close();
      return;
    }
    // A command repeats while numbers follow; after M the repeats are lines.
    char current = upper;
    do {
      runOnce(current, command, relative);
      // Repeats after M are lines and stay relative for m: "m1 1 2 2" moves to (1,1), then draws
      // to (3,3).
      if (current == 'M') current = 'L';
      skipSeparator(d_, pos_);
    } while (numberFollows());
  }

  bool numberFollows() const {
    if (pos_ == d_.size()) return false;
    const char c = d_[pos_];
    // Only a digit, dot or sign starts another repeat, so "L1 2 3 4" draws two lines.
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
  }

  double number(char command) {
    skipSeparator(d_, pos_);
    const auto value = scanNumber(d_, pos_, "in d");
    if (!value) throw SyntaxError("missing number for " + quoted(command) + " in d");
    return *value;
  }

  // Arc flags are one digit each and need no separator after them.
  bool flag(char command) {
    skipSeparator(d_, pos_);
    // Reads a single character, so "A5 5 0 1110 10" gives large arc 1, sweep 1 and end (10,10).
    if (pos_ < d_.size() && (d_[pos_] == '0' || d_[pos_] == '1')) return d_[pos_++] == '1';
    throw SyntaxError("arc flag for " + quoted(command) + " must be 0 or 1");
  }

  Point point(char command, bool relative) {
    const double x = number(command);
    const double y = number(command);
    // Relative coordinates count from the current point as it stood before the command.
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
        curveTo(c1, c2, point(command, relative), Last::Cubic, c2);
        return;
      }
      case 'S': {
        // Only a preceding C or S gives a handle to mirror; otherwise the first handle sits on the
        // current point.
        const Point c1 = last_ == Last::Cubic ? mirror(lastControl_, current_) : current_;
        const Point c2 = point(command, relative);
        curveTo(c1, c2, point(command, relative), Last::Cubic, c2);
        return;
      }
      case 'Q': {
        const Point q = point(command, relative);
        quadTo(q, point(command, relative));
        return;
      }
      case 'T': {
        const Point q = last_ == Last::Quadratic ? mirror(lastControl_, current_) : current_;
        quadTo(q, point(command, relative));
        return;
      }
      case 'A':
        arcTo(command, relative);
        return;
      default:
        return;
    }
  }

  void quadTo(Point q, Point p) {
    const Point from = current_;
    // The quadratic control, not a cubic handle, is stored as the last control, so a following T
    // mirrors it.
    curveTo(lerp23(from, q), lerp23(p, q), p, Last::Quadratic, q);
  }

  void arcTo(char command, bool relative) {
    ArcParameters arc;
    arc.rx = number(command);
    arc.ry = number(command);
    arc.rotationDegrees = number(command);
    arc.largeArc = flag(command);
    arc.sweep = flag(command);
    const Point to = point(command, relative);
    const auto pieces = arcToCubics(current_, to, arc);
    if (pieces.empty()) {
      // Endpoints that coincide draw nothing, but the subpath goes on from here.
      beginIfClosed();
      last_ = Last::Other;
      return;
    }
    for (const CubicPiece& piece : pieces) {
      // The straight piece of a zero radius becomes a line, which keeps the handles on their
      // anchors. Arc pieces pass Last::Other, so an S or T after an arc does not mirror.
      if (piece.c1 == current_ && piece.c2 == piece.end) {
        lineTo(piece.end);
      } else {
        curveTo(piece.c1, piece.c2, piece.end, Last::Other, piece.c2);
      }
    }
  }

  void moveTo(Point p) {
    // A new moveto ends the previous subpath, dropping it if it drew nothing.
    finishSubpath(/*atEnd=*/false);
    open_ = true;
    drawn_ = false;
    // A moveto is one anchor with both handles on it.
    path_.segments.push_back(Segment{p, p, p});
    start_ = p;
    current_ = p;
    last_ = Last::Other;
  }

  // After Z a drawing command starts a new subpath at the closed one's start.
  void beginIfClosed() {
    if (open_) return;
    finishSubpath(/*atEnd=*/false);
    open_ = true;
    path_.segments.push_back(Segment{start_, start_, start_});
    current_ = start_;
  }

  void lineTo(Point p) {
    beginIfClosed();
    path_.segments.push_back(Segment{p, p, p});
    advance(p, Last::Other, p);
  }

  void curveTo(Point c1, Point c2, Point p, Last kind, Point control) {
    beginIfClosed();
    // The previous anchor's out handle becomes c1, and the new anchor takes c2 as its in handle.
    path_.segments.back().out = c1;
    path_.segments.push_back(Segment{p, c2, p});
    advance(p, kind, control);
  }

  void advance(Point p, Last kind, Point control) {
    current_ = p;
    last_ = kind;
    lastControl_ = control;
    drawn_ = true;
  }

  void close() {
    if (!open_) return;
    path_.closed = true;
    auto& segments = path_.segments;
    // A last anchor within kSamePoint of the first is merged into it, so "M0 0 L10 0 L0 0 Z" keeps
    // two anchors. The first anchor takes the dropped anchor's in handle, or none if that anchor
    // had none.
    if (segments.size() > 1 && near(segments.back().p, segments.front().p)) {
      const Segment last = segments.back();
      segments.pop_back();
      segments.front().in = last.in == last.p ? segments.front().p : last.in;
    }
    // Marked drawn so that "M5 5 Z" still yields a closed one-anchor subpath.
    drawn_ = true;
    open_ = false;
    current_ = start_;
    last_ = Last::Other;
    finishSubpath(/*atEnd=*/false);
  }

  // A moveto with nothing drawn after it is dropped, unless it is all of d.
  void finishSubpath(bool atEnd) {
    // For "M1 1 M2 2" the first moveto is dropped. The second is kept at the end because no
    // subpath was kept before it.
    if (!path_.segments.empty() && (drawn_ || (atEnd && paths_.empty()))) {
      paths_.push_back(std::move(path_));
    }
    path_ = PathData{};
    drawn_ = false;
  }

  std::string_view d_;
  std::size_t pos_ = 0;
  std::vector<PathData> paths_;
  PathData path_;
  bool open_ = false;   // a subpath takes drawing commands
  bool drawn_ = false;  // the open subpath has more than its moveto
  Point start_;
  Point current_;
  Point lastControl_;
  Last last_ = Last::Other;
};

}  // namespace

std::vector<PathData> parsePathDataList(std::string_view d) {
  DrawnPathData drawn = PathParser(d).parse();
  // The strict form: any error fails the whole of d.
  if (!drawn.error.empty()) throw SyntaxError(drawn.error);
  return std::move(drawn.paths);
}

DrawnPathData parsePathDataAsDrawn(std::string_view d) {
  return PathParser(d).parse();
}

PathData parsePathData(std::string_view d) {
  std::vector<PathData> paths = parsePathDataList(d);
  if (paths.size() > 1) {
    throw SyntaxError("d has " + std::to_string(paths.size()) +
                      " subpaths: several subpaths in one path are not supported");
  }
  // Empty d gives an empty PathData, not an error.
  return paths.empty() ? PathData{} : std::move(paths.front());
}

bool isSmooth(const Segment& segment) {
  // A handle lying on its anchor makes a corner.
  if (segment.in == segment.p || segment.out == segment.p) return false;
  const double ux = segment.in.x - segment.p.x, uy = segment.in.y - segment.p.y;
  const double vx = segment.out.x - segment.p.x, vy = segment.out.y - segment.p.y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  // Smooth when the handles point opposite ways (negative dot product) and are nearly collinear
  // (cross product within kCollinear times the product of their lengths). In (-1,0) with out
  // (2,0.001) gives a cross of 0.001 against a limit of 0.002, so it is smooth.
  return ux * vx + uy * vy < 0 && std::abs(ux * vy - uy * vx) <= kCollinear * lengths;
}

}  // namespace host::svg_detail
