#include "model/catalogue_file.h"

#include <cmath>

#include "base/entry_keys.h"
#include "base/host_error.h"
#include "base/line_reader.h"
#include "base/number_text.h"
#include "base/text_lines.h"

namespace {

using Word = LineWord;

// A variable's or an event's number, or a mask: 0 is none of them.
uint32_t nonzero_u32(const LineReader& reader, const std::string& word, const std::string& what) {
  return static_cast<uint32_t>(reader.number_in(word, what, kVariableNumbers));
}

// Compares with representation_word, which print_catalogue also uses, so reading and printing
// share one spelling.
Representation representation_of_word(const LineReader& reader, const std::string& word) {
  for (Representation r : {Representation::f64, Representation::s32, Representation::bits})
    if (word == representation_word(r)) return r;
  reader.refuse("REPRESENTATION must be f64, s32 or bits, got \"" + word + "\"");
}

// What an s32 or bits variable can hold.
constexpr double kS32Low = -2147483648.0, kS32High = 2147483647.0;

CatalogueVariable read_variable(const LineReader& reader, const std::vector<Word>& w, const std::string& source) {
  if (w.size() < 4) reader.refuse("variable takes NUMBER NAME REPRESENTATION and range=LOW..HIGH");
  for (size_t i = 1; i < 4; ++i)
    if (w[i].quoted() || w[i].text.find('=') != std::string::npos)
      reader.refuse("variable takes NUMBER NAME REPRESENTATION before its keys, got \"" + w[i].text + "\"");
  CatalogueVariable v{.number = nonzero_u32(reader, w[1].text, "variable NUMBER"),
                      .name = reader.name(w[2].text, "NAME"),
                      .representation = representation_of_word(reader, w[3].text),
                      .start = 0, .low = 0, .high = 0, .step = 1, .unit = {}, .meaning = {}, .source = source};
  EntryKeys keys(reader, 4, {"start", "range", "step", "unit", "meaning"});
  const std::string* range = keys.find("range");
  if (!range) reader.refuse("variable " + hex(v.number) + " needs range=LOW..HIGH");
  auto dots = range->find("..");
  if (dots == std::string::npos) reader.refuse("range must be LOW..HIGH, got \"" + *range + "\"");
  v.low = reader.number(range->substr(0, dots), "range LOW");
  v.high = reader.number(range->substr(dots + 2), "range HIGH");
  if (v.low > v.high) reader.refuse("range " + *range + " is inverted: LOW is above HIGH");
  // An s32 or bits value lives in 32 bits: a range past them could never be set.
  if (v.representation != Representation::f64 && (v.low < kS32Low || v.high > kS32High))
    reader.refuse("range " + *range + " does not fit " + w[3].text + ": LOW and HIGH lie from " +
                  number_text(kS32Low) + " to " + number_text(kS32High));
  if (const std::string* start = keys.find("start")) v.start = reader.number(*start, "start");
  if (v.start < v.low || v.start > v.high)
    reader.refuse("start " + (keys.find("start") ? *keys.find("start") : std::string("0 (the default)")) +
                  " lies outside range " + *range);
  if (const std::string* step = keys.find("step")) {
    v.step = reader.number(*step, "step");
    if (!(v.step > 0)) reader.refuse("step must be above 0, got \"" + *step + "\"");
  }
  if (const std::string* unit = keys.find("unit")) v.unit = *unit;
  if (const std::string* meaning = keys.find("meaning")) v.meaning = *meaning;
  return v;
}

// The EFFECT words from w[3]; returns the index of the first word after them.
size_t read_effect(const LineReader& reader, const std::vector<Word>& w, EventEffect& effect) {
  auto operand = [&](size_t i, const char* usage) -> const std::string& {
    if (i >= w.size() || w[i].quoted() || w[i].text.find('=') != std::string::npos)
      reader.refuse(std::string(usage) + " is missing a word");
    return w[i].text;
  };
  if (w.size() < 4) reader.refuse("event takes NUMBER NAME EFFECT");
  const std::string& kind = w[3].text;
  if (kind == "none") {
    effect = {EffectKind::none, 0, 0};
    return 4;
  }
  if (kind == "set") {
    effect.variable = nonzero_u32(reader, operand(4, "set VAR TO"), "set VAR");
    const std::string& to = operand(5, "set VAR TO");
    if (to == "value") {
      effect.kind = EffectKind::set_value, effect.amount = 0;
    } else {
      effect.kind = EffectKind::set, effect.amount = reader.number(to, "set TO");
    }
    return 6;
  }
  if (kind == "step") {
    effect.variable = nonzero_u32(reader, operand(4, "step VAR BY wrap|clamp"), "step VAR");
    effect.amount = reader.number(operand(5, "step VAR BY wrap|clamp"), "step BY");
    if (effect.amount == 0) reader.refuse("step BY must not be 0");
    const std::string& end = operand(6, "step VAR BY wrap|clamp");
    if (end != "wrap" && end != "clamp") reader.refuse("step ends with wrap or clamp, got \"" + end + "\"");
    effect.kind = end == "wrap" ? EffectKind::step_wrap : EffectKind::step_clamp;
    return 7;
  }
  if (kind != "toggle") reader.refuse("EFFECT must be none, set, step or toggle, got \"" + kind + "\"");
  effect.kind = EffectKind::toggle;
  effect.variable = nonzero_u32(reader, operand(4, "toggle VAR MASK"), "toggle VAR");
  effect.amount = nonzero_u32(reader, operand(5, "toggle VAR MASK"), "toggle MASK");
  return 6;
}

CatalogueEvent read_event(const LineReader& reader, const std::vector<Word>& w, const std::string& source) {
  if (w.size() < 4) reader.refuse("event takes NUMBER NAME EFFECT");
  for (size_t i = 1; i < 4; ++i)
    if (w[i].quoted() || w[i].text.find('=') != std::string::npos)
      reader.refuse("event takes NUMBER NAME EFFECT before its keys, got \"" + w[i].text + "\"");
  CatalogueEvent e{.number = nonzero_u32(reader, w[1].text, "event NUMBER"), .name = reader.name(w[2].text, "NAME"),
                   .effect = {}, .meaning = {}, .source = source};
  size_t next = read_effect(reader, w, e.effect);
  EntryKeys keys(reader, next, {"meaning"});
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

Catalogue parse_catalogue(const std::string& text, const std::string& file) {
  Catalogue catalogue;
  TextLines lines(text);
  for (std::string_view line; lines.next(line);) {
    std::string source = file + ":" + std::to_string(lines.number());
    LineReader reader(source, line);
    const std::vector<Word>& w = reader.words();
    if (w.empty()) continue;
    if (w[0].text == "variable") {
      CatalogueVariable v = read_variable(reader, w, source);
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
  return parse_catalogue(read_text_file(path, "catalogue file"), path);
}
