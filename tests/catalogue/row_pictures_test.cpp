// Flags, outlines and landmark pictures are drawn for the rows of their tables; a table
// whose rows were moved is refused with the row, its line and the picture it would get.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/catalogue_loader.h"
#include "platform/directory_content_source.h"
#include "platform/picture_files.h"
#include "platform/temporary_folder.h"
#include "support/swapped_lines.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;

const PictureFiles& shipped_pictures() {
    static const PictureFiles pictures = [] {
        std::string error;
        auto opened = PictureFiles::open(fs::path(GLOBEQUIZ_ASSETS_DIR) / "pictures", error);
        if (!opened) {
            ADD_FAILURE() << error;
            std::abort();
        }
        return std::move(*opened);
    }();
    return pictures;
}

std::string cell(const std::string& line, int column) {
    std::size_t start = 0;
    for (int i = 0; i < column; ++i)
        start = line.find('\t', start) + 1;
    return line.substr(start, line.find('\t', start) - start);
}

TEST(RowPictures, TheShippedContentMatchesItsPictures) {
    DirectoryContentSource content(fs::path(GLOBEQUIZ_ASSETS_DIR) / "content", "assets/content");
    Catalogue catalogue;
    const auto error = load_catalogue(content, catalogue, {}, nullptr, &shipped_pictures());
    EXPECT_FALSE(error) << error->text();
}

TEST(RowPictures, TwoSwappedLinesAreRefusedNamingTheRowAndThePictureItWouldGet) {
    const fs::path shipped = fs::path(GLOBEQUIZ_ASSETS_DIR) / "content";
    const struct {
        const char* table;
        const char* set;
        int column;  // of the row's key
        int first, second;  // lines swapped
    } cases[] = {
        {"flags.tsv", "FlagsloadMov", 1, 12, 40},
        {"shapes.tsv", "Shapes", 1, 2, 3},
        {"landmarks.tsv", "LandmarksloadMov", 0, 30, 71},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder{"globequiz-rows"};
        const fs::path copy = folder.path() / "content";
        fs::copy(shipped, copy, fs::copy_options::recursive);
        testing::write_swapped(shipped / c.table, copy / c.table, c.first, c.second);
        const auto lines = testing::lines_of(shipped / c.table);
        const std::string moved = cell(lines[static_cast<std::size_t>(c.second - 1)], c.column);
        const std::string drawn = cell(lines[static_cast<std::size_t>(c.first - 1)], c.column);

        DirectoryContentSource content(copy, "content");
        Catalogue catalogue;
        const auto error = load_catalogue(content, catalogue, {}, nullptr, &shipped_pictures());
        ASSERT_TRUE(error) << c.table;
        EXPECT_EQ(error->text(), "content/" + std::string(c.table) + ":" +
                                     std::to_string(c.first) + ": the row is for " + moved +
                                     " but picture " + std::to_string(c.first - 1) + " of " +
                                     c.set + " is for " + drawn);
        // Without the pictures the swap is not seen: it is the pictures that tie a row.
        Catalogue unchecked;
        EXPECT_FALSE(load_catalogue(content, unchecked)) << c.table;
    }
}

}  // namespace
}  // namespace globequiz

namespace globequiz {
namespace {

// Damage to the manifest's "keys" used to be blamed on the table whose rows they name.
TEST(RowPictures, DamageToTheManifestsKeysIsBlamedOnTheManifest) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(GLOBEQUIZ_ASSETS_DIR) / "pictures";
    std::ifstream in(shipped / "manifest.json", std::ios::binary);
    const std::string manifest{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    const struct {
        const char* what;
        std::string from, to;
        std::string named;  // in the message; empty: the manifest is refused outright
    } cases[] = {
        {"a repeated key", "\"al\"", "\"af\"", ""},
        {"an empty key", "\"al\"", "\"\"", ""},
        {"a key with a space", "\"al\"", "\"al \"", ""},
        {"a key with a tab", "\"al\"", "\"a\\tl\"", ""},
        {"a key that is no text", "\"al\"", "7", ""},
        {"one key too few", "\"al\",", "", ""},
        {"a landmark named twice", "\"Taj Mahal\"", "\"Colosseum\"", ""},
        // Well-formed, but no row's: the table line and the manifest are both named.
        {"a key no row has", "\"al\"", "\"xq\"",
         "flags.tsv:3: the row is for al but picture 2 of FlagsloadMov is for xq in the "
         "\"keys\" of "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder{"globequiz-keys"};
        std::string text = manifest;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        std::string error;
        const auto pictures = PictureFiles::parse(text, "pictures/manifest.json", shipped, error);
        if (c.named.empty()) {
            EXPECT_FALSE(pictures);
            EXPECT_EQ(error.rfind("pictures/manifest.json: set \"", 0), 0u) << error;
            EXPECT_NE(error.find("keys"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(pictures) << error;
        DirectoryContentSource content(fs::path(GLOBEQUIZ_ASSETS_DIR) / "content", "content");
        Catalogue catalogue;
        const auto problem = load_catalogue(content, catalogue, {}, nullptr, &*pictures);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->text().find(c.named + "pictures/manifest.json"), std::string::npos)
            << problem->text();
    }
}

}  // namespace
}  // namespace globequiz
