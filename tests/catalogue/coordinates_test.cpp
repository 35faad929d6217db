#include "catalogue/coordinates.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "catalogue/world_map.h"

namespace globequiz {
namespace {

struct ReadCase {
    std::string text;
    bool readable;
    int degrees = 0;
    int minutes = 0;
    char hemisphere = 0;
};

void expect_reads(const ReadCase& k, const std::optional<CoordinateText>& read) {
    SCOPED_TRACE(k.text);
    ASSERT_EQ(read.has_value(), k.readable);
    if (!read)
        return;
    EXPECT_EQ(read->degrees, k.degrees);
    EXPECT_EQ(read->minutes, k.minutes);
    EXPECT_EQ(read->hemisphere, k.hemisphere);
}

TEST(Coordinates, ReadsLatitudesInTheStoredFormAndItsVariants) {
    const ReadCase cases[] = {
        {"48°51′N", true, 48, 51, 'N'},
        {"33°52′S", true, 33, 52, 'S'},
        {"0°00′N", true, 0, 0, 'N'},
        {"30°03'N", true, 30, 3, 'N'},   // apostrophe for the prime
        {"35º41′N", true, 35, 41, 'N'},  // "º" for the degree sign
        {"9°5′S", true, 9, 5, 'S'},      // one digit of minutes
        {"91°00′N", true, 91, 0, 'N'},   // readable; the range is the problem check's
        {"05°00′N", false},              // leading zero
        {"123°00′N", false},             // three digits of degrees
        {"48°510′N", false},
        {"48°51′", false},
        {"48°51′n", false},
        {"48°51′E", false},
        {"48°51′NE", false},
        {"48 51 N", false},
        {"48°51″N", false},
        {"°51′N", false},
        {"", false},
    };
    for (const ReadCase& k : cases)
        expect_reads(k, read_latitude(k.text));
}

TEST(Coordinates, ReadsLongitudesWithThePrimeMeridiansEastWestAsWest) {
    const ReadCase cases[] = {
        {"2°21′E", true, 2, 21, 'E'},
        {"139°42′E", true, 139, 42, 'E'},
        {"74°00′W", true, 74, 0, 'W'},
        {"0°00′E/W", true, 0, 0, 'W'},
        {"31°14'E", true, 31, 14, 'E'},
        {"139º41′E", true, 139, 41, 'E'},
        {"67°0′E", true, 67, 0, 'E'},
        {"180°00′W", true, 180, 0, 'W'},
        {"1800°00′W", false},
        {"2°21′N", false},
        {"2°21′W/E", false},
        {"2°21′EW", false},
        {"-2°21′E", false},
    };
    for (const ReadCase& k : cases)
        expect_reads(k, read_longitude(k.text));
}

TEST(Coordinates, ProblemChecksRefuseUnusableTexts) {
    struct Case {
        bool latitude;
        std::string text;
        std::string problem;  // empty when the text is fine
    };
    const Case cases[] = {
        {true, "90°00′N", ""},
        {true, "0°00′S", ""},
        {true, "90°01′S", "latitude \"90°01′S\" is out of range"},
        {true, "91°00′N", "latitude \"91°00′N\" is out of range"},
        {true, "45°60′N", "latitude \"45°60′N\" has 60 or more minutes"},
        {true, "45°30", "latitude \"45°30\" is not in the form 48°51′N"},
        {false, "180°00′E", ""},
        {false, "0°00′E/W", ""},
        {false, "180°30′W", "longitude \"180°30′W\" is out of range"},
        {false, "181°00′E", "longitude \"181°00′E\" is out of range"},
        {false, "12°99′E", "longitude \"12°99′E\" has 60 or more minutes"},
        {false, "10°00′E/W", "longitude \"10°00′E/W\" ends in E/W away from the prime meridian"},
        {false, "12.5E", "longitude \"12.5E\" is not in the form 2°21′E"},
    };
    for (const Case& k : cases) {
        const auto problem = k.latitude ? latitude_problem(k.text) : longitude_problem(k.text);
        EXPECT_EQ(problem.value_or(""), k.problem) << k.text;
    }
}

// The projection scales whole degrees by whole hundredths and cuts the fraction off, so a
// point's place is exact on every platform.
TEST(Coordinates, TheMapScalesWholeDegreesByHundredthsAndCutsTheFractionOff) {
    constexpr MapProjection map{228, 240, 122, 125};
    const std::array<std::array<int, 3>, 6> cases{{
        // degrees, scaled latitude, scaled longitude
        {0, 0, 0},
        {1, 1, 1},
        {30, 36, 37},
        {45, 54, 56},
        {90, 109, 112},
        {180, 219, 225},
    }};
    for (const auto& [degrees, latitude, longitude] : cases) {
        EXPECT_EQ(map.scaled_latitude(degrees), latitude) << degrees;
        EXPECT_EQ(map.scaled_longitude(degrees), longitude) << degrees;
    }
}

}  // namespace
}  // namespace globequiz
