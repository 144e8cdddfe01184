/*
 * Turns catalogue text into Catalogue entries and back into text. Each line gets its own
 * LineReader, which carries "FILE:LINE" into the HostError it throws; the line is split into
 * words, the fixed words are read by position, and the rest go to Keys. The first bad line ends
 * the whole parse, so a caller gets a complete catalogue or none. Printing follows the same
 * grammar and leaves out values equal to their defaults, so a change to a word, key or default on
 * one side needs the same change on the other.
 */
#include "model/catalogue_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/host_error.h"
#include "base/number_text.h"

namespace {

// For unit="deg C" the text is unit=deg C, so the key, the = and the value stay together, and
// quoted is the one trace left of the quotes.
struct Word {
  std::string text;  // quotes taken off
  bool quoted;       // KEY="..." : the value was in quotes
};

// Reads one line, as a catalogue line, into its words.
class LineReader {
 public:
  explicit LineReader(std::string where) : where_(std::move(where)) {}

  // Being noreturn lets functions such as representation_of_word end with a refusal and no return
  // value.
  [[noreturn]] void refuse(const std::string& why) const { throw HostError(where_ + ": " + why); }

  // Cuts the line at spaces and tabs and stops at the first # outside quotes. A blank or comment
  // line gives an empty list, which parse_catalogue skips.
  std::vector<Word> split(const std::string& line) const {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      if (c == '#') break;
      Word word{"", false};
      // A # ends the word here as well; i stays on it, so the outer loop then sees it and drops
      // the rest of the line. Thus step=2#x gives the single word step=2.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#') {
        unsigned char ch = static_cast<unsigned char>(line[i]);
        if (ch < 0x20 || ch == 0x7F) refuse("a control character (" + hex(ch) + ") where text belongs");
        if (ch == '"') {
          // The text so far must end in =, so a word cannot begin with a quote and NAME"x" is
          // refused.
          if (word.text.empty() || word.text.back() != '=' || word.quoted)
            refuse("a quote may open only a value, right after KEY=");
          size_t close = line.find('"', i + 1);
          if (close == std::string::npos) refuse("a quote is not closed");
          // The quoted stretch is appended in one piece and bypasses the check above, so it needs
          // its own control character test. A tab inside quotes is refused here, though it
          // separates words outside them.
          for (size_t k = i + 1; k < close; ++k) {
            unsigned char q = static_cast<unsigned char>(line[k]);
            if (q < 0x20 || q == 0x7F) refuse("a control character (" + hex(q) + ") where text belongs");
          }
          word.text.append(line, i + 1, close - i - 1);
          word.quoted = true;
          i = close + 1;
          // Without this test, unit="a"b would be read as two words, unit=a and b.
          if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#')
            refuse("a closing quote must end its word");
          break;
        }
        word.text += line[i++];
      }
      words.push_back(std::move(word));
    }
    return words;
  }

  double number(const std::string& word, const std::string& what) const {
    return parse_number(word, where_ + ": " + what);
  }

  // NaN fails the comparison with its own floor and infinity fails the upper bound, so the cast
  // below sees just values that fit a uint32_t. The value 2.5 is refused because its floor is 2.
  uint32_t whole(const std::string& word, const std::string& what, double low) const {
    double v = number(word, what);
    if (v != std::floor(v) || v < low || v > 4294967295.0)
      refuse(what + " must be a whole number from " + std::to_string(int(low)) + " to 0xFFFFFFFF, got \"" + word +
             "\"");
    return static_cast<uint32_t>(v);
  }

  std::string name(const std::string& word) const {
    // The casts to unsigned char matter: isalpha and isalnum are undefined for negative char
    // values, which bytes above 0x7F can be.
    bool good = !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
    for (char c : word) good = good && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!good) refuse("NAME must be letters, digits and _, starting with a letter, got \"" + word + "\"");
    return word;
  }

 private:
  std::string where_;
};

// The KEY=VALUE words after an entry's fixed words: each known key at most
// once, nothing else.
class Keys {
 public:
  Keys(const LineReader& reader, const std::vector<Word>& words, size_t first,
       std::initializer_list<const char*> known) {
    // first is the index after the fixed words: 4 for a variable, and whatever read_effect
    // returned for an event.
    for (size_t i = first; i < words.size(); ++i) {
      const Word& w = words[i];
      auto eq = w.text.find('=');
      // The first = splits the word, so a value may hold more of them. A word with no = gets an
      // empty key, which matches no known key and is refused, so the substr below always has a
      // real position to start from.
      std::string key = eq == std::string::npos ? "" : w.text.substr(0, eq);
      bool is_known = false;
      for (const char* k : known) is_known = is_known || key == k;
      if (!is_known) reader.refuse("unknown word \"" + w.text + "\"");
      for (const auto& [k, v] : values_)
        if (k == key) reader.refuse(key + "= is given twice");
      values_.push_back({key, w.text.substr(eq + 1)});
    }
  }
  // Null means the key was not given; a key given with an empty value returns a pointer to an
  // empty string. The pointer is into this object and lasts no longer than it does.
  const std::string* find(const std::string& key) const {
    for (const auto& [k, v] : values_)
      if (k == key) return &v;
    return nullptr;
  }

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

// Compares with representation_word, which print_catalogue also uses, so reading and printing
// share one spelling.
Representation representation_of_word(const LineReader& reader, const std::string& word) {
  for (Representation r : {Representation::f64, Representation::s32, Representation::bits})
    if (word == representation_word(r)) return r;
  reader.refuse("REPRESENTATION must be f64, s32 or bits, got \"" + word + "\"");
}

CatalogueVariable read_variable(const LineReader& reader, const std::vector<Word>& w, const std::string& source) {
  if (w.size() < 4) reader.refuse("variable takes NUMBER NAME REPRESENTATION and range=LOW..HIGH");
  // A key in one of these three places means a fixed word was left out, and this message says so
  // more clearly than a bad number or name would.
  for (size_t i = 1; i < 4; ++i)
    if (w[i].quoted || w[i].text.find('=') != std::string::npos)
      reader.refuse("variable takes NUMBER NAME REPRESENTATION before its keys, got \"" + w[i].text + "\"");
  CatalogueVariable v{.number = reader.whole(w[1].text, "variable NUMBER", 1),
                      .name = reader.name(w[2].text),
                      .representation = representation_of_word(reader, w[3].text),
                      .start = 0, .low = 0, .high = 0, .step = 1, .unit = {}, .meaning = {}, .source = source};
  Keys keys(reader, w, 4, {"start", "range", "step", "unit", "meaning"});
  const std::string* range = keys.find("range");
  if (!range) reader.refuse("variable " + hex(v.number) + " needs range=LOW..HIGH");
  // The first .. divides the range, and single dots do not disturb it: 1.5..2.5 gives LOW 1.5 and
  // HIGH 2.5.
  auto dots = range->find("..");
  if (dots == std::string::npos) reader.refuse("range must be LOW..HIGH, got \"" + *range + "\"");
  v.low = reader.number(range->substr(0, dots), "range LOW");
  v.high = reader.number(range->substr(dots + 2), "range HIGH");
  if (v.low > v.high) reader.refuse("range " + *range + " is inverted: LOW is above HIGH");
  if (const std::string* start = keys.find("start")) v.start = reader.number(*start, "start");
  // Checked after the optional start is read, so the default is tested too: range=5..10 with no
  // start is refused, because 0 lies below 5.
  if (v.start < v.low || v.start > v.high)
    reader.refuse("start " + (keys.find("start") ? *keys.find("start") : std::string("0 (the default)")) +
                  " lies outside range " + *range);
  if (const std::string* step = keys.find("step")) {
    v.step = reader.number(*step, "step");
    // Written as a negation so that NaN would be refused too. The simulator divides by the step,
    // so 0 must not get through.
    if (!(v.step > 0)) reader.refuse("step must be above 0, got \"" + *step + "\"");
  }
  if (const std::string* unit = keys.find("unit")) v.unit = *unit;
  if (const std::string* meaning = keys.find("meaning")) v.meaning = *meaning;
  return v;
}

// The EFFECT words from w[3]; returns the index of the first word after them.
size_t read_effect(const LineReader& reader, const std::vector<Word>& w, EventEffect& effect) {
  // Fetches one operand and refuses a missing word, a quoted one or a KEY=VALUE word. It returns a
  // reference into w, so the words must outlive its use.
  auto operand = [&](size_t i, const char* usage) -> const std::string& {
    if (i >= w.size() || w[i].quoted || w[i].text.find('=') != std::string::npos)
      reader.refuse(std::string(usage) + " is missing a word");
    return w[i].text;
  };
  if (w.size() < 4) reader.refuse("event takes NUMBER NAME EFFECT");
  const std::string& kind = w[3].text;
  if (kind == "none") {
    // The variable is 0 here, a number no catalogue entry read from text can have, since whole
    // demands at least 1.
    effect = {EffectKind::none, 0, 0};
    return 4;
  }
  if (kind == "set") {
    effect.variable = reader.whole(operand(4, "set VAR TO"), "set VAR", 1);
    const std::string& to = operand(5, "set VAR TO");
    // The word value makes the effect take the number sent with the event, so the amount is unused
    // and set to 0.
    if (to == "value") {
      effect.kind = EffectKind::set_value, effect.amount = 0;
    } else {
      effect.kind = EffectKind::set, effect.amount = reader.number(to, "set TO");
    }
    return 6;
  }
  if (kind == "step") {
    effect.variable = reader.whole(operand(4, "step VAR BY wrap|clamp"), "step VAR", 1);
    effect.amount = reader.number(operand(5, "step VAR BY wrap|clamp"), "step BY");
    // A negative step is allowed and moves the value down; 0 would leave nothing to step by.
    if (effect.amount == 0) reader.refuse("step BY must not be 0");
    const std::string& end = operand(6, "step VAR BY wrap|clamp");
    if (end != "wrap" && end != "clamp") reader.refuse("step ends with wrap or clamp, got \"" + end + "\"");
    effect.kind = end == "wrap" ? EffectKind::step_wrap : EffectKind::step_clamp;
    return 7;
  }
  if (kind != "toggle") reader.refuse("EFFECT must be none, set, step or toggle, got \"" + kind + "\"");
  effect.kind = EffectKind::toggle;
  effect.variable = reader.whole(operand(4, "toggle VAR MASK"), "toggle VAR", 1);
  // The mask is kept in the double amount, which holds every 32-bit whole number exactly, so
  // casting it back loses no bits.
  effect.amount = reader.whole(operand(5, "toggle VAR MASK"), "toggle MASK", 1);
  return 6;
}

CatalogueEvent read_event(const LineReader& reader, const std::vector<Word>& w, const std::string& source) {
  if (w.size() < 4) reader.refuse("event takes NUMBER NAME EFFECT");
  for (size_t i = 1; i < 4; ++i)
    if (w[i].quoted || w[i].text.find('=') != std::string::npos)
      reader.refuse("event takes NUMBER NAME EFFECT before its keys, got \"" + w[i].text + "\"");
  CatalogueEvent e{.number = reader.whole(w[1].text, "event NUMBER", 1), .name = reader.name(w[2].text),
                   .effect = {}, .meaning = {}, .source = source};
  // The effect is read first because its length decides where the keys begin: after step 0x2D -1
  // wrap they start at index 7, after none at index 4.
  size_t next = read_effect(reader, w, e.effect);
  Keys keys(reader, w, next, {"meaning"});
  if (const std::string* meaning = keys.find("meaning")) e.meaning = *meaning;
  return e;
}

// Which line of the file first declared an entry: the number after the
// last ':' of its source.
std::string line_of(const std::string& source) { return source.substr(source.rfind(':') + 1); }

// An empty value is left out, which reads back as the same empty string. Nothing is escaped; a
// value that came through the parser cannot hold a quote.
void text_key(std::string& line, const char* key, const std::string& value) {
  if (!value.empty()) line.append(" ").append(key).append("=\"").append(value).append("\"");
}

}  // namespace

// Variables and events are kept apart, so a variable and an event may share a number, but two
// entries of one kind may not.
Catalogue parse_catalogue(const std::string& text, const std::string& file) {
  Catalogue catalogue;
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in the source matches what an editor
  // shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    // Lines ending in CR LF keep their CR after getline, and split would refuse it as a control
    // character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string source = file + ":" + std::to_string(number);
    LineReader reader(source);
    std::vector<Word> w = reader.split(line);
    if (w.empty()) continue;
    if (w[0].text == "variable") {
      CatalogueVariable v = read_variable(reader, w, source);
      // Looked up before emplace, so that the refusal can name the line of the earlier entry.
      if (const CatalogueVariable* first = catalogue.variable(v.number))
        reader.refuse("variable " + hex(v.number) + " is declared twice in this file (first on line " +
                      line_of(first->source) + ")");
      catalogue.variables.emplace(v.number, std::move(v));
    } else if (w[0].text == "event") {
      CatalogueEvent e = read_event(reader, w, source);
      if (const CatalogueEvent* first = catalogue.event(e.number))
        reader.refuse("event " + hex(e.number) + " is declared twice in this file (first on line " +
                      line_of(first->source) + ")");
      catalogue.events.emplace(e.number, std::move(e));
    } else {
      reader.refuse("unknown word \"" + w[0].text + "\"; a line is a variable or an event");
    }
  }
  return catalogue;
}

std::string effect_text(const EventEffect& e) {
  switch (e.kind) {
    case EffectKind::none: return "none";
    case EffectKind::set: return "set " + hex(e.variable) + " " + number_text(e.amount);
    case EffectKind::set_value: return "set " + hex(e.variable) + " value";
    case EffectKind::step_wrap: return "step " + hex(e.variable) + " " + number_text(e.amount) + " wrap";
    case EffectKind::step_clamp: return "step " + hex(e.variable) + " " + number_text(e.amount) + " clamp";
    case EffectKind::toggle: return "toggle " + hex(e.variable) + " " + hex(static_cast<uint32_t>(e.amount));
  }
  // Reached only if the kind holds a value outside the enumerators handled above.
  return "none";
}

std::string print_catalogue(const Catalogue& catalogue) {
  std::string text;
  for (const auto& [number, v] : catalogue.variables) {
    std::string line = "variable " + hex(number) + " " + v.name + " " + representation_word(v.representation);
    // -0 compares equal to 0, so the sign bit is tested as well; otherwise a start of -0 would be
    // dropped and read back as +0.
    if (v.start != 0 || std::signbit(v.start)) line += " start=" + number_text(v.start);  // -0 too
    line += " range=" + number_text(v.low) + ".." + number_text(v.high);
    if (v.step != 1) line += " step=" + number_text(v.step);
    text_key(line, "unit", v.unit);
    text_key(line, "meaning", v.meaning);
    // The source goes behind a #, so the parser ignores it and gives the entry a source of its own
    // when the text is read again.
    text += line + "  # " + v.source + "\n";
  }
  for (const auto& [number, e] : catalogue.events) {
    std::string line = "event " + hex(number) + " " + e.name + " " + effect_text(e.effect);
    text_key(line, "meaning", e.meaning);
    text += line + "  # " + e.source + "\n";
  }
  return text;
}

Catalogue read_catalogue_file(const std::string& path) {
  // Binary mode passes the bytes on unchanged; parse_catalogue deals with CR LF itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot open the catalogue file");
  std::stringstream text;
  // An empty file makes this insertion set the fail bit on text, but str() still gives an empty
  // string, so the result is an empty catalogue.
  text << in.rdbuf();
  return parse_catalogue(text.str(), path);
}
