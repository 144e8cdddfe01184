#include "cmake_text.h"

std::string cmake_set(const std::string& name, const std::vector<std::string>& values) {
  std::string text = "set(" + name;
  for (const std::string& value : values) {
    text += " \"";
    for (char c : value) {
      if (c == '\\' || c == '"' || c == '$' || c == ';') text += '\\';
      text += c;
    }
    text += '"';
  }
  return text + ")\n";
}
