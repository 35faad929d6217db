#include "frontend/shown_characters.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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

// The characters met so far, one bit each, gathered into a set at the end: the texts hold
// hundreds of thousands of characters but only a few hundred different ones.
class Gathered {
  public:
    Gathered() = default;
    explicit Gathered(const CharacterSet& already) {
        for (char32_t c : already)
            mark(c);
    }
    void add(std::string_view text) {
        for_each_code_point(text, [&](char32_t c) {
            if (drawn(c))
                mark(c);
        });
    }
    CharacterSet set() const {
        CharacterSet out;
        for (char32_t c = 0; c < end_; ++c) {
            if (seen_[c])
                out.insert(out.end(), c);
        }
        return out;
    }

  private:
    static constexpr char32_t kEnd = 0x110000;  // past the last code point
    void mark(char32_t c) {
        if (c < kEnd) {
            seen_[c] = true;
            end_ = std::max<char32_t>(end_, c + 1);
        }
    }
    std::vector<bool> seen_ = std::vector<bool>(kEnd);
    char32_t end_ = 0;  // past the highest met
};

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

CharacterSet catalogue_characters(const Catalogue& catalogue) {
    Gathered out;
    for (char c = 0x20; c < 0x7F; ++c)
        out.add(std::string_view(&c, 1));
    out.add(questions::kWrittenCharacters);
    // The review form of the catalogue holds every table the loader fills, and only those:
    // walking its texts keeps this complete as tables are added.
    for_each_catalogue_text(catalogue, [&](std::string_view text) { out.add(text); });
    return out.set();
}

CharacterSet shown_characters(CharacterSet from_catalogue, const layout::Layouts& layouts,
                              const TextFiles& text_files) {
    Gathered out(std::move(from_catalogue));
    for (Screen screen : kScreens) {
        for (const layout::Piece& piece : layouts.screen(screen).pieces) {
            if (!piece.text)
                continue;
            out.add(piece.fixed_text);
            if (const auto file = text_files.find(piece.text_file); file != text_files.end())
                out.add(file->second);
        }
    }
    return out.set();
}

CharacterSet shown_characters(const Catalogue& catalogue, const layout::Layouts& layouts,
                              const TextFiles& text_files) {
    return shown_characters(catalogue_characters(catalogue), layouts, text_files);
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
