// How to play (140-141), About (142) and the close-app confirmation (143).
#include <string>
#include <string_view>

#include "names/piece_names.h"
#include "platform/application_exit.h"
#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::screens {

namespace {

// A "Main menu" button that leaves its screen for the main menu, showing its glow (when it
// has one) as it goes.
void attach_main_menu_button(Core& e, std::string_view button, std::string_view label,
                             std::string_view glow = {}) {
    e.view().set_text(label, "Main menu");
    e.controls().attach(button, [&e, button, glow] {
        e.controls().detach(button);
        if (!glow.empty())
            e.view().show(glow);
        e.sequence().stop_at(pos::kMainMenu);
    });
}

void how_to_play(Core& e) {
    // The example clock and score of a fresh game, whatever the last game left there.
    e.view().set_text(piece::TimerMovXB_timer, "120");
    e.view().set_text(piece::totalscoreX_score, "0");
    attach_main_menu_button(e, piece::mainmenux2, piece::mainmenux2_Buttontext_AnswerText);
    e.sequence().stop();
}

void about(Core& e) {
    attach_main_menu_button(e, piece::mainmenux6, piece::mainmenux6_Buttontext_AnswerText);
    e.sequence().stop();
}

void close_app(Core& e) {
    View& v = e.view();
    v.set_picture(piece::gotomenup, 8);
    v.hide(piece::gotomenup_glowx);
    attach_main_menu_button(e, piece::gotomenup, piece::gotomenup_Buttontext_AnswerText,
                            piece::gotomenup_glowx);
    v.set_picture(piece::quitgamexxx, 8);
    v.hide(piece::quitgamexxx_glowx);
    v.set_text(piece::quitgamexxx_Buttontext_AnswerText, "Close app");
    e.controls().attach(piece::quitgamexxx, [&e] {
        e.view().show(piece::quitgamexxx_glowx);
        if (ApplicationExit* exit = e.application_exit())
            exit->exit_application();
    });
    e.sequence().stop();
}

}  // namespace

void install_side_screens(Core& engine) {
    engine.sequence().set_script(pos::kHowToPlayShown, [&engine] { how_to_play(engine); });
    engine.sequence().set_script(pos::kAbout, [&engine] { about(engine); });
    engine.sequence().set_script(pos::kCloseApp, [&engine] { close_app(engine); });
}

}  // namespace globequiz::screens
