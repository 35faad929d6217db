#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace globequiz {

// Every screen, once, in order, by the short lower-case name layout files and traces spell
// it. The enum, kScreens and screen_name() are all made from this list; a new screen is a
// line here, its layout in assets/layout/screens.json and its positions in shell/positions.h.
#define GLOBEQUIZ_SCREENS(SCREEN)                                                 \
    SCREEN(loading)          /* start-up, the five loading stages */              \
    SCREEN(splash)           /* "Press to start" */                               \
    SCREEN(splash_animation) /* the tiles turning, on the way to the main menu */ \
    SCREEN(main_menu)                                                             \
    SCREEN(game) /* a question, its assessment and the answer pause */            \
    SCREEN(game_over)                                                             \
    SCREEN(achievements)                                                          \
    SCREEN(medal_detail)                                                          \
    SCREEN(how_to_play)                                                           \
    SCREEN(about)                                                                 \
    SCREEN(close_app)                                                             \
    SCREEN(categories)                                                            \
    SCREEN(review) /* the game just ended, question by question */            \
    SCREEN(statistics) /* right answers by category, the last games' scores */

// The screen on show. Hosts draw and take input by screen, never by position.
enum class Screen {
#define GLOBEQUIZ_SCREEN_ENUM(name) name,
    GLOBEQUIZ_SCREENS(GLOBEQUIZ_SCREEN_ENUM)
#undef GLOBEQUIZ_SCREEN_ENUM
};

// Every screen, in the order above.
inline constexpr std::array kScreens{
#define GLOBEQUIZ_SCREEN_VALUE(name) Screen::name,
    GLOBEQUIZ_SCREENS(GLOBEQUIZ_SCREEN_VALUE)
#undef GLOBEQUIZ_SCREEN_VALUE
};

namespace screens_detail {
inline constexpr std::array<std::string_view, kScreens.size()> kNames{
#define GLOBEQUIZ_SCREEN_NAME(name) #name,
    GLOBEQUIZ_SCREENS(GLOBEQUIZ_SCREEN_NAME)
#undef GLOBEQUIZ_SCREEN_NAME
};
}  // namespace screens_detail

// A short lower-case name ("main_menu"), as layout files and traces spell it.
constexpr std::string_view screen_name(Screen screen) {
    return screens_detail::kNames[static_cast<std::size_t>(screen)];
}

}  // namespace globequiz
