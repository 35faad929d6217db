#include "png_image.h"

#include <png.h>

namespace globequiz {

std::optional<RgbaImage> read_png(const std::filesystem::path& file, std::string* error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&]() -> std::optional<RgbaImage> {
        if (error)
            *error = file.string() + ": " + image.message;
        png_image_free(&image);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return fail();
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
        return fail();
    return out;
}

}  // namespace globequiz
