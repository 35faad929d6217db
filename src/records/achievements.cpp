#include "records/achievements.h"

#include <string>

#include "names/piece_names.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::achievements {

namespace {

using R = RecordsState;

constexpr std::array<Chain, kChains> kChainTable{{
    {"Score",
     &R::highestscore,
     "Highest score : ",
     " / 10 achieved - Scored ",
     " or more total points in the same game after 120 seconds.",
     {0, 50, 100, 200, 300, 400, 500, 550, 600, 650, 700}},
    {"Correct",
     &R::highestanswers,
     "Most correct answers : ",
     " / 10 achieved - Answered ",
     " or more questions correctly in the same game after 120 seconds.",
     {0, 2, 4, 8, 12, 16, 20, 25, 30, 35, 40}},
    {"In a row",
     &R::highestanswersrow,
     "Most correct answers in a row : ",
     " / 10 achieved - Answered ",
     " or more questions correctly in succession in the same game.",
     {0, 2, 4, 6, 8, 10, 12, 15, 20, 25, 30}},
    {"Flags",
     &R::totalflags,
     "World flags : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about flags of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 150, 200, 400, 600}},
    {"Currencies",
     &R::totalmoney,
     "World currencies : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about currencies of the world in any game.",
     {0, 2, 5, 10, 20, 40, 70, 100, 150, 200, 250}},
    {"People",
     &R::totalpeople,
     "World famous people : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about famous people of the world in any game.",
     {0, 2, 5, 10, 25, 50, 75, 100, 150, 200, 400}},
    {"Landmarks",
     &R::totallandmarks,
     "World famous landmarks : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about famous landmarks of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 150, 200, 300, 400}},
    {"Cities",
     &R::totalcities,
     "World cities : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about cities of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 200, 300, 400, 500}},
    {"Coordinates",
     &R::totallatitudes,
     "Coordinates : ",
     " / 10 achieved - Identified ",
     " or more cities correctly by their global coordinates in any game.",
     {0, 1, 2, 3, 4, 5, 10, 20, 40, 70, 100}},
    {"Nations",
     &R::totalcountries,
     "Nations : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about nations of the world in any game.",
     {0, 5, 10, 25, 50, 75, 100, 150, 200, 400, 600}},
    {"Alliances",
     &R::totalalliances,
     "World alliances : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about alliances of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 200, 300, 400, 500}},
    {"Sports",
     &R::totalolympics,
     "World sports : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about sports in any game.",
     {0, 1, 2, 5, 10, 25, 50, 75, 100, 150, 200}},
}};

// One row for each medal of the layout: a missing row would be an empty chain.
constexpr bool every_chain_filled() {
    for (const Chain& chain : kChainTable) {
        if (chain.caption.empty() || chain.counter == nullptr)
            return false;
    }
    return true;
}
static_assert(every_chain_filled(), "kChainTable needs a row for every medal of the layout");

std::string_view medal_piece(int chain) {
    return piece::numbered::medalsx[static_cast<std::size_t>(chain - 1)];
}

void medal_touched(Core& e, int chain) {
    for (int n = 1; n <= kChains; ++n)
        e.controls().detach(medal_piece(n));
    e.part<AchievementState>().choosemedal = chain;
    e.sequence().stop_at(pos::kMedalDetail);
}

void achievements_screen(Core& e) {
    const AchievementState& medals = e.part<AchievementState>();
    View& v = e.view();
    for (int n = 1; n <= kChains; ++n) {
        const Chain& chain = kChainTable[n - 1];
        v.set_text(piece::numbered::medalsx_medaltextxx_medaltext[static_cast<std::size_t>(n - 1)],
                   std::string(chain.caption));
        v.set_picture(medal_piece(n), medals.medals[static_cast<std::size_t>(n - 1)] + 1);
    }
    for (int n = 1; n <= kChains; ++n) {
        e.controls().attach(medal_piece(n), [&e, n] { medal_touched(e, n); });
    }
    v.set_text(piece::mainmenux_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::mainmenux, [&e] {
        e.controls().detach(piece::mainmenux);
        e.controls().detach(piece::statsx);
        e.sequence().stop_at(pos::kMainMenu);
    });
    v.set_picture(piece::statsx, 3);
    v.set_text(piece::statsx_Buttontext_AnswerText, "Statistics");
    e.controls().attach(piece::statsx, [&e] {
        e.controls().detach(piece::statsx);
        e.controls().detach(piece::mainmenux);
        e.sequence().stop_at(pos::kStatistics);
    });
    e.sequence().stop();
}

void medal_detail_screen(Core& e) {
    AchievementState& medals = e.part<AchievementState>();
    View& v = e.view();
    v.set_text(piece::gotomenu_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::gotomenu, [&e] {
        e.controls().detach(piece::gotomenu);
        e.sequence().stop_at(pos::kMainMenu);
    });
    // A game that ended on the game clock may have hidden these.
    v.show(piece::QuestionXX);
    v.show(piece::questionbubble);
    const Chain& chain = kChainTable[medals.choosemedal - 1];
    const int level = medals.medals[static_cast<std::size_t>(medals.choosemedal - 1)];
    v.set_picture(piece::medalzoomx, level + 1);
    v.set_text(
        piece::medaltitle_medaltitletextx_medaltitletexty,
        std::string(chain.title_prefix) + std::to_string(e.part<RecordsState>().*chain.counter));
    v.set_text(piece::QuestionXX_questiontexx,
               level >= 1 ? level_text(chain, level)
                          : "No achievements in this chain have been awarded yet.");
    v.set_picture(piece::ach2, 7);
    v.set_text(piece::ach2_Buttontext_AnswerText, "Achievements");
    e.controls().attach(piece::ach2, [&e] {
        e.controls().detach(piece::ach2);
        e.sequence().stop_at(pos::kAchievements);
    });
    e.sequence().stop();
}

}  // namespace

const std::array<Chain, kChains>& chains() {
    return kChainTable;
}

void set_up(AchievementState& s) {
    for (std::size_t n = 0; n < kChainTable.size(); ++n) {
        s.thresholds[n] =
            std::vector<int>(kChainTable[n].table.begin(), kChainTable[n].table.end());
        s.medals[n] = 0;
    }
    s.choosemedal = 0;
}

void compute_levels(AchievementState& s, const RecordsState& records) {
    for (std::size_t n = 0; n < kChainTable.size(); ++n) {
        const std::vector<int>& thresholds = s.thresholds[n];
        if (thresholds.empty())
            continue;  // before the set-up at the splash position
        for (int i = 0; i <= kLevels; ++i) {
            if (records.*kChainTable[n].counter >= thresholds[static_cast<std::size_t>(i)])
                s.medals[n] = i;
        }
    }
}

std::string level_text(const Chain& chain, int level) {
    return "Level " + std::to_string(level) + std::string(chain.middle) +
           std::to_string(chain.table[level]) + std::string(chain.tail);
}

void install_screens(Core& engine) {
    engine.sequence().set_script(pos::kAchievements, [&engine] { achievements_screen(engine); });
    engine.sequence().set_script(pos::kMedalDetail, [&engine] { medal_detail_screen(engine); });
}

}  // namespace globequiz::achievements
