#include "frontend/shown_characters.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "catalogue/catalogue_json.h"
#include "catalogue/tsv.h"
#include "questions/written_characters.h"

namespace globequiz::frontend {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Calls `each` with every code point of `text`; invalid UTF-8 yields U+FFFD.
template <typename Each>
void for_each_code_point(std::string_view text, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const auto c = tsv::utf8_code_point(text, at, length);
        each(c.value_or(kReplacement));
        at += length;
    }
}

bool drawn(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

void add_text(std::string_view text, CharacterSet& out) {
    for_each_code_point(text, [&](char32_t c) {
        if (drawn(c))
            out.insert(c);
    });
}

void add_strings(const nlohmann::json& value, CharacterSet& out) {
    if (value.is_string()) {
        add_text(value.get_ref<const std::string&>(), out);
    } else if (value.is_structured()) {
        for (const auto& item : value)
            add_strings(item, out);
    }
}

void append_utf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

CharacterSet shown_characters(const Catalogue& catalogue, const layout::Layouts& layouts,
                              const TextFiles& text_files) {
    CharacterSet out;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        out.insert(c);
    add_text(questions::kWrittenCharacters, out);
    // The review form of the catalogue holds every table the loader fills, and only those:
    // walking it keeps this complete as tables are added.
    add_strings(nlohmann::json::parse(catalogue_to_json(catalogue)), out);
    for (Screen screen : kScreens) {
        for (const layout::Piece& piece : layouts.screen(screen).pieces) {
            if (!piece.text)
                continue;
            add_text(piece.fixed_text, out);
            if (const auto file = text_files.find(piece.text_file); file != text_files.end())
                add_text(file->second, out);
        }
    }
    return out;
}

std::u32string missing_characters(std::string_view text, const CharacterSet& characters) {
    std::u32string missing;
    for_each_code_point(text, [&](char32_t c) {
        if (drawn(c) && !characters.contains(c) && missing.find(c) == std::u32string::npos)
            missing += c;
    });
    return missing;
}

std::string utf8_text(const CharacterSet& characters) {
    std::string out;
    for (char32_t c : characters)
        append_utf8(c, out);
    return out;
}

std::string describe_character(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    std::string out = code;
    if (drawn(c)) {
        out += " (";
        append_utf8(c, out);
        out += ")";
    }
    return out;
}

}  // namespace globequiz::frontend
