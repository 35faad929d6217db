#pragma once

#include <array>
#include <string_view>

#include "catalogue/catalogue.h"

namespace globequiz {

// The seven alliances of alliances.tsv, in column order after allyname (and in the order of
// the alliance questions' kinds and emblems): the column, the catalogue's column, and the
// renewal limits of the member and non-member questions. A question's asked
// list is renewed when more rows than its limit are marked; the loader makes sure each
// alliance has more members and non-members than that, so every draw has a row to find.
// Member and non-member questions mark one list between them.
struct AllianceColumn {
    std::string_view column;
    Column Catalogue::*members;  // "Y" for a member, "N" for a non-member
    int member_limit;
    int non_member_limit;
};

inline constexpr std::array<AllianceColumn, 7> kAlliances{{
    {"allyopec", &Catalogue::allyopec, 3, 4},
    {"allynato", &Catalogue::allynato, 4, 5},
    {"allyperun", &Catalogue::allyperun, 2, 2},
    {"allyeu", &Catalogue::allyeu, 4, 8},
    {"allyarab", &Catalogue::allyarab, 3, 4},
    {"allyasean", &Catalogue::allyasean, 3, 4},
    {"allygoe", &Catalogue::allygoe, 4, 6},
}};

}  // namespace globequiz
