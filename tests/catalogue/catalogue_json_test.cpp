#include "catalogue/catalogue_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "catalogue_fixture.h"

namespace globequiz {
namespace {

// Whatever a text holds, the dump reads back as the same text; bytes that are not UTF-8
// read back as U+FFFD.
TEST(CatalogueJson, EveryTextReadsBackAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zürich", "Zürich"},
        {"Côte d’Ivoire", "Côte d’Ivoire"},
        {"say \"hi\"", "say \"hi\""},
        {"back\\slash", "back\\slash"},
        {"tab\there, line\nend\r", "tab\there, line\nend\r"},
        {std::string("nul\0x\x1f", 6), std::string("nul\0x\x1f", 6)},
        {"sep\u2028", "sep\u2028"},
        {"bad \xC3 byte", "bad \uFFFD byte"},
        {"", ""},
    };
    Catalogue catalogue;
    catalogue.flagname.assign(1, "");
    for (const auto& [text, read_back] : cases)
        catalogue.flagname.push_back(text);
    const auto json = nlohmann::json::parse(catalogue_to_json(catalogue));
    ASSERT_EQ(json["flagname"].size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(json["flagname"][k], cases[k].second) << cases[k].first;
}

TEST(CatalogueJson, KeysTablesByTheirNamesFromRowOne) {
    testing::CatalogueFixture f;
    ContentProvenance provenance;
    const auto error = load_catalogue(f.content, f.catalogue, f.markers, &provenance);
    ASSERT_FALSE(error) << error->text();
    f.catalogue.capitalsname[1] = "Washington, \"D.C.\"";

    const std::string json = catalogue_to_json(f.catalogue);
    const std::string fragments[] = {
        "{\n  \"flagtotal\": 4,\n  \"shapetotal\": 4,\n",
        "\n  \"flagname\": [\n    \"United States\",\n    \"France\",\n    \"Japan\",\n"
        "    \"Egypt\"\n  ],\n",
        "\n  \"capitalsname\": [\n    \"Washington, \\\"D.C.\\\"\",\n",
        "\n  \"coordlongitudes\": [\n    \"0°00′E/W\",\n",
        "\n  \"nation\": [\n    [\n      \"Argentina\",\n      \"South America\",\n      "
        "\"Bolivia\",\n",
        "\n  \"nationcont\": [\n    \"North America\",\n",
        "    [\n      \"2022\",\n      \"Qatar\",\n      \"Argentina\",\n      \"3\",\n      "
        "\"3\",\n      \"France\"\n    ]\n  ],\n",
        "\n  \"planets\": [\n    [\n      \"Mercury\",\n      \"0\"\n    ],\n",
        // Digit tables keep entry 0, so that an index is the digit.
        "\n  \"roman1000\": [\n    \"\",\n    \"M\",\n    \"MM\",\n    \"MMM\",\n    \"MMMM\"\n  "
        "],\n",
        "    \"IX\"\n  ],\n",
        "\n  \"homonymcity\": [\n    \"Cairo\"\n  ],\n",
        "\n  \"alsorightanswer\": [\n    \"Africa\"\n  ]\n}\n",
    };
    for (const std::string& fragment : fragments) {
        EXPECT_NE(json.find(fragment), std::string::npos) << fragment;
    }
    EXPECT_EQ(json.find("asked"), std::string::npos);
    EXPECT_EQ(json.find("provenance"), std::string::npos);

    const std::string with_provenance = catalogue_to_json(f.catalogue, provenance);
    EXPECT_NE(with_provenance.find("\n  \"provenance\": {\n    \"flagcode\": [\n      \"us\",\n"),
              std::string::npos);
    EXPECT_NE(with_provenance.find("      \"https://example.org/source\"\n    ]\n  }\n}\n"),
              std::string::npos);
}

// The texts handed on without the review form are its texts, one for one and in its order.
TEST(CatalogueJson, TheTextsWalkedAreTheReviewFormsTexts) {
    testing::CatalogueFixture f;
    const auto error = load_catalogue(f.content, f.catalogue, f.markers);
    ASSERT_FALSE(error) << error->text();
    std::vector<std::string> written;
    const std::function<void(const nlohmann::ordered_json&)> strings =
        [&](const nlohmann::ordered_json& value) {
            if (value.is_string())
                written.push_back(value.get<std::string>());
            else if (value.is_structured())
                for (const auto& item : value)
                    strings(item);
        };
    strings(nlohmann::ordered_json::parse(catalogue_to_json(f.catalogue)));
    std::vector<std::string> walked;
    for_each_catalogue_text(f.catalogue, [&](std::string_view text) { walked.emplace_back(text); });
    EXPECT_GT(walked.size(), 50u);
    EXPECT_EQ(walked, written);
}

TEST(CatalogueJson, WritesEmptyTablesAsEmptyArrays) {
    const std::string json = catalogue_to_json(Catalogue{});
    EXPECT_NE(json.find("\n  \"flagname\": [],\n"), std::string::npos);
    EXPECT_NE(json.find("\n  \"nation\": [],\n"), std::string::npos);
    EXPECT_NE(json.find("\n  \"roman1\": [],\n"), std::string::npos);
    EXPECT_NE(json.find("\n  \"alsorightanswer\": []\n}\n"), std::string::npos);
    EXPECT_NE(json.find("\n  \"coordtotal\": 819,\n"), std::string::npos);
}

}  // namespace
}  // namespace globequiz
