#include "frontend/app_options.h"

#include <gtest/gtest.h>

namespace globequiz::frontend {
namespace {

TEST(AppOptions, BothFormsOfAValueReadTheSameAndBadOnesAreNamed) {
    const struct {
        std::vector<std::string> args;
        std::string error_part;  // empty: parses to the options below
    } cases[] = {
        {{"--seed", "7", "--size", "360x640", "--renderer", "software", "--store", "/r"}, ""},
        {{"--seed=7", "--size=360x640", "--renderer=software", "--store=/r"}, ""},
        {{"--seed=7", "--size", "360x640", "--renderer=software", "--store", "/r"}, ""},
        {{"--seed=x"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"x\""},
        {{"--seed="}, "--seed needs a value that is not empty"},
        {{"--store", ""}, "--store needs a value that is not empty"},
        {{"--seed"}, "--seed needs a value"},
        {{"--size=480"}, "--size takes a width and height such as 480x800, not \"480\""},
        {{"--renderer=fast"}, "--renderer takes auto, software or accelerated, not \"fast\""},
        {{"--exit-after-frames=0"}, "--exit-after-frames takes a whole number above 0"},
        {{"--version=2"}, "--version takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--report-first-frame=1"}, "--report-first-frame takes no value"},
        {{"--seed-value=7"}, "unknown option \"--seed-value\""},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_app_options(c.args);
        if (c.error_part.empty()) {
            ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed))
                << std::get<std::string>(parsed);
            const auto& o = std::get<AppOptions>(parsed);
            EXPECT_EQ(o.seed, std::optional<std::uint64_t>(7));
            EXPECT_EQ(o.width, 360);
            EXPECT_EQ(o.height, 640);
            EXPECT_EQ(o.renderer, RendererChoice::software);
            EXPECT_EQ(o.store, "/r");
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0];
            EXPECT_NE(std::get<std::string>(parsed).find(c.error_part), std::string::npos)
                << std::get<std::string>(parsed);
        }
    }
}

TEST(AppOptions, HelpListsEveryOptionOfTheTable) {
    const std::string help = app_usage();
    for (const auto& option : app_program_text().options)
        EXPECT_NE(help.find("  " + std::string(option.name)), std::string::npos) << option.name;
    EXPECT_TRUE(std::get<AppOptions>(parse_app_options({"-h"})).help);
}

}  // namespace
}  // namespace globequiz::frontend
