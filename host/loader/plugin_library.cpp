/*
 * Opens a plug-in in two phases. First the resource table is read, and the property list of fixed
 * type, id and language is parsed and checked. Only then is the library loaded and the entry
 * symbol it names looked up.
 */
#include "host/loader/plugin_library.hpp"

#include "host/loader/resource_table.hpp"

namespace host {

PluginLibrary openPluginLibrary(const std::string& path) {
  // Kept outside the try because readResources already starts its messages with the path.
  const auto resources = readResources(path);
  PluginLibrary out;
  out.path = path;
  try {
    const Resource* pipl =
        findResource(resources, kPropertyListType, kPropertyListId, kPropertyListLanguage);
    if (!pipl)
      throw LoadError("no property list (resource \"PIPL\" " + std::to_string(kPropertyListId) +
                      ", language " + std::to_string(kPropertyListLanguage) + ")");
    out.properties = checkPluginProperties(parsePropertyList(pipl->bytes));
  } catch (const LoadError& e) {
    throw LoadError(path + ": " + e.what());
  }
  // Loading waits until the checks pass, so no code of a refused library, not even its static
  // initializers, runs.
  out.library = Library::open(path);
  out.entry = reinterpret_cast<HdiPluginMainFn>(out.library.symbol(out.properties.entryName));
  if (!out.entry)
    throw LoadError(path + ": entry point \"" + out.properties.entryName +
                    "\" named by the property list is not exported");
  return out;
}

}  // namespace host
