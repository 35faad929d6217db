// The font check on damaged copies of the shipped regular font: the input cuts the font at
// a length (its first four bytes, little-endian; all ones keeps it whole) and then sets
// bytes (each five bytes: an offset, little-endian, and the byte). Whatever the damage, the
// check either passes the font or refuses it with a reason naming it, and a font it passes
// draws every character of the game's set.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/frontend_assets.h"
#include "frontend/sdl_canvas.h"

namespace {

struct Shipped {
    std::string font;
    globequiz::frontend::CharacterSet characters;
};

const Shipped& shipped() {
    static const Shipped s = [] {
        std::string error;
        auto assets = globequiz::frontend::FrontendAssets::load(
            GLOBEQUIZ_ASSETS_DIR, error,
            globequiz::frontend::FrontendAssets::LoadOptions{.check_pictures = false});
        if (!assets) {
            std::fprintf(stderr, "cannot load the shipped assets: %s\n", error.c_str());
            std::abort();
        }
        return Shipped{assets->font_bytes("regular"), assets->characters()};
    }();
    return s;
}

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (TTF_Init() != 0)
        std::abort();
    shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    std::string font = shipped().font;
    const std::uint32_t cut = le32(data);
    if (cut != 0xFFFFFFFFu)
        font.resize(cut % (font.size() + 1));
    for (std::size_t at = 4; at + 5 <= size && !font.empty(); at += 5)
        font[le32(data + at) % font.size()] = static_cast<char>(data[at + 4]);

    if (const auto problem = globequiz::frontend::font_file_problem(font)) {
        if (problem->empty())
            __builtin_trap();
        return 0;
    }
    std::string error;
    if (!globequiz::frontend::check_font(font, "font.ttf", shipped().characters, error)) {
        if (error.rfind("font.ttf: ", 0) != 0)
            __builtin_trap();
    }
    return 0;
}
