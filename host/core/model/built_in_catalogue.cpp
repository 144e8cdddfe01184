/*
 * Parses the compiled-in text into a shared catalogue and builds merged sets from copies of it.
 */
#include "model/built_in_catalogue.h"

#include "model/catalogue_file.h"

// built_in_catalogue.inc holds built_in.catalogue as one raw string
// literal, made by the build (host/core/CMakeLists.txt).
const char* const built_in_catalogue_text =
#include "built_in_catalogue.inc"
    ;

const Catalogue& built_in_catalogue() {
  // Initialised once, even with several threads; if parsing throws, the next call tries again.
  static const Catalogue catalogue = [] {
    Catalogue c = parse_catalogue(built_in_catalogue_text, "built_in.catalogue");
    for (auto& [number, v] : c.variables) v.source = "built in";
    for (auto& [number, e] : c.events) e.source = "built in";
    Catalogue merged;
    // Merging into an empty set puts the built-in entries through merge_catalogue's checks too.
    merge_catalogue(merged, c);
    return merged;
  }();
  return catalogue;
}

Catalogue merged_catalogue(const std::vector<std::string>& paths) {
  // A copy, so the shared set stays unchanged; later paths override earlier ones.
  Catalogue catalogue = built_in_catalogue();
  for (const std::string& path : paths) merge_catalogue(catalogue, read_catalogue_file(path));
  return catalogue;
}
