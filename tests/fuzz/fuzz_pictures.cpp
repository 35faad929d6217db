// The picture manifest and PNG files: an even first byte makes the rest a manifest, an odd
// one a PNG file whose expected size the next two bytes give (0 for none), checked for its
// form and then decoded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture_files.h"
#include "platform/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        const auto files =
            globequiz::PictureFiles::parse(rest, "manifest.json", "/pictures", error);
        if (!files)
            return 0;
        for (const char* set : {"FlagsloadMov", "Shapes", "worldmap", "a", "flags"}) {
            if (const auto layout = files->size(set)) {
                if (layout->width < 1 || layout->width > globequiz::PictureFiles::kMostSide ||
                    layout->height < 1 || layout->height > globequiz::PictureFiles::kMostSide)
                    __builtin_trap();
            }
            for (int index : {-1, 0, 1, 2, 170, 9999, 10000})
                (void)files->file(set, index, 1 + index % 2);
        }
        return 0;
    }
    if (rest.size() < 2)
        return 0;
    const int width = static_cast<unsigned char>(rest[0]);
    const int height = static_cast<unsigned char>(rest[1]);
    std::optional<globequiz::PixelSize> expected;
    if (width > 0 && height > 0)
        expected = globequiz::PixelSize{width, height};
    std::string why;
    const auto checked = globequiz::check_png(rest.substr(2), why);
    if (!checked && why.empty())
        __builtin_trap();
    const auto image = globequiz::decode_png(rest.substr(2), "picture.png", &error, expected);
    // The decoder takes nothing the form check refuses, and says why it refused.
    if ((image && !checked) || (!image && error.rfind("picture.png: ", 0) != 0))
        __builtin_trap();
    if (image && (image->width > globequiz::kMostPictureSide ||
                  image->height > globequiz::kMostPictureSide ||
                  image->rgba.size() != static_cast<std::size_t>(image->width) *
                                            static_cast<std::size_t>(image->height) * 4 ||
                  (expected && (image->width != width || image->height != height))))
        __builtin_trap();
    return 0;
}
