#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/table_file.h"

// The properties of single tables, beyond the shared checks, that the question generators
// rely on, and the checks that span several tables. Internal to the catalogue loader; the
// column numbers are those of the files' headers.
namespace globequiz::loading {

// currencies.tsv (currencycountry, currency): exactly one country fills two neighbouring
// rows, with two different currencies; and every row leaves the country questions three
// countries that use another currency.
Check currency_rows(const TableFile& currencies);

// cities.tsv (coordcities, coordcountries, coordlatitudes, coordlongitudes, coordcitiesx):
// every marked city leaves the coordinate questions three marked cities in three other
// countries, under three other names, far enough apart in longitude by the rule of
// `far_apart_in_longitude` (and so the city questions three cities of other countries). The
// coordinates are already checked.
Check marked_city_answers(const TableFile& cities);

// nations.tsv against continents.tsv (already checked): names distinct, continents among
// the five or "X" with at least three nations on each (which also leaves the border and
// general-knowledge questions enough other names), one to seven neighbours before the "N"
// fillers, none of them the nation itself or repeated.
Check nation_rows(const TableFile& nations, const Column& continent_names);

// randommany.tsv (question, answer, low, high): every row has three different answers of
// other rows, unlike its own, whose numbers lie within its bounds. Forms already checked.
Check numeric_bounds(const TableFile& many);

// alliances.tsv: every row a member of at least one alliance, and each alliance with more
// members and non-members than the member and non-member questions' renewal limits.
Check alliance_columns(const TableFile& alliances);

// Every country is written in one form across all tables: texts that differ only in case,
// accents, punctuation or a leading "the", or that are known alternative names of one
// country ("Czechia" and "Czech Republic"), must not both appear. `shown` names a file.
Check country_forms(const Catalogue& catalogue,
                    const std::function<std::string(std::string_view file)>& shown);

// Calls `visit(file, row, name)` for each country name of every country-valued cell of every
// table, in table order; a cell that joins several countries with "/" gives each of them.
// Stops as soon as `visit` returns false.
void for_each_country_name(
    const Catalogue& catalogue,
    const std::function<bool(std::string_view file, int row, std::string_view name)>& visit);

// The comparison key of a country name for country_forms.
std::string country_key(std::string_view name);

}  // namespace globequiz::loading
