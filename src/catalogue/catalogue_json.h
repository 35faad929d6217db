#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"

namespace globequiz {

// The catalogue as loaded, for review: one JSON object keyed by the tables' own names.
// Totals are numbers; a parallel column is an array of its texts from row 1; a row table
// (nation, worldcup, random, ...) an array of rows, each an array of its cells from cell 0;
// nationcont and nationcontx run from entry 1. The Roman numeral tables run from entry 0,
// so that an array index is the digit. Asked lists are not content and are left out. One
// value per line, so that two dumps compare line by line.
std::string catalogue_to_json(const Catalogue& catalogue);

// Every text of the tables that catalogue_to_json() writes, handed to `each` in its order,
// without building the review form.
void for_each_catalogue_text(const Catalogue& catalogue,
                             const std::function<void(std::string_view)>& each);

// The same with the provenance columns under "provenance".
std::string catalogue_to_json(const Catalogue& catalogue, const ContentProvenance& provenance);

}  // namespace globequiz
