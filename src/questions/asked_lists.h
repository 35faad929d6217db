#pragma once

#include <array>

#include "catalogue/alliances.h"
#include "catalogue/asked_list.h"
#include "catalogue/catalogue.h"

namespace globequiz {

// Which rows each kind of question has asked, by table: the part of the questions' state
// that play changes, beside the read-only tables. Made once the tables are loaded, each
// list as long as its table.
struct AskedLists {
    AskedList flagasked, shapenameasked;
    AskedList landmarknameasked, landmarkcityasked, landmarkcountryasked;
    AskedList peoplebornasked, peoplecityasked, peoplecountryasked;
    AskedList capitalscountryasked, capitalsnameasked;
    AskedList coordcountriesasked, coordcitiesasked, citieslatitudeasked;
    AskedList currencyasked, currencycountryasked;
    AskedList nationcontasked, nationborasked;
    AskedList olympiccitynameasked, olympiccountrynameasked;
    AskedList worldcupasked;  // shared by every kind of World Cup question
    AskedList allyopecasked, allynatoasked, allyperunasked, allyeuasked, allyarabasked,
        allyaseanasked, allygoeasked;
    AskedList studydescriptionasked, studynameasked;
    AskedList randomasked, randomwhatasked, randommanyasked, randomgenasked;
};

// The asked list of each alliance, in the order of kAlliances.
inline constexpr std::array<AskedList AskedLists::*, kAlliances.size()> kAllianceAsked{
    &AskedLists::allyopecasked, &AskedLists::allynatoasked, &AskedLists::allyperunasked,
    &AskedLists::allyeuasked,   &AskedLists::allyarabasked, &AskedLists::allyaseanasked,
    &AskedLists::allygoeasked};

// Every list made fresh, each as long as the table it marks.
void create_asked_lists(AskedLists& asked, const Catalogue& tables);

}  // namespace globequiz
