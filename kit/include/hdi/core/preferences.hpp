#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hdi::core {

namespace internal {
struct Node;
}

class Preferences;

// A handle on one text value of a preferences store: a member of "Prefs" or a detached value that
// never reaches the file. Copies share the value. An unbound entry reads "" and ignores sets.
class StringPref {
 public:
  StringPref() = default;

  std::string value() const;
  // Changes the value in memory only; the file follows at the next save.
  void setValue(const std::string& text);

 private:
  friend class Preferences;
  std::shared_ptr<internal::Node> node_;
};

// A handle on one number of a preferences store; reads 0 and ignores sets while unbound.
class NumberPref {
 public:
  NumberPref() = default;

  // A fraction is rounded to the nearest integer, halves away from zero.
  std::int64_t intValue() const;
  // Stores an integer, replacing a fraction held before.
  void setIntValue(std::int64_t value);

 private:
  friend class Preferences;
  std::shared_ptr<internal::Node> node_;
};

// A handle on one flag of a preferences store; reads false and ignores sets while unbound.
class BoolPref {
 public:
  BoolPref() = default;

  bool value() const;
  void setValue(bool flag);

 private:
  friend class Preferences;
  std::shared_ptr<internal::Node> node_;
};

// A preferences file held as a tree in memory. Opening reads the file once; entries read and change
// values of the object "Prefs"; every save writes the whole tree back. Copies share the tree.
class Preferences {
 public:
  // Bound to no tree.
  Preferences() = default;

  // Drops the tree store held and binds it to the file's tree, or to a new one when the file is
  // missing, empty, unparsable or has no object "Prefs". Never writes. False only when memory runs
  // out; the store is then bound to no tree.
  static bool openFile(const std::string& path, Preferences& store);
  bool reopenFile(const std::string& path);

  // Raises "SaveCount" and replaces the file with the whole tree. False when the store is bound to
  // no tree or the file could not be replaced; the old file is then left as it was.
  bool writeFile(const std::string& path);

  // True while the store is bound to no tree.
  bool isEmpty() const;

  // Bind out to the member key of "Prefs", adding it with the default when it is missing. When the
  // member holds another kind, or "Prefs" is no object, out gets a detached value holding the
  // default. False (out unchanged) while the store is bound to no tree.
  bool stringEntry(const std::string& key, const std::string& defaultValue, StringPref& out);
  bool numberEntry(const std::string& key, std::int64_t defaultValue, NumberPref& out);
  bool boolEntry(const std::string& key, bool defaultValue, BoolPref& out);

 private:
  std::shared_ptr<internal::Node> root_;
  std::shared_ptr<internal::Node> prefs_;
};

}  // namespace hdi::core
