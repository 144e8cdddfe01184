// A catalogue file written again under new names, for a gauge made by
// copying another (scripts/new-gauge): its entries' names and the words of
// its comments renamed, each meaning replaced by one text, and everything
// else as the file had it (the order and spacing of its words, its blank
// and comment lines, its line ends and byte order mark), so that the copy
// reads as its user wrote it.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct CatalogueRenames {
  struct Rename {
    std::string from, to;
  };
  // An entry named `from` is named `to`; in a comment, `from` as whole
  // words becomes `to`, and with a capital first letter `to` with one.
  std::vector<Rename> words;
  // A name, or a word of a comment, that starts with `from` starts with
  // `to` instead. Where several renames match, the longest `from` is made,
  // and what one rename wrote is not renamed again.
  std::vector<Rename> prefixes;
  // Every meaning="..." given reads this.
  std::optional<std::string> meaning;
};

// The text of the catalogue `text`, read from `file`, with `renames` made,
// for the file `copy`. Throws HostError "FILE:LINE: what is wrong" for a
// line the catalogue reader refuses in `text`, or in the copy (a name
// renamed into no name, a meaning that holds a quote).
std::string copy_catalogue(const std::string& text, const std::string& file, const std::string& copy,
                           const CatalogueRenames& renames);
