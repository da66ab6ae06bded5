#pragma once

namespace hdi::core {

enum MatchArtType {
  MatchArtTypeGroup = 1 << 0,
  MatchArtTypePath = 1 << 1,
  MatchArtTypeCompoundPath = 1 << 2,
  MatchArtTypeText = 1 << 3,
  MatchArtTypePlaced = 1 << 4,
};

enum MatchArtAttribute {
  MatchAttrSelected = 1 << 0,
  MatchAttrLocked = 1 << 1,
  MatchAttrHidden = 1 << 2,
  MatchAttrFullySelected = 1 << 3,
};

enum MatchArtMode {
  // Every attribute of the mask is set.
  MatchModeAttrSet = 10,
  // No attribute of the mask is set.
  MatchModeAttrClear = 20,
};

// One criterion of an art query: art of any type in types (MatchArtType bits) whose attributes
// (MatchArtAttribute bits) are all set or all clear, as mode says.
class MatchArtSpec {
 public:
  MatchArtSpec(int types, int attributes, MatchArtMode mode)
      : types_(types), attributes_(attributes), mode_(mode) {}

  int types() const { return types_; }
  int attributes() const { return attributes_; }
  MatchArtMode mode() const { return mode_; }

 private:
  int types_;
  int attributes_;
  MatchArtMode mode_;
};

}  // namespace hdi::core
