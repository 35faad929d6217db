#include "layout/picture_descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "names/piece_names.h"
#include "platform/picture_files.h"

namespace globequiz::layout {
namespace {

const std::filesystem::path kPictures = std::filesystem::path(GLOBEQUIZ_ASSETS_DIR) / "pictures";

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The rows of a content table, split at tabs, without its heading line.
std::vector<std::vector<std::string>> rows_of(const std::string& table) {
    std::ifstream in(std::filesystem::path(GLOBEQUIZ_ASSETS_DIR) / "content" / table);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');)
            cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

PictureDescriptions::KeysBySet shipped_keys() {
    std::string error;
    const auto files = PictureFiles::open(kPictures, error);
    EXPECT_TRUE(files) << error;
    return files ? files->keys_by_set() : PictureDescriptions::KeysBySet{};
}

// A question screen with none of its pictures on show (a view's pieces are shown until
// hidden, and the game hides the pictures a question does not use).
View without_pictures() {
    View v;
    for (std::string_view name : {piece::FlagsloadMov, piece::LandmarksloadMov, piece::Shapes,
                                  piece::emblemsx, piece::mapdotx, piece::Olympics})
        v.hide(name);
    return v;
}

View showing(std::string_view name, int picture) {
    View v = without_pictures();
    v.show(name);
    v.set_picture(name, picture);
    return v;
}

// Each flag, outline and landmark is described, and no description says what the question
// asks for: the country, or the landmark's name, its city or its country.
TEST(PictureDescriptions, EveryShippedPictureIsDescribedWithoutItsAnswer) {
    std::string error;
    const auto descriptions = PictureDescriptions::open(kPictures, shipped_keys(), error);
    ASSERT_TRUE(descriptions) << error;
    struct Table {
        std::string_view piece;
        std::string file;
        std::vector<std::size_t> answers;  // the columns a question may ask for
    };
    for (const Table& t :
         {Table{piece::FlagsloadMov, "flags.tsv", {0}}, Table{piece::Shapes, "shapes.tsv", {0}},
          Table{piece::LandmarksloadMov, "landmarks.tsv", {0, 1, 2}}}) {
        const auto rows = rows_of(t.file);
        ASSERT_FALSE(rows.empty()) << t.file;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto described =
                descriptions->describe(showing(t.piece, static_cast<int>(r) + 1));
            ASSERT_TRUE(described) << t.piece;
            EXPECT_EQ(described->piece, t.piece);
            EXPECT_NE(described->text.find(": "), std::string::npos)
                << t.file << " row " << r + 1 << " has no description: " << described->text;
            for (const std::size_t column : t.answers) {
                EXPECT_EQ(lower(described->text).find(lower(rows[r][column])), std::string::npos)
                    << t.file << " row " << r + 1 << ": \"" << described->text << "\" names "
                    << rows[r][column];
            }
        }
    }
    for (int emblem = 2; emblem <= 8; ++emblem) {
        const auto described = descriptions->describe(showing(piece::emblemsx, emblem));
        ASSERT_TRUE(described);
        EXPECT_TRUE(described->text.starts_with("Emblem: ")) << described->text;
    }
}

TEST(PictureDescriptions, TheMapAndTheGamesPictureAreDescribedFromTheView) {
    const PictureDescriptions none;
    EXPECT_FALSE(none.describe(without_pictures()));
    EXPECT_EQ(none.describe(showing(piece::FlagsloadMov, 3))->text, "Flag");
    View map = without_pictures();
    map.show(piece::mapdotx);
    EXPECT_EQ(none.describe(map)->piece, piece::worldmap);
    View games = without_pictures();
    games.show(piece::Olympics);
    games.show(piece::Olympics_snowx);
    games.set_text(piece::Olympics_olympicdate, "1994");
    EXPECT_EQ(none.describe(games)->text,
              "Games picture: the year 1994, with snow for the winter games");
}

// A damaged file is refused with its name and what is wrong where.
TEST(PictureDescriptions, AFileThatLeavesAPictureOutOrNamesNoneIsRefused) {
    const PictureDescriptions::KeysBySet keys{{"FlagsloadMov", {"af", "al"}}};
    struct Case {
        std::string text, fault;
    };
    for (const Case& c : {
             Case{"{", "is not valid JSON"},
             Case{R"({"sets": []})", "needs an object \"sets\""},
             Case{R"({"sets": {"FlagsloadMov": {"pictures": {"af": "Black and red"}}}})",
                  "set \"FlagsloadMov\" has no description of \"al\""},
             Case{R"({"sets": {"FlagsloadMov": {"pictures": {"af": "A", "al": "B", "zz": "C"}}}})",
                  "picture \"zz\" is not a key of the picture manifest's set"},
             Case{R"({"sets": {"FlagsloadMov": {"pictures": {"af": "", "al": "B"}}}})",
                  "picture \"af\" needs a description of one line"},
             Case{R"({"sets": {"emblemsx": {"pictures": {"3": "A shield"}}}})",
                  "set \"emblemsx\" has no description of picture 1"},
             Case{R"({"sets": {"emblemsx": {"pictures": {"two": "A drop"}}}})",
                  "picture \"two\" is not a picture index"},
         }) {
        std::string error;
        EXPECT_FALSE(PictureDescriptions::parse(c.text, "descriptions.json", keys, error))
            << c.text;
        EXPECT_TRUE(error.starts_with("descriptions.json: ")) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    const auto fine = PictureDescriptions::parse(
        R"({"sets": {"emblemsx": {"none": [1], "pictures": {"2": "A drop"}}}})", "d.json", keys,
        error);
    ASSERT_TRUE(fine) << error;
    EXPECT_EQ(fine->describe(showing(piece::emblemsx, 2))->text, "Emblem: A drop");
}

}  // namespace
}  // namespace globequiz::layout
