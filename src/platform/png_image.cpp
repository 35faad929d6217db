#include "png_image.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>

#include "platform/regular_file.h"

namespace globequiz {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t be32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The CRC-32 of PNG chunks, zlib's (the same checksum).
std::uint32_t crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(::crc32(::crc32(0L, nullptr, 0),
                                              reinterpret_cast<const Bytef*>(bytes.data()),
                                              static_cast<uInt>(bytes.size())));
}

// A chunk type as a message shows it: its four letters, or their codes.
std::string chunk_name(std::string_view type) {
    for (char c : type) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return "a chunk of no valid type";
    }
    return "its " + std::string(type) + " chunk";
}

}  // namespace

namespace {

// Walks a PNG's chunks from its signature to its end chunk, on `size` bytes that
// `read(at, count)` gives (a view of exactly `count` bytes, or nothing when they cannot be
// read, with the reason in `why`). With `whole`, every chunk is read and checked against its
// checksum; without, only each chunk's frame is read and the data between is passed over,
// bar the header chunk's. Each step moves on at least a chunk's frame, so it ends on any bytes.
template <class Read>
std::optional<PixelSize> walk_png(std::size_t size, Read read, bool whole, std::string& why) {
    const auto signature = size < kSignature.size() ? std::nullopt : read(0, kSignature.size());
    if (!signature || *signature != kSignature) {
        if (signature || size < kSignature.size())
            why = "is not a PNG file";
        return std::nullopt;
    }
    std::optional<PixelSize> header;
    std::size_t at = kSignature.size();
    for (;;) {
        if (size - at < 12) {
            why = at == size ? "is cut short: it has no end chunk"
                             : "is cut short in a chunk's frame";
            return std::nullopt;
        }
        const auto frame = read(at, 8);
        if (!frame)
            return std::nullopt;
        const std::uint32_t length = be32(*frame, 0);
        const std::string type(frame->substr(4, 4));
        if (length > 0x7FFFFFFFu || size - at - 12 < length) {
            why = "is cut short in " + chunk_name(type);
            return std::nullopt;
        }
        if (!header && (type != "IHDR" || length != 13)) {
            why = "is not a PNG file (it does not begin with its header chunk)";
            return std::nullopt;
        }
        if (whole || !header) {
            const auto chunk = read(at + 4, 8 + length);
            if (!chunk)
                return std::nullopt;
            if (crc32(chunk->substr(0, 4 + length)) != be32(*chunk, 4 + length)) {
                why = "is damaged: " + chunk_name(type) + " does not match its checksum";
                return std::nullopt;
            }
            if (!header) {
                const std::uint32_t w = be32(*chunk, 4);
                const std::uint32_t h = be32(*chunk, 8);
                if (w == 0 || h == 0 || w > kMostPictureSide || h > kMostPictureSide) {
                    why = "its header says " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels; a picture side must be from 1 to " +
                          std::to_string(kMostPictureSide);
                    return std::nullopt;
                }
                header = PixelSize{static_cast<int>(w), static_cast<int>(h)};
            }
        }
        at += 12 + length;
        if (type == "IEND")
            return header;
    }
}

}  // namespace

std::optional<PixelSize> check_png(std::string_view bytes, std::string& why) {
    const auto read = [&](std::size_t at, std::size_t count) -> std::optional<std::string_view> {
        return bytes.substr(at, count);
    };
    return walk_png(bytes.size(), read, true, why);
}

std::optional<PixelSize> check_png_frame(const std::filesystem::path& file, std::string& error) {
    RegularFile opened(file, kMostPngBytes);
    if (!opened.is_open()) {
        error = file.string() + ": the file " + opened.error();
        return std::nullopt;
    }
    std::string buffer;
    std::string why;
    const auto read = [&](std::size_t at, std::size_t count) -> std::optional<std::string_view> {
        if (!opened.read_at(at, count, buffer)) {
            why = "the file " + opened.error();
            return std::nullopt;
        }
        return std::string_view(buffer);
    };
    const auto size = walk_png(opened.size(), read, false, why);
    if (!size)
        error = file.string() + ": " + why;
    return size;
}

std::optional<RgbaImage> decode_png(std::string_view bytes, const std::string& shown,
                                    std::string* error, std::optional<PixelSize> expected) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto refuse = [&](const std::string& why) -> std::optional<RgbaImage> {
        if (error)
            *error = shown + ": " + why;
        png_image_free(&image);
        return std::nullopt;
    };
    // The whole file's form first: the image library is never handed bytes cut short or
    // damaged, and stops at the first error in what remains (it reads from memory, so
    // running out of data is an error, never a wait).
    std::string why;
    if (!check_png(bytes, why))
        return refuse(why);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return refuse(image.message);
    const std::string header_size =
        std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels";
    if (image.width == 0 || image.height == 0 || image.width > kMostPictureSide ||
        image.height > kMostPictureSide) {
        return refuse("its header says " + header_size + "; a picture side must be from 1 to " +
                      std::to_string(kMostPictureSide));
    }
    if (expected && (static_cast<int>(image.width) != expected->width ||
                     static_cast<int>(image.height) != expected->height)) {
        return refuse("its header says " + header_size + ", the picture manifest " +
                      std::to_string(expected->width) + " x " + std::to_string(expected->height));
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
        return refuse(image.message);
    return out;
}

std::optional<RgbaImage> read_png(const std::filesystem::path& file, std::string* error,
                                  std::optional<PixelSize> expected) {
    FileRead read = read_regular_file(file, kMostPngBytes);
    if (!read.bytes) {
        if (error)
            *error = file.string() + ": the file " + read.error;
        return std::nullopt;
    }
    return decode_png(*read.bytes, file.string(), error, expected);
}

}  // namespace globequiz
