#include "default_picture_settings.h"

#include <cmath>
#include <map>

#include "base/number_text.h"

double away_from_rest(const CatalogueVariable& v) {
  double far = v.start - v.low > v.high - v.start ? v.low : v.high;
  double middle = (v.start + far) / 2;
  if (v.representation == Representation::f64) return middle;
  double whole = v.start + std::trunc(middle - v.start);
  return whole == v.start ? far : whole;
}

std::string default_picture_settings(const std::vector<Catalogue>& catalogues) {
  std::map<uint32_t, const CatalogueVariable*> variables;
  for (const Catalogue& catalogue : catalogues)
    for (const auto& [number, v] : catalogue.variables) variables[number] = &v;
  std::string text =
      "# Written by the build: no PICTURE in add_gauge(), so each variable of the\n"
      "# gauge's catalogue half-way from its start to the far end of its range.\n";
  for (const auto& [number, v] : variables)
    text += "set " + hex(number) + " " + number_text(away_from_rest(*v)) + "  # " + v->name + "\n";
  return text;
}
