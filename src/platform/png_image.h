#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace globequiz {

// An 8-bit RGBA picture, rows from the top, four bytes a pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    struct Pixel {
        int r, g, b, a;
    };
    Pixel at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void set(int x, int y, Pixel p) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        rgba[i] = static_cast<unsigned char>(p.r);
        rgba[i + 1] = static_cast<unsigned char>(p.g);
        rgba[i + 2] = static_cast<unsigned char>(p.b);
        rgba[i + 3] = static_cast<unsigned char>(p.a);
    }
    // Pixels more than `alpha` opaque.
    int pixels_above(int alpha) const {
        int n = 0;
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            n += rgba[i] > alpha ? 1 : 0;
        return n;
    }
};

// The largest picture side the game decodes, in pixels.
inline constexpr int kMostPictureSide = 8192;

// Decodes a PNG file; nullopt when it is missing or does not decode, with "file: reason" in
// `error` when one is given. Only a regular file is read. The header is checked before any
// pixel is decoded: a side beyond kMostPictureSide, or a size other than `expected` when
// one is given, is refused.
struct PixelSize {
    int width = 0;
    int height = 0;
};
std::optional<RgbaImage> read_png(const std::filesystem::path& file, std::string* error = nullptr,
                                  std::optional<PixelSize> expected = std::nullopt);

// Larger than any picture file of the game can honestly be.
inline constexpr std::size_t kMostPngBytes = 32 * 1024 * 1024;

// Checks the form of PNG bytes without decoding a pixel: the signature, the header chunk
// first, and every chunk whole and matching its checksum up to the end chunk. Returns the
// header's size, or nothing with the reason in `why` ("is cut short in its IDAT chunk").
// The walk moves on at least a chunk's frame each step, so it ends on any bytes.
std::optional<PixelSize> check_png(std::string_view bytes, std::string& why);

// The form of a PNG file as far as it can be seen without reading its pixel data: the
// signature, the header chunk first (read and checked), and every chunk's frame within the
// file up to the end chunk, a few small reads a file. A file cut short is found; damage inside
// a chunk's data is left for decode_png() to find. "file: reason" in `error`.
std::optional<PixelSize> check_png_frame(const std::filesystem::path& file, std::string& error);

// The same from bytes in memory; `shown` names them in `error`.
std::optional<RgbaImage> decode_png(std::string_view bytes, const std::string& shown,
                                    std::string* error = nullptr,
                                    std::optional<PixelSize> expected = std::nullopt);

}  // namespace globequiz
