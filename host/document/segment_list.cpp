/*
 * Stores a path's segments in one art_memory block: capacity_ Points of 48 bytes, then one corner
 * bit per slot, rounded up to whole bytes. points() and flags() locate the two parts from data_
 * and capacity_, so every allocation and free must use bytesFor(capacity_). write() and
 * setCorner() split a Segment across the two parts, and operator[] joins it back. reallocate moves
 * the live segments into a new block. Copy and assign grow to the exact size; resize at least
 * doubles.
 */
#include "host/document/segment_list.hpp"

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "host/document/art_memory.hpp"

namespace host {

namespace {

constexpr std::size_t flagBytes(std::size_t segments) {
  // One bit per segment, rounded up: 9 segments need 2 bytes.
  return (segments + 7) / 8;
}

std::uint32_t checkedCount(std::size_t n) {
  // size_ and capacity_ are 32 bits, so larger counts are refused before anything is allocated.
  if (n > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("too many segments for one path");
  return static_cast<std::uint32_t>(n);
}

}  // namespace

SegmentList::SegmentList(SegmentList&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

SegmentList& SegmentList::operator=(SegmentList&& other) noexcept {
  if (this == &other) return *this;
  // Freed with the size it was allocated with, as art_memory requires.
  art_memory::deallocate(data_, bytesFor(capacity_));
  data_ = std::exchange(other.data_, nullptr);
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  return *this;
}

SegmentList::~SegmentList() {
  art_memory::deallocate(data_, bytesFor(capacity_));
}

SegmentList& SegmentList::operator=(const SegmentList& other) {
  if (this == &other) return *this;
  if (other.size_ > capacity_) {
    // Zeroing size_ first keeps reallocate from copying contents that are about to be overwritten.
    size_ = 0;
    reallocate(other.size_);
  }
  size_ = other.size_;
  std::copy_n(other.points(), size_, points());
  // Only the flag bytes covering the live segments are copied; bits at or past size_ are never
  // read.
  std::copy_n(other.flags(), flagBytes(size_), flags());
  return *this;
}

const Segment SegmentList::operator[](std::size_t i) const {
  assert(i < size_);
  const Points& at = points()[i];
  return Segment{at.p, at.in, at.out, corner(i)};
}

const Segment SegmentList::at(std::size_t i) const {
  if (i >= size_) throw std::out_of_range("no such segment");
  return (*this)[i];
}

std::vector<Segment> SegmentList::toVector() const {
  std::vector<Segment> out;
  out.reserve(size_);
  for (const Segment& s : *this) out.push_back(s);
  return out;
}

void SegmentList::set(std::size_t i, const Segment& segment) {
  assert(i < size_);
  write(i, segment);
}

void SegmentList::assign(std::span<const Segment> segments) {
  const std::uint32_t n = checkedCount(segments.size());
  if (n > capacity_) {
    size_ = 0;
    reallocate(n);
  }
  size_ = n;
  for (std::size_t i = 0; i < n; ++i) write(i, segments[i]);
}

void SegmentList::resize(std::size_t n, const Segment& fill) {
  const std::uint32_t count = checkedCount(n);
  if (count > capacity_) {
    // Capacity at least doubles, capped at the 32-bit limit: growing from 4 to 5 gives 8, and from
    // 4 to 20 gives 20.
    const std::size_t doubled = std::min<std::size_t>(2 * std::size_t{capacity_},
                                                      std::numeric_limits<std::uint32_t>::max());
    reallocate(std::max<std::size_t>(count, doubled));
  }
  // Only new slots take fill; shrinking just lowers size_ and keeps the block.
  for (std::size_t i = size_; i < count; ++i) write(i, fill);
  size_ = count;
}

void SegmentList::reverse() {
  if (size_ < 2) return;
  Points* all = points();
  for (std::size_t i = 0, j = size_ - 1; i < j; ++i, --j) {
    // Each point triple moves with its corner bit, so every segment keeps its own in and out; an
    // odd middle segment stays put.
    std::swap(all[i], all[j]);
    const bool first = corner(i);
    setCorner(i, corner(j));
    setCorner(j, first);
  }
}

bool operator==(const SegmentList& a, const SegmentList& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const SegmentList& a, const std::vector<Segment>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::size_t SegmentList::bytesFor(std::size_t capacity) {
  return capacity * sizeof(Points) + flagBytes(capacity);
}

SegmentList::Points* SegmentList::points() const {
  // The byte array's storage holds the points array that write() fills.
  return data_ ? std::launder(reinterpret_cast<Points*>(data_)) : nullptr;
}

bool SegmentList::corner(std::size_t i) const {
  // Segment i is bit i%8 of byte i/8: segment 10 is bit 2 of byte 1.
  return (std::to_integer<unsigned>(flags()[i / 8]) >> (i % 8) & 1U) != 0;
}

void SegmentList::setCorner(std::size_t i, bool corner) {
  const auto bit = static_cast<std::byte>(1U << (i % 8));
  std::byte& flag = flags()[i / 8];
  flag = corner ? flag | bit : flag & ~bit;
}

void SegmentList::write(std::size_t i, const Segment& segment) {
  points()[i] = Points{segment.p, segment.in, segment.out};
  setCorner(i, segment.corner);
}

void SegmentList::reallocate(std::size_t capacity) {
  static_assert(sizeof(Points) == 48 && alignof(Points) <= art_memory::kAlignment);
  auto* data = static_cast<std::byte*>(art_memory::allocate(bytesFor(capacity)));
  std::byte* newFlags = data + capacity * sizeof(Points);
  // New flag bytes start at zero, so every bit in the block has a defined value.
  std::fill_n(newFlags, flagBytes(capacity), std::byte{0});
  if (size_ > 0) {
    // The new block is raw bytes, so the points are constructed into it rather than assigned.
    std::uninitialized_copy_n(points(), size_, reinterpret_cast<Points*>(data));
    std::copy_n(flags(), flagBytes(size_), newFlags);
  }
  art_memory::deallocate(data_, bytesFor(capacity_));
  data_ = data;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

}  // namespace host
