// THIRD-PARTY.md against what the source tree holds: every part has a licence address and
// a licence text that exists, every licence text is listed, the About screen names the
// licence of every part in the assets, and every package file of the tools says MIT.
// (The installed tree and the browser site are checked against it by the install test and
// the browser tests.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace globequiz {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(GLOBEQUIZ_ASSETS_DIR).parent_path();

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Part {
    std::string name;
    std::string ships_in;
    std::string licence_url;
    std::string licence_file;
};

// The rows of THIRD-PARTY.md's table: | part | version | what ships | ships in | licence
// (id and address) | `licence text` ... |
std::vector<Part> listed_parts() {
    std::vector<Part> parts;
    std::istringstream in(read_text(kRoot / "THIRD-PARTY.md"));
    const std::regex url(R"((https?://\S+))");
    const std::regex file("`([^`]+)`");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("| ") || line.starts_with("| Part |"))
            continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(2));
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell.substr(cell.find_first_not_of(' ')));
        EXPECT_EQ(cells.size(), 6u) << line;
        if (cells.size() != 6)
            continue;
        Part part{cells[0].substr(0, cells[0].find_last_not_of(' ') + 1),
                  cells[3].substr(0, cells[3].find_last_not_of(' ') + 1),
                  {},
                  {}};
        std::smatch m;
        if (std::regex_search(cells[4], m, url))
            part.licence_url = m[1];
        if (std::regex_search(cells[5], m, file))
            part.licence_file = m[1];
        parts.push_back(part);
    }
    return parts;
}

TEST(ThirdParty, EveryPartHasItsLicenceAddressAndTextAndEveryTextIsListed) {
    const std::vector<Part> parts = listed_parts();
    ASSERT_GE(parts.size(), 10u);
    std::set<std::string> listed;
    for (const Part& part : parts) {
        EXPECT_TRUE(part.ships_in == "assets" || part.ships_in == "programs" ||
                    part.ships_in == "browser")
            << part.name << ": ships in \"" << part.ships_in << "\"";
        EXPECT_FALSE(part.licence_url.empty()) << part.name << " names no licence address";
        EXPECT_TRUE(part.licence_file.starts_with("licenses/")) << part.name;
        EXPECT_GT(fs::file_size(kRoot / part.licence_file), 100u) << part.licence_file;
        listed.insert(part.licence_file);
    }
    for (const auto& entry : fs::directory_iterator(kRoot / "licenses")) {
        const std::string file = "licenses/" + entry.path().filename().string();
        EXPECT_TRUE(listed.count(file)) << file << " is in no row of THIRD-PARTY.md";
    }
    // The font's folder keeps its own copy, which the browser build packs with the font.
    EXPECT_EQ(read_text(kRoot / "licenses/noto-sans-ofl-1.1.txt"),
              read_text(kRoot / "assets/fonts/OFL.txt"));
}

TEST(ThirdParty, TheAboutScreenNamesTheLicenceOfEveryPartOfTheAssets) {
    const std::string about = read_text(kRoot / "assets/about.txt");
    int in_assets = 0;
    for (const Part& part : listed_parts()) {
        if (part.ships_in != "assets")
            continue;
        ++in_assets;
        EXPECT_NE(about.find(part.licence_url), std::string::npos)
            << "about.txt does not give the licence of " << part.name << ", " << part.licence_url;
    }
    EXPECT_GE(in_assets, 5);
    EXPECT_NE(about.find("THIRD-PARTY.md"), std::string::npos);
}

TEST(ThirdParty, EveryPackageFileOfTheToolsSaysMit) {
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(kRoot / "tools");
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (path.filename() == "node_modules") {
            it.disable_recursion_pending();
            continue;
        }
        const std::string name = path.filename().string();
        if (name != "package.json" && name != "package-lock.json")
            continue;
        ++files;
        const auto json = nlohmann::json::parse(read_text(path));
        const auto& own = name == "package.json" ? json : json.at("packages").at("");
        EXPECT_EQ(own.value("license", ""), "MIT") << path;
    }
    EXPECT_GE(files, 8);
}

}  // namespace
}  // namespace globequiz
