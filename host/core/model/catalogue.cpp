/*
 * Looks up entries by number and overlays one catalogue on another. merge_catalogue first copies
 * all entries, then checks every event of the combined set, since a new variable can invalidate an
 * older event.
 */
#include "model/catalogue.h"

#include "base/host_error.h"
#include "base/number_text.h"

const CatalogueVariable* Catalogue::variable(uint32_t number) const {
  auto it = variables.find(number);
  return it == variables.end() ? nullptr : &it->second;
}

const CatalogueEvent* Catalogue::event(uint32_t number) const {
  auto it = events.find(number);
  return it == events.end() ? nullptr : &it->second;
}

Representation Catalogue::representation(uint32_t number) const {
  const CatalogueVariable* v = variable(number);
  return v ? v->representation : Representation::f64;
}

const char* representation_word(Representation representation) {
  switch (representation) {
    case Representation::f64: return "f64";
    case Representation::s32: return "s32";
    case Representation::bits: return "bits";
  }
  return "f64";
}

void merge_catalogue(Catalogue& into, const Catalogue& file) {
  // Entries go in before the checks, so when one throws, `into` already holds the merged entries.
  for (const auto& [number, v] : file.variables) into.variables.insert_or_assign(number, v);
  for (const auto& [number, e] : file.events) into.events.insert_or_assign(number, e);
  // What the merge may have broken: an event of this file names a variable
  // of no file, or a variable of this file became an f64 under an event
  // that toggles its bits.
  for (const auto& [number, e] : into.events) {
    // An event without effect may carry any variable number.
    if (e.effect.kind == EffectKind::none) continue;
    const CatalogueVariable* v = into.variable(e.effect.variable);
    bool event_is_new = file.events.count(number) != 0;
    if (!v) {
      if (event_is_new)
        throw HostError(e.source + ": event " + hex(number) + " acts on variable " + hex(e.effect.variable) +
                        ", which no catalogue declares");
      // An event that was there before this file is not blamed on it.
      continue;
    }
    // The message starts with the source of whichever entry caused the clash: the event if this
    // file states it, otherwise the variable. A file that redeclares a bits variable as f64 under
    // an existing toggle event is thus named by its variable's line.
    if (e.effect.kind == EffectKind::toggle && v->representation == Representation::f64)
      throw HostError((event_is_new ? e.source : v->source) + ": event " + hex(number) + " (" + e.source +
                      ") toggles bits of variable " + hex(v->number) + " (" + v->source +
                      "), which is an f64; toggle needs bits or s32");
  }
}
