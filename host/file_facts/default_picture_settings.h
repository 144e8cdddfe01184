// The picture settings of a gauge whose add_gauge() names no PICTURE: a
// `set` line for each variable its catalogue files declare, at the middle
// between its start and the end of its range farther from the start (the
// upper one when both are as far), so that the face shows away from rest
// wherever the range allows and inside it. An s32 or bits variable takes
// the whole step next to that middle toward the start, or the far end
// when that is the start itself.
#pragma once
#include <string>
#include <vector>

#include "model/catalogue.h"

// The value a variable is drawn at.
double away_from_rest(const CatalogueVariable& variable);

// The settings file (a scenario of `set` lines) for the variables of these
// catalogues, read in order: a later file's variable replaces an earlier's
// of the same number.
std::string default_picture_settings(const std::vector<Catalogue>& catalogues);
