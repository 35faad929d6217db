#include "catalogue/coordinates.h"

namespace globequiz {

namespace {

constexpr std::string_view kDegreeSigns[] = {"°", "º"};
constexpr std::string_view kPrimes[] = {"′", "'"};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Consumes one of `choices` at the front of `text`.
template <std::size_t N>
bool take_one_of(std::string_view& text, const std::string_view (&choices)[N]) {
    for (std::string_view choice : choices) {
        if (text.starts_with(choice)) {
            text.remove_prefix(choice.size());
            return true;
        }
    }
    return false;
}

// Consumes 1 to `most` digits; a number of more than one digit may not start with 0.
std::optional<int> take_number(std::string_view& text, std::size_t most, bool leading_zero_ok) {
    std::size_t count = 0;
    while (count < text.size() && is_digit(text[count]))
        ++count;
    if (count == 0 || count > most)
        return std::nullopt;
    if (!leading_zero_ok && count > 1 && text[0] == '0')
        return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < count; ++k)
        value = value * 10 + (text[k] - '0');
    text.remove_prefix(count);
    return value;
}

std::optional<CoordinateText> read(std::string_view text, std::size_t degree_digits,
                                   bool longitude) {
    CoordinateText result;
    const auto degrees = take_number(text, degree_digits, false);
    if (!degrees || !take_one_of(text, kDegreeSigns))
        return std::nullopt;
    const auto minutes = take_number(text, 2, true);
    if (!minutes || !take_one_of(text, kPrimes))
        return std::nullopt;
    result.degrees = *degrees;
    result.minutes = *minutes;
    if (longitude && text == "E/W") {
        result.hemisphere = 'W';
        return result;
    }
    if (text.size() != 1)
        return std::nullopt;
    const char side = text[0];
    const bool known = longitude ? (side == 'E' || side == 'W') : (side == 'N' || side == 'S');
    if (!known)
        return std::nullopt;
    result.hemisphere = side;
    return result;
}

std::string quoted(std::string_view kind, std::string_view text) {
    return std::string(kind) + " \"" + std::string(text) + "\"";
}

}  // namespace

std::optional<CoordinateText> read_latitude(std::string_view text) {
    return read(text, 2, false);
}

std::optional<CoordinateText> read_longitude(std::string_view text) {
    return read(text, 3, true);
}

std::optional<std::string> latitude_problem(std::string_view text) {
    const auto value = read_latitude(text);
    if (!value)
        return quoted("latitude", text) + " is not in the form 48°51′N";
    if (value->minutes >= 60)
        return quoted("latitude", text) + " has 60 or more minutes";
    if (value->degrees > 90 || (value->degrees == 90 && value->minutes > 0)) {
        return quoted("latitude", text) + " is out of range";
    }
    return std::nullopt;
}

std::optional<std::string> longitude_problem(std::string_view text) {
    const auto value = read_longitude(text);
    if (!value)
        return quoted("longitude", text) + " is not in the form 2°21′E";
    if (value->minutes >= 60)
        return quoted("longitude", text) + " has 60 or more minutes";
    if (value->degrees > 180 || (value->degrees == 180 && value->minutes > 0)) {
        return quoted("longitude", text) + " is out of range";
    }
    if (text.ends_with("E/W") && (value->degrees != 0 || value->minutes != 0)) {
        return quoted("longitude", text) + " ends in E/W away from the prime meridian";
    }
    return std::nullopt;
}

}  // namespace globequiz
