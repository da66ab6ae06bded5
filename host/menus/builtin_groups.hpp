// The host's own menu groups and where their items show.
#pragma once

#include <string>
#include <vector>

namespace host {

struct BuiltinGroup {
  const char* name;
  std::vector<std::string> place;
};

const std::vector<BuiltinGroup>& builtinGroups();

}  // namespace host
