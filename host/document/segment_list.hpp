// A path's anchors and handles, and the list that holds a path art's segments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace host {

// Document coordinates: y grows upward (SVG files are read and written with y negated).
struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Segment {
  Point p;
  Point in;
  Point out;
  bool corner = true;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// A path art's segments, in one block of the art's memory: each segment's
// three points, then every corner flag packed as one bit. Segment pads its flag to 8 bytes, which
// over millions of paths is a sizeable share of the document. Segments go in
// and come out by value.
class SegmentList {
 public:
  // Yields each segment by value, so it cannot be written through.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;
    using value_type = Segment;
    using difference_type = std::ptrdiff_t;
    using reference = const Segment;
    using pointer = void;
    Iterator() = default;
    const Segment operator*() const { return (*list_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    friend class SegmentList;
    Iterator(const SegmentList* list, std::size_t at) : list_(list), at_(at) {}
    const SegmentList* list_ = nullptr;
    std::size_t at_ = 0;
  };
  using value_type = Segment;
  using iterator = Iterator;
  using const_iterator = Iterator;

  SegmentList() = default;
  explicit SegmentList(std::span<const Segment> segments) { assign(segments); }
  SegmentList(std::initializer_list<Segment> segments) { assign(segments); }
  SegmentList(const SegmentList& other) { *this = other; }
  SegmentList(SegmentList&& other) noexcept;
  SegmentList& operator=(const SegmentList& other);
  SegmentList& operator=(SegmentList&& other) noexcept;
  SegmentList& operator=(std::span<const Segment> segments) {
    assign(segments);
    return *this;
  }
  SegmentList& operator=(std::initializer_list<Segment> segments) {
    assign(segments);
    return *this;
  }
  ~SegmentList();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Copies, const so that a write meant for the list does not compile: set() changes a segment.
  const Segment operator[](std::size_t i) const;
  // Throws std::out_of_range past the end.
  const Segment at(std::size_t i) const;
  const Segment front() const { return (*this)[0]; }
  const Segment back() const { return (*this)[size_ - 1]; }
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size_); }
  std::vector<Segment> toVector() const;

  void set(std::size_t i, const Segment& segment);
  // Throws std::length_error for more segments than 32 bits count.
  void assign(std::span<const Segment> segments);
  void assign(std::initializer_list<Segment> segments) {
    assign(std::span<const Segment>(segments.begin(), segments.size()));
  }
  // New segments are copies of fill. Grows geometrically, as a vector does, so
  // that paths lengthened one segment at a time stay linear.
  void resize(std::size_t n, const Segment& fill = Segment{});
  // Reverses the order of the segments; each keeps its own handles.
  void reverse();

  friend bool operator==(const SegmentList& a, const SegmentList& b);
  friend bool operator==(const SegmentList& a, const std::vector<Segment>& b);

 private:
  struct Points {
    Point p;
    Point in;
    Point out;
  };

  static std::size_t bytesFor(std::size_t capacity);
  Points* points() const;
  std::byte* flags() const { return data_ + capacity_ * sizeof(Points); }
  bool corner(std::size_t i) const;
  void setCorner(std::size_t i, bool corner);
  void write(std::size_t i, const Segment& segment);
  // Moves the segments into an allocation for capacity of them.
  void reallocate(std::size_t capacity);

  // From art_memory, for capacity_ points and their flags.
  std::byte* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace host
