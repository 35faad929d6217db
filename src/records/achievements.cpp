#include "records/achievements.h"

#include <string>

#include "names/piece_names.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::achievements {

namespace {

using S = AchievementState;
using R = RecordsState;

const std::array<Chain, kChains> kChainTable{{
    {"Score",
     &R::highestscore,
     &S::scoreachievements,
     &S::scoremedal,
     "Highest score : ",
     " / 10 achieved - Scored ",
     " or more total points in the same game after 120 seconds.",
     {0, 50, 100, 200, 300, 400, 500, 550, 600, 650, 700}},
    {"Correct",
     &R::highestanswers,
     &S::answersachievements,
     &S::answersmedal,
     "Most correct answers : ",
     " / 10 achieved - Answered ",
     " or more questions correctly in the same game after 120 seconds.",
     {0, 2, 4, 8, 12, 16, 20, 25, 30, 35, 40}},
    {"In a row",
     &R::highestanswersrow,
     &S::answersinarowachievements,
     &S::answersinarowmedal,
     "Most correct answers in a row : ",
     " / 10 achieved - Answered ",
     " or more questions correctly in succession in the same game.",
     {0, 2, 4, 6, 8, 10, 12, 15, 20, 25, 30}},
    {"Flags",
     &R::totalflags,
     &S::flagsachievements,
     &S::flagsmedal,
     "World flags : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about flags of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 150, 200, 400, 600}},
    {"Currencies",
     &R::totalmoney,
     &S::moneyachievements,
     &S::moneymedal,
     "World currencies : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about currencies of the world in any game.",
     {0, 2, 5, 10, 20, 40, 70, 100, 150, 200, 250}},
    {"People",
     &R::totalpeople,
     &S::peopleachievements,
     &S::peoplemedal,
     "World famous people : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about famous people of the world in any game.",
     {0, 2, 5, 10, 25, 50, 75, 100, 150, 200, 400}},
    {"Landmarks",
     &R::totallandmarks,
     &S::landmarksachievements,
     &S::landmarksmedal,
     "World famous landmarks : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about famous landmarks of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 150, 200, 300, 400}},
    {"Cities",
     &R::totalcities,
     &S::citiesachievements,
     &S::citiesmedal,
     "World cities : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about cities of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 200, 300, 400, 500}},
    {"Coordinates",
     &R::totallatitudes,
     &S::latitudesachievements,
     &S::latitudesmedal,
     "Coordinates : ",
     " / 10 achieved - Identified ",
     " or more cities correctly by their global coordinates in any game.",
     {0, 1, 2, 3, 4, 5, 10, 20, 40, 70, 100}},
    {"Nations",
     &R::totalcountries,
     &S::countriesachievements,
     &S::countriesmedal,
     "Nations : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about nations of the world in any game.",
     {0, 5, 10, 25, 50, 75, 100, 150, 200, 400, 600}},
    {"Alliances",
     &R::totalalliances,
     &S::alliancesachievements,
     &S::alliancesmedal,
     "World alliances : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about alliances of the world in any game.",
     {0, 2, 5, 10, 25, 50, 100, 200, 300, 400, 500}},
    {"Sports",
     &R::totalolympics,
     &S::olympicsachievements,
     &S::olympicsmedal,
     "World sports : ",
     " / 10 achieved - Answered ",
     " or more questions correctly about sports in any game.",
     {0, 1, 2, 5, 10, 25, 50, 75, 100, 150, 200}},
}};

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
        v.set_picture(medal_piece(n), medals.*chain.medal + 1);
    }
    for (int n = 1; n <= kChains; ++n) {
        e.controls().attach(medal_piece(n), [&e, n] { medal_touched(e, n); });
    }
    v.set_text(piece::mainmenux_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::mainmenux, [&e] {
        e.controls().detach(piece::mainmenux);
        e.sequence().stop_at(pos::kMainMenu);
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
    const int level = medals.*chain.medal;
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
    for (const Chain& chain : kChainTable) {
        s.*chain.thresholds = std::vector<int>(chain.table.begin(), chain.table.end());
        s.*chain.medal = 0;
    }
    s.choosemedal = 0;
}

void compute_levels(AchievementState& s, const RecordsState& records) {
    for (const Chain& chain : kChainTable) {
        const std::vector<int>& thresholds = s.*chain.thresholds;
        if (thresholds.empty())
            continue;  // before the set-up at the splash position
        for (int i = 0; i <= kLevels; ++i) {
            if (records.*chain.counter >= thresholds[i])
                s.*chain.medal = i;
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
