#include "questions/names_in_text.h"

#include <array>

namespace globequiz::questions {

namespace {

// Country names, of today and of the past, that English writes with "the": plural names,
// names of a kind of state ("Republic", "Kingdom", "Union") and a few by custom.
constexpr std::array<std::string_view, 19> kWithThe{
    "Bahamas",
    "Central African Republic",
    "Comoros",
    "Czech Republic",
    "Dominican Republic",
    "DR Congo",
    "Gambia",
    "Ivory Coast",
    "Maldives",
    "Marshall Islands",
    "Netherlands",
    "Philippines",
    "Republic of the Congo",
    "Seychelles",
    "Solomon Islands",
    "Soviet Union",
    "United Arab Emirates",
    "United Kingdom",
    "United States",
};

// Landmarks that English names with "the": buildings, bridges and sights named by what they
// are ("the Eiffel Tower", "the Grand Canyon"), as against names used bare ("Big Ben",
// "Stonehenge", "Mount Fuji", "Niagara Falls").
constexpr std::array<std::string_view, 41> kLandmarksWithThe{
    "Alhambra",
    "Arc de Triomphe",
    "Blue Mosque",
    "Brandenburg Gate",
    "Burj Khalifa",
    "Charminar",
    "Château de Chambord",
    "Château de Chenonceau",
    "CN Tower",
    "Colosseum",
    "Eiffel Tower",
    "Empire State Building",
    "Gateway of India",
    "Giant's Causeway",
    "Golden Gate Bridge",
    "Golden Temple",
    "Grand Canyon",
    "Great Barrier Reef",
    "Great Pyramid of Giza",
    "Great Wall of China",
    "Hawa Mahal",
    "Leaning Tower of Pisa",
    "Lincoln Memorial",
    "Louvre Pyramid",
    "Matterhorn",
    "Moai",
    "Palais des Papes",
    "Parthenon",
    "Petronas Towers",
    "Ponte Vecchio",
    "Qutb Minar",
    "Reichstag Building",
    "Rialto Bridge",
    "Sagrada Família",
    "Space Needle",
    "Statue of Liberty",
    "Sydney Opera House",
    "Taj Mahal",
    "Trevi Fountain",
    "United States Capitol",
    "Winter Palace",
};

bool listed(std::string_view name, const auto& names) {
    for (std::string_view n : names) {
        if (n == name)
            return true;
    }
    return false;
}

}  // namespace

bool landmark_takes_the(std::string_view landmark) {
    return listed(landmark, kLandmarksWithThe);
}

bool takes_the(std::string_view country) {
    for (std::string_view name : kWithThe) {
        if (name == country)
            return true;
    }
    return false;
}

std::string in_sentence(std::string_view name, NameKind kind, bool opens_sentence) {
    std::string text;
    if (kind == NameKind::country) {
        // Two countries of one answer ("South Korea/Japan") read as "South Korea and Japan".
        for (;;) {
            const auto slash = name.find('/');
            const std::string_view country = name.substr(0, slash);
            text += takes_the(country) ? "the " + std::string(country) : std::string(country);
            if (slash == std::string_view::npos)
                break;
            text += " and ";
            name.remove_prefix(slash + 1);
        }
    } else {
        const bool the =
            kind == NameKind::currency || (kind == NameKind::landmark && landmark_takes_the(name));
        text = the ? "the " + std::string(name) : std::string(name);
    }
    // Only an ASCII lower-case first letter changes; names with a capital stay as they are.
    if (opens_sentence && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace globequiz::questions
