// The picture manifest reader and the PNG decoder on small files of our own: the shipped
// pictures themselves are checked in tests/assets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

#include <filesystem>
#include <fstream>

#include "platform/picture_files.h"
#include "platform/png_image.h"
#include "platform/temporary_folder.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;

// A 1x1 opaque red PNG.
const unsigned char kRed[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xc9, 0xfe, 0x92,
    0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class PictureFilesTest : public ::testing::Test {
  protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    TemporaryFolder temp_{"globequiz-pictures"};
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
             // Sizes and indexes used to be taken as they were: a side of 2147483647 aborted
             // the game and one of 200000 hung the splash screen.
             Case{R"({"sets": {"a": {"files": {"1": "a.png"}, "size": [2147483647, 1]}}})",
                  "set \"a\" has a \"size\" side outside 1 to 4096"},
             Case{R"({"sets": {"a": {"files": {"1": "a.png"}, "size": [160, 200000]}}})",
                  "set \"a\" has a \"size\" side outside 1 to 4096"},
             Case{R"({"sets": {"a": {"files": {"1": "a.png"}, "size": [0, 10]}}})",
                  "set \"a\" has a \"size\" side outside 1 to 4096"},
             Case{R"({"sets": {"a": {"files": {"1": "a.png"}, "size": [-5, 10]}}})",
                  "set \"a\" has a \"size\" side outside 1 to 4096"},
             Case{R"({"sets": {"a": {"files": {"1": "a.png"}, "size": [1e30, 10]}}})",
                  "set \"a\" has no \"size\" of two whole numbers"},
             Case{R"({"sets": {"a": {"files": {"10000": "a.png"}, "size": [1, 1]}}})",
                  "set \"a\" has a file index outside 0 to 9999"},
             Case{R"({"sets": {"a": {"files": {"-1": "a.png"}, "size": [1, 1]}}})",
                  "set \"a\" has a file index outside 0 to 9999"},
             Case{R"({"sets": {"a": {"from": 1, "to": 2147483647, "pattern": "{n}.png",
                  "size": [1, 1]}}})",
                  "set \"a\" has a pattern whose \"from\" and \"to\" are not a range within 0 to "
                  "9999"},
             Case{R"({"sets": {"a": {"from": 5, "to": 4, "pattern": "{n}.png", "size": [1, 1]}}})",
                  "set \"a\" has a pattern whose \"from\" and \"to\" are not a range within 0 to "
                  "9999"},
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
    // The 1x1 opaque red PNG, then the same file cut short.
    const unsigned char* red = kRed;
    write("red.png", std::string(reinterpret_cast<const char*>(kRed), sizeof kRed));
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

// The CRC of a PNG chunk over its type and data.
std::uint32_t chunk_crc(const std::string& type_and_data) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : type_and_data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The 1x1 red PNG with the width and height of its header changed (and its CRC mended).
std::string red_png_claiming(std::uint32_t width, std::uint32_t height) {
    std::string png(reinterpret_cast<const char*>(kRed), sizeof kRed);
    std::string ihdr = "IHDR" + big_endian(width) + big_endian(height) + png.substr(24, 5);
    png.replace(12, 17, ihdr);
    png.replace(29, 4, big_endian(chunk_crc(ihdr)));
    return png;
}

// A 63-byte file claiming a million by 1,073 pixels used to be decoded into 4 GB at every
// draw; a file of another size than the manifest's was drawn as it was.
TEST_F(PictureFilesTest, APngHeaderIsCheckedBeforeAnyPixelIsDecoded) {
    std::string error;
    write("huge.png", red_png_claiming(1'000'000, 1073));
    EXPECT_FALSE(read_png(folder_ / "huge.png", &error));
    EXPECT_EQ(error, (folder_ / "huge.png").string() +
                         ": its header says 1000000 x 1073 pixels; a picture side must be from 1 "
                         "to 8192");
    write("red.png", red_png_claiming(1, 1));
    EXPECT_TRUE(read_png(folder_ / "red.png", &error)) << error;
    EXPECT_FALSE(read_png(folder_ / "red.png", &error, PixelSize{2, 1}));
    EXPECT_EQ(error, (folder_ / "red.png").string() +
                         ": its header says 1 x 1 pixels, the picture manifest 2 x 1");

    // Through the manifest: the @2x file must be twice the set's size.
    write("manifest.json", R"({"sets": {"dot": {"files": {"1": "red.png"}, "size": [1, 1]},
                                        "wide": {"files": {"1": "red.png"}, "size": [3, 1]}}})");
    write("red@2x.png", red_png_claiming(2, 2));
    const auto files = PictureFiles::open(folder_, error);
    ASSERT_TRUE(files) << error;
    EXPECT_TRUE(files->read("dot", 1, 1, &error)) << error;
    EXPECT_FALSE(files->read("dot", 1, 2, &error));  // the file is 2 x 2 but cannot decode
    write("red@2x.png", red_png_claiming(1, 1));
    EXPECT_FALSE(files->read("dot", 1, 2, &error));
    EXPECT_EQ(error, (folder_ / "red@2x.png").string() +
                         ": its header says 1 x 1 pixels, the picture manifest 2 x 2");
    EXPECT_FALSE(files->read("wide", 1, 1, &error));
    EXPECT_EQ(error, (folder_ / "red.png").string() +
                         ": its header says 1 x 1 pixels, the picture manifest 3 x 1");
    EXPECT_FALSE(files->read("dot", 2, 1, &error));
    EXPECT_EQ(error, "picture 2 of set \"dot\" is not in the picture manifest");
}

// Start-up reads a picture's frame only: every cut is found, damage inside the data is left
// to the decoder, which finds it.
TEST_F(PictureFilesTest, TheFrameCheckFindsEveryCutAndLeavesDamageInsideToTheDecoder) {
    const std::string red(reinterpret_cast<const char*>(kRed), sizeof kRed);
    std::string error;
    write("red.png", red);
    const auto whole = check_png_frame(folder_ / "red.png", error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->width, 1);
    EXPECT_EQ(whole->height, 1);
    for (std::size_t length = 0; length < red.size(); ++length) {
        write("cut.png", red.substr(0, length));
        error.clear();
        EXPECT_FALSE(check_png_frame(folder_ / "cut.png", error)) << length;
        const std::string why = length < 8 ? ": is not a PNG file" : ": is cut short";
        EXPECT_EQ(error.rfind((folder_ / "cut.png").string() + why, 0), 0u)
            << length << ": " << error;
    }
    // A byte of the pixel data changed: the frame is whole, the checksum does not match.
    std::string inside = red;
    inside[43] = static_cast<char>(inside[43] ^ 0x40);
    write("inside.png", inside);
    EXPECT_TRUE(check_png_frame(folder_ / "inside.png", error)) << error;
    EXPECT_FALSE(read_png(folder_ / "inside.png", &error));
    EXPECT_EQ(error, (folder_ / "inside.png").string() +
                         ": is damaged: its IDAT chunk does not match its checksum");
    // The header is read whole: its size and checksum are checked.
    write("huge.png", red_png_claiming(1'000'000, 1));
    EXPECT_FALSE(check_png_frame(folder_ / "huge.png", error));
    EXPECT_NE(error.find("its header says 1000000 x 1 pixels"), std::string::npos) << error;
    std::string header = red;
    header[20] = 2;
    write("header.png", header);
    EXPECT_FALSE(check_png_frame(folder_ / "header.png", error));
    EXPECT_EQ(error, (folder_ / "header.png").string() +
                         ": is damaged: its IHDR chunk does not match its checksum");
    EXPECT_FALSE(check_png_frame(folder_ / "missing.png", error));
    EXPECT_EQ(error, (folder_ / "missing.png").string() + ": the file does not exist");
}

TEST_F(PictureFilesTest, OnlyRegularFilesAreReadAndNeverWaitedOn) {
    ASSERT_EQ(::mkfifo((folder_ / "pipe.png").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.png");
    fs::create_symlink("/dev/zero", folder_ / "zero.png");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"pipe.png", "is a named pipe"},
                 {"folder.png", "is a folder"},
                 {"zero.png", "is a device"},
                 {"missing.png", "does not exist"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(read_png(folder_ / c.name, &error));
        EXPECT_EQ(error, (folder_ / c.name).string() + ": the file " + c.reason);
    }
    ::mkfifo((folder_ / "manifest.json").c_str(), 0600);
    std::string error;
    EXPECT_FALSE(PictureFiles::open(folder_, error));
    EXPECT_EQ(error,
              (folder_ / "manifest.json").string() + ": cannot be read (the file is a named pipe)");
}

}  // namespace
}  // namespace globequiz
