// The picture manifest reader and the PNG decoder on small files of our own: the shipped
// pictures themselves are checked in tests/assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/picture_files.h"
#include "platform/png_image.h"
#include "support/temp_folder.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;

class PictureFilesTest : public ::testing::Test {
  protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    testing::TempFolder temp_{"globequiz-pictures"};
    const fs::path& folder_ = temp_.path();
};

TEST_F(PictureFilesTest, ResolvesPatternsAndListsAtBothScales) {
    write("manifest.json", R"({"sets": {
        "flags": {"from": 1, "to": 170, "pattern": "flags/{n}.png", "size": [160, 120]},
        "clock": {"files": {"1": "ui/clock.png", "3": "ui/clock3.png"}, "size": [128, 52]}}})");
    std::string error;
    const auto files = PictureFiles::open(folder_, error);
    ASSERT_TRUE(files) << error;
    struct Case {
        const char* set;
        int index, scale;
        const char* expected;  // "" for nothing
    };
    for (const Case& c :
         {Case{"flags", 1, 1, "flags/001.png"}, Case{"flags", 42, 2, "flags/042@2x.png"},
          Case{"flags", 170, 1, "flags/170.png"}, Case{"flags", 0, 1, ""},
          Case{"flags", 171, 1, ""}, Case{"flags", 1, 3, ""},
          Case{"clock", 1, 2, "ui/clock@2x.png"}, Case{"clock", 3, 1, "ui/clock3.png"},
          Case{"clock", 2, 1, ""}, Case{"medals", 1, 1, ""}}) {
        const auto file = files->file(c.set, c.index, c.scale);
        const std::string got = file ? file->lexically_relative(folder_).string() : "";
        EXPECT_EQ(got, c.expected) << c.set << " " << c.index << " at " << c.scale;
    }
    EXPECT_EQ(files->size("clock")->width, 128);
    EXPECT_EQ(files->size("clock")->height, 52);
    EXPECT_FALSE(files->size("medals"));
}

TEST_F(PictureFilesTest, ABrokenManifestIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* text;  // nullptr: no manifest at all
        const char* expected;
    };
    for (const Case& c : {
             Case{nullptr, "cannot be read"},
             Case{"{\"sets\": [", "is not valid JSON"},
             Case{"{\"sets\": []}", "not a picture manifest (no \"sets\" object)"},
             Case{R"({"sets": {"a": {"files": {"1": "a.png"}}}})",
                  "set \"a\" has no \"size\" of two whole numbers"},
             Case{R"({"sets": {"a": {"from": 1, "to": 2, "pattern": "a.png", "size": [1, 1]}}})",
                  "set \"a\" has neither \"files\" nor a \"pattern\" with {n}"},
             Case{R"({"sets": {"a": {"pattern": "{n}.png", "size": [1, 1]}}})",
                  "set \"a\" has a pattern without whole-number \"from\" and \"to\""},
             Case{R"({"sets": {"a": {"files": {"one": "a.png"}, "size": [1, 1]}}})",
                  "set \"a\" has a file index that is not a number"},
         }) {
        fs::remove(folder_ / "manifest.json");
        if (c.text)
            write("manifest.json", c.text);
        std::string error;
        EXPECT_FALSE(PictureFiles::open(folder_, error)) << c.expected;
        EXPECT_EQ(error, (folder_ / "manifest.json").string() + ": " + c.expected);
    }
}

TEST_F(PictureFilesTest, ADamagedOrMissingPngIsReportedNotDecoded) {
    // A 1x1 opaque red PNG, then the same file cut short.
    const unsigned char red[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xc9, 0xfe, 0x92,
        0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    write("red.png", std::string(reinterpret_cast<const char*>(red), sizeof red));
    write("cut.png", std::string(reinterpret_cast<const char*>(red), 40));
    std::string error;
    const auto image = read_png(folder_ / "red.png", &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1);
    EXPECT_EQ(image->height, 1);
    const auto p = image->at(0, 0);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(p.a, 255);
    for (const char* name : {"cut.png", "missing.png"}) {
        error.clear();
        EXPECT_FALSE(read_png(folder_ / name, &error)) << name;
        EXPECT_EQ(error.rfind((folder_ / name).string() + ": ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace globequiz
