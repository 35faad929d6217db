#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "layout/layout.h"

namespace globequiz::frontend {

// Every character the game can show on a screen, as code points. The one place that says
// which characters a font must draw; the fonts shipped may be cut down to exactly these.
// It is the union of
//   - every printable ASCII character: the game's own texts (wordings, titles, the summary
//     lines, medal texts), the decimal digits, the signs of numbers and coordinates and the
//     Roman numerals are all written in ASCII, and a name is upper-cased one ASCII letter
//     at a time;
//   - every character of every cell of the loaded catalogue;
//   - every character of the layouts' own texts and of the text files they show.
// Line breaks and other control characters are laid out, never drawn, and are not in it.
using CharacterSet = std::set<char32_t>;
using TextFiles = std::map<std::string, std::string, std::less<>>;

CharacterSet shown_characters(const Catalogue& catalogue, const layout::Layouts& layouts,
                              const TextFiles& text_files);
// The same in two steps, which may run apart: the characters every screen may show with the
// catalogue's, then those of the layouts and their text files added to them.
CharacterSet catalogue_characters(const Catalogue& catalogue);
CharacterSet shown_characters(CharacterSet from_catalogue, const layout::Layouts& layouts,
                              const TextFiles& text_files);

// The characters of `text` that `characters` lacks, in order of first appearance; a byte
// that does not begin valid UTF-8 counts as U+FFFD.
std::u32string missing_characters(std::string_view text, const CharacterSet& characters);

// The set as UTF-8 text, in code point order.
std::string utf8_text(const CharacterSet& characters);

// "U+00E9 (é)": how a message names a character.
std::string describe_character(char32_t c);

}  // namespace globequiz::frontend
