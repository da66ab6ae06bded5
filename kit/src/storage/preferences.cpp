/*
 * Loads a preferences file into a value tree, hands out typed entries bound to nodes under its
 * "Prefs" member, and writes the tree back. openFile reads the bytes, normalises line ends and
 * parses them, falls back to a fresh {"Prefs":{}} when no usable tree is found, and then adds the
 * store's own members. Entries share nodes with the tree, so setting an entry changes what
 * writeFile later writes. Running out of memory in any step gives false instead of an exception.
 */
#include "hdi/core/preferences.hpp"

#include <new>

#include "file_io.hpp"
#include "line_endings.hpp"
#include "number_rounding.hpp"
#include "text_parser.hpp"
#include "text_writer.hpp"
#include "value_tree.hpp"

namespace hdi::core {

namespace {

using internal::Kind;
using internal::Node;

// root is what gets written. prefs is root's "Prefs" member, and when read from a file it may be
// of any kind.
struct Tree {
  Node::Ptr root;
  Node::Ptr prefs;
};

// The file's tree when it has a root object holding "Prefs"; a new one otherwise.
Tree readTree(const std::string& path) {
  Tree tree;
  tree.root = internal::parseText(internal::textFromFileBytes(internal::readWholeFile(path)));
  if (tree.root) {
    tree.prefs = internal::findMember(*tree.root, "Prefs");
  }
  // A file that does not parse, has a non-object root or lacks "Prefs" is replaced only in memory.
  // The file on disk changes only on writeFile.
  if (!tree.prefs) {
    tree.root = internal::makeObject();
    tree.prefs = internal::makeObject();
    internal::addMember(*tree.root, "Prefs", tree.prefs);
  }
  return tree;
}

// The members the store keeps for itself; values found in the file stay.
void addStoreMembers(Node& prefs) {
  if (internal::kindOf(prefs) != Kind::Object) {
    return;
  }
  // addMember keeps members that already exist, so these are only defaults: a file's "SaveCount"
  // of 7 stays 7.
  internal::addMember(prefs, "__vn", internal::makeNode(std::int64_t{0}));
  internal::addMember(prefs, "__vs", internal::makeNode(std::string()));
  internal::addMember(prefs, "SaveCount", internal::makeNode(std::int64_t{0}));
}

void raiseSaveCount(const Node& prefs) {
  const auto count = internal::findMember(prefs, "SaveCount");
  // A SaveCount that is not a number is left as it is. A double is rounded first, so 2.5 becomes 3
  // and is raised to 4.
  if (count && internal::kindOf(*count) == Kind::Number) {
    count->value.emplace<std::int64_t>(
        internal::saturatingAdd(internal::numberAsInteger(*count), 1));
  }
}

// The member key of "Prefs" when it has the kind asked for; a new member holding the default when
// there is none; otherwise a detached value holding the default.
template <class MakeDefault>
Node::Ptr entryNode(Node& prefs, const std::string& key, Kind kind, MakeDefault makeDefault) {
  if (internal::kindOf(prefs) == Kind::Object) {
    if (auto member = internal::findMember(prefs, key)) {
      // A member of another kind is left untouched, and the entry gets a detached default whose
      // changes are never written.
      if (internal::kindOf(*member) == kind) {
        return member;
      }
    } else {
      auto added = makeDefault();
      internal::addMember(prefs, key, added);
      return added;
    }
  }
  return makeDefault();
}

}  // namespace

bool Preferences::openFile(const std::string& path, Preferences& store) {
  // The store is emptied first, so a failed open leaves isEmpty true.
  store.root_.reset();
  store.prefs_.reset();
  internal::removeSaveLeftovers(path);
  try {
    Tree tree = readTree(path);
    addStoreMembers(*tree.prefs);
    store.root_ = std::move(tree.root);
    store.prefs_ = std::move(tree.prefs);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Preferences::reopenFile(const std::string& path) {
  return openFile(path, *this);
}

bool Preferences::writeFile(const std::string& path) {
  if (!root_) {
    return false;
  }
  try {
    // The count rises before the text is built, so the written file holds the raised value. It
    // stays raised in memory even when replaceFile fails.
    raiseSaveCount(*prefs_);
    const std::string text = internal::writeText(*root_);
    return internal::replaceFile(path, internal::fileBytesFromText(text));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Preferences::isEmpty() const {
  return !root_;
}

bool Preferences::stringEntry(const std::string& key, const std::string& defaultValue,
                              StringPref& out) {
  if (!prefs_) {
    return false;
  }
  try {
    // The lambda runs only when a default node is needed, and each run builds a new node.
    out.node_ = entryNode(*prefs_, key, Kind::String,
                          [&] { return internal::makeNode(std::string(defaultValue)); });
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Preferences::numberEntry(const std::string& key, std::int64_t defaultValue, NumberPref& out) {
  if (!prefs_) {
    return false;
  }
  try {
    out.node_ =
        entryNode(*prefs_, key, Kind::Number, [&] { return internal::makeNode(defaultValue); });
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Preferences::boolEntry(const std::string& key, bool defaultValue, BoolPref& out) {
  if (!prefs_) {
    return false;
  }
  try {
    out.node_ =
        entryNode(*prefs_, key, Kind::Boolean, [&] { return internal::makeNode(defaultValue); });
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace hdi::core
