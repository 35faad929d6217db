#pragma once

#include <array>
#include <cstddef>

#include "names/screens.h"

namespace globequiz {

// Positions of the screen sequence that carry a script or are the target of a jump. The
// positions between them show animation frames (the splash, the answer pause) or are never
// current.
namespace pos {
inline constexpr int kStartup = 1;
inline constexpr int kLoadingStage1 = 2;  // stages 2 to 5 follow, one position each
inline constexpr int kSplash = 7;
inline constexpr int kSplashTileChange = 8;
inline constexpr int kSplashLoop = 10;
inline constexpr int kMainMenu = 15;
inline constexpr int kGameStart = 44;
inline constexpr int kQuestionSelect = 45;
inline constexpr int kAssessment = 90;
inline constexpr int kAnswerPause = 91;
inline constexpr int kAnswerPauseRepeat = 92;  // where each pass of the pause loop begins
inline constexpr int kAnswerPauseLoop = 96;
inline constexpr int kAnswerPauseEnd = 134;
inline constexpr int kNextQuestion = 135;
inline constexpr int kGameOver = 136;
inline constexpr int kAchievements = 137;
inline constexpr int kMedalDetail = 138;
inline constexpr int kHowToPlay = 140;
inline constexpr int kHowToPlayShown = 141;
inline constexpr int kAbout = 142;
inline constexpr int kCloseApp = 143;
inline constexpr int kCategories = 144;
inline constexpr int kReview = 145;
inline constexpr int kStatistics = 146;

inline constexpr int kLastPosition = kStatistics;

// The positions of each screen, first to last, in sequence order: every position from 1 to
// kLastPosition belongs to exactly one screen, and every screen has its positions here.
struct ScreenPositions {
    Screen screen;
    int first;
    int last;
};
inline constexpr std::array<ScreenPositions, kScreens.size()> kScreenPositions{{
    {Screen::loading, kStartup, kSplash - 1},
    {Screen::splash, kSplash, kSplash},
    {Screen::splash_animation, kSplash + 1, kMainMenu - 1},
    {Screen::main_menu, kMainMenu, kGameStart - 1},
    {Screen::game, kGameStart, kGameOver - 1},
    {Screen::game_over, kGameOver, kGameOver},
    {Screen::achievements, kAchievements, kAchievements},
    {Screen::medal_detail, kMedalDetail, kMedalDetail},
    {Screen::how_to_play, kMedalDetail + 1, kHowToPlayShown},  // the first is never current
    {Screen::about, kAbout, kAbout},
    {Screen::close_app, kCloseApp, kCloseApp},
    {Screen::categories, kCategories, kCategories},
    {Screen::review, kReview, kReview},
    {Screen::statistics, kStatistics, kLastPosition},
}};

namespace positions_detail {
constexpr bool covers_every_position_once() {
    int next = kStartup;
    for (const ScreenPositions& p : kScreenPositions) {
        if (p.first != next || p.last < p.first)
            return false;
        next = p.last + 1;
    }
    return next == kLastPosition + 1;
}
constexpr bool has_every_screen_once() {
    for (Screen screen : kScreens) {
        int found = 0;
        for (const ScreenPositions& p : kScreenPositions)
            found += p.screen == screen ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
}  // namespace positions_detail
static_assert(positions_detail::covers_every_position_once(),
              "each position from 1 to kLastPosition belongs to one screen, in order");
static_assert(positions_detail::has_every_screen_once(), "each screen has its positions once");

// The generator of question type t (1-15) runs at its own position.
constexpr int question(int type) {
    return 46 + type;
}
}  // namespace pos

}  // namespace globequiz
