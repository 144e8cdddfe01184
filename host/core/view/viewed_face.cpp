#include "view/viewed_face.h"

std::vector<UsedVariable> offered_variables(const ElementHost& host, const Catalogue& catalogue) {
  const std::optional<MouseTree>& mouse = host.mouse_tree();
  auto also_used = variables_looked_up_or_acted_on(host.looked_up_variables(), mouse ? &*mouse : nullptr, catalogue);
  return used_variables(host.gauge(), also_used, catalogue);
}
