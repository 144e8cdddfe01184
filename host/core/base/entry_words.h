// The words of one line of an entry file (catalogue and panel files): words
// separated by spaces or tabs, `#` starting a comment outside quotes, and a
// value after `KEY=` that may stand in double quotes and then hold spaces
// (no quote inside, no escapes). No control character but tab; a CR of a
// CRLF line end is taken off before.
#pragma once
#include <string>
#include <vector>

struct EntryWord {
  std::string text;  // quotes taken off
  bool quoted;       // KEY="..." : the value was in quotes
};

// Throws HostError "<where>: what is wrong" for a control character, a
// quote that opens anything but a value or is not closed, or a closing
// quote that does not end its word.
std::vector<EntryWord> entry_words(const std::string& line, const std::string& where);

// Letters, digits and `_`, starting with a letter: a name in these files.
bool is_entry_name(const std::string& word);
