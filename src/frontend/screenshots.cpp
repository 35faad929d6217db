#include "frontend/screenshots.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "frontend/game_host.h"
#include "frontend/sdl_canvas.h"
#include "names/answer_slots.h"
#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "platform/share_target.h"
#include "questions/question_types.h"

namespace globequiz::frontend {

namespace fs = std::filesystem;

namespace {

// One offscreen picture of the layout at an output size, drawn by the software renderer.
class Offscreen {
  public:
    Offscreen(const FrontendAssets& assets, int width, int height, std::string suffix)
        : box_(width, height), suffix_(std::move(suffix)) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_)
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_)
            canvas_ = std::make_unique<SdlCanvas>(renderer_, assets);
    }
    ~Offscreen() {
        canvas_.reset();
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (surface_)
            SDL_FreeSurface(surface_);
    }
    bool ok() const { return canvas_ != nullptr; }
    int width() const { return box_.output_width(); }
    int height() const { return box_.output_height(); }

    // Paints the items, placed in `units`, to the file `base` + this output's suffix.
    bool save(const std::vector<DrawItem>& items, layout::Units units, const fs::path& base,
              std::string& error) {
        if (units.width != box_.units().width) {
            box_ = Letterbox(box_.output_width(), box_.output_height(), units);
            canvas_->refresh();
        }
        const fs::path file = base.string() + suffix_ + ".png";
        canvas_->paint(items, box_);
        SDL_RenderPresent(renderer_);
        if (!canvas_->fault().empty()) {
            error = canvas_->fault();
            return false;
        }
        if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
            error = file.string() + ": cannot be written: " + IMG_GetError();
            return false;
        }
        return true;
    }

  private:
    Letterbox box_;
    std::string suffix_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

// What a question shows besides its text, for naming its screenshot: the first question
// picture on show (each question type shows its own), or only text.
std::string picture_kind(const View& view) {
    for (std::string_view piece : question_pictures()) {
        if (view.visible(piece))
            return std::string(piece);
    }
    return "text";
}

class Walk {
  public:
    // Each shot is written once per output, its name followed by the output's suffix; the
    // first output's shape chooses the orientation.
    Walk(const FrontendAssets& assets, const fs::path& folder, std::uint64_t seed,
         const std::vector<std::tuple<int, int, std::string>>& outputs)
        : host_(assets, store_, daily_config(seed)), folder_(folder) {
        for (const auto& [w, h, suffix] : outputs)
            outputs_.push_back(std::make_unique<Offscreen>(assets, w, h, suffix));
        host_.set_shape(outputs_.front()->width(), outputs_.front()->height());
    }

    bool run(std::string& error);

  private:
    Engine& engine() { return host_.engine(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            now_ += kTickMillis;
            host_.advance(now_);
        }
    }
    bool until(const std::function<bool()>& done, int limit, const char* what, std::string& error) {
        for (int i = 0; i < limit && !done(); ++i)
            ticks(1);
        if (!done())
            error = std::string("the game never reached ") + what;
        return done();
    }
    bool until_screen(Screen screen, std::string& error) {
        return until([&] { return engine().screen() == screen; }, 20000,
                     std::string(screen_name(screen)).c_str(), error);
    }
    bool press(std::string_view control, std::string& error) {
        const layout::Piece* p = nullptr;
        for (const layout::Piece& q : host_.screen_layout().pieces)
            if (q.name == control)
                p = &q;
        if (!p) {
            error = std::string("no control ") + std::string(control) + " on " +
                    std::string(screen_name(engine().screen()));
            return false;
        }
        const double x = p->rect.x + p->rect.width / 2;
        const double y = p->rect.y + p->rect.height / 2;
        host_.pointer_down(1, x, y);
        host_.pointer_up(1, x, y);
        return true;
    }
    // A pointer held down on a control, for its pressed look, then taken away.
    bool hold_shot(std::string_view control, const std::string& name, std::string& error) {
        for (const layout::Piece& q : host_.screen_layout().pieces) {
            if (q.name != control)
                continue;
            host_.pointer_down(1, q.rect.x + q.rect.width / 2, q.rect.y + q.rect.height / 2);
            const bool done = shot(name, error);
            host_.pointer_cancel(1);
            return done;
        }
        error = std::string("no control ") + std::string(control) + " on " +
                std::string(screen_name(engine().screen()));
        return false;
    }
    bool shot(const std::string& name, std::string& error) {
        const std::vector<DrawItem> items = host_.scene(now_);
        for (const auto& output : outputs_) {
            if (!output->save(items, host_.units(), folder_ / name, error))
                return false;
        }
        return true;
    }
    // Waits for the question after the `seen` first of the game, or the game's end; false
    // when neither comes.
    bool next_question(int& seen, std::string& error) {
        if (!until(
                [&] { return host_.questions_shown() > seen || engine().screen() != Screen::game; },
                4000, "the next question", error))
            return false;
        seen = host_.questions_shown();
        return true;
    }
    bool game(std::string& error);
    // The review of the game just ended, scrolled by a fling, and back to game over.
    bool review(std::string& error);
    bool daily_game(std::string& error);

    // A fixed date, so that the shots are the same whenever they are taken, and a clipboard
    // that keeps what "Share" gives.
    GameHost::Config daily_config(std::uint64_t seed) {
        GameHost::Config config{seed, {}, nullptr};
        config.calendar = &calendar_;
        config.share = &clipboard_;
        return config;
    }

    FixedCalendar calendar_{{2026, 12, 25}};
    KeptShare clipboard_;
    MemoryKeyValueStore store_;
    GameHost host_;
    fs::path folder_;
    std::vector<std::unique_ptr<Offscreen>> outputs_;
    Millis now_ = 0;
};

bool Walk::game(std::string& error) {
    if (!press(piece::startgamex, error) || !until_screen(Screen::game, error))
        return false;
    std::set<std::string> kinds;
    int seen = 0;
    bool wrong_done = false;
    bool timeout_done = false;
    bool correct_done = false;
    while (engine().screen() == Screen::game) {
        if (!next_question(seen, error))
            return false;
        if (engine().screen() != Screen::game)
            break;
        // Past the first second, so that the game clock ticks and the countdown bar moves.
        ticks(30);
        const std::string kind = picture_kind(engine().view());
        if (kinds.insert(kind).second && !shot("game-" + kind, error))
            return false;
        // An answer held down, the question clock's seconds beside its bar.
        if (seen == 1 && !hold_shot(piece::ButtonB, "game-answer-pressed", error))
            return false;
        // The leave dialog over the question it holds, then back to it.
        if (seen == 1 &&
            (!press(piece::menupulldownx, error) || !shot("game-leave-dialog", error) ||
             !press(piece::leavegame_resumex, error)))
            return false;
        const int correct = host_.correct_slot();
        const std::string clock = engine().view().text(piece::TimerMovXB_timer);
        const int left = clock.empty() ? 120 : std::stoi(clock);
        const std::string_view buttons[] = {piece::ButtonA, piece::ButtonB, piece::ButtonC,
                                            piece::ButtonD};
        if (left <= 25) {
            // The game clock's warning look, in its last ten seconds.
            const auto game_clock = [&] {
                const std::string t = engine().view().text(piece::TimerMovXB_timer);
                return t.empty() ? 120 : std::stoi(t);
            };
            if (!until([&] { return game_clock() <= 9 || !engine().takes(piece::ButtonA); }, 4000,
                       "the game clock's last ten seconds", error))
                return false;
            if (engine().takes(piece::ButtonA) && !shot("game-clock-warning", error))
                return false;
            // Let the game clock run out for the game's time-out screen.
            if (!until([&] { return !engine().takes(piece::ButtonA); }, 4000, "the game's time-out",
                       error))
                return false;
            ticks(2);
            if (!shot("game-time-out", error))
                return false;
        } else if (!correct_done) {
            press(buttons[correct - 1], error);
            ticks(4);  // the star burst is under way
            if (!shot("game-right-answer", error))
                return false;
            correct_done = true;
        } else if (!wrong_done) {
            press(buttons[correct % 4], error);
            ticks(2);
            if (!shot("game-wrong-answer", error))
                return false;
            wrong_done = true;
        } else if (!timeout_done) {
            if (!until([&] { return !engine().takes(piece::ButtonA); }, 1000,
                       "the question's time-out", error))
                return false;
            ticks(2);
            if (!shot("game-question-time-out", error))
                return false;
            timeout_done = true;
        } else if (kinds.size() < 7 && left > 40) {
            press(buttons[correct - 1], error);
        } else {
            // Wrong answers bring the game to its end sooner.
            press(buttons[correct % 4], error);
        }
        ticks(1);
    }
    return until_screen(Screen::game_over, error);
}

bool Walk::review(std::string& error) {
    if (!press(piece::review, error) || !until_screen(Screen::review, error))
        return false;
    ticks(1);
    if (!shot("review", error))
        return false;
    // A finger drags the list up a little and lets go while moving: it flings on.
    const layout::Rect area = host_.review_list().area();
    const double x = area.x + area.width / 2;
    double y = area.y + area.height * 0.8;
    host_.pointer_down(1, x, y);
    for (int step = 0; step < 6; ++step) {
        ticks(1);
        y -= 40;
        host_.pointer_drag(1, x, y);
    }
    host_.pointer_up(1, x, y);
    ticks(25);
    if (!shot("review-scrolled", error))
        return false;
    return press(role::review::back, error) && until_screen(Screen::game_over, error);
}

// Today's challenge, answered wrong but for every third question, to its game-over screen.
bool Walk::daily_game(std::string& error) {
    if (!press(piece::dailyx, error) || !until_screen(Screen::game, error))
        return false;
    int seen = 0;
    while (engine().screen() == Screen::game) {
        if (!next_question(seen, error))
            return false;
        if (engine().screen() != Screen::game)
            break;
        ticks(25);
        const int correct = host_.correct_slot();
        if (engine().takes(kAnswerButtons[1]))
            press(kAnswerButtons[seen % 3 == 0 ? correct : correct % 4 + 1], error);
        ticks(1);
    }
    return until_screen(Screen::game_over, error);
}

bool Walk::run(std::string& error) {
    if (std::any_of(outputs_.begin(), outputs_.end(), [](const auto& o) { return !o->ok(); })) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return false;
    }
    host_.start(now_);
    ticks(1);
    if (!shot("loading", error) || !until_screen(Screen::splash, error) || !shot("splash", error))
        return false;
    if (!press(piece::doit, error))
        return false;
    ticks(20);
    if (!shot("splash-animation", error) || !until_screen(Screen::main_menu, error) ||
        !shot("main-menu", error))
        return false;
    // The keyboard's focus, moved twice.
    host_.key(Key::next);
    host_.key(Key::next);
    if (!shot("main-menu-focus", error))
        return false;
    // A button held down, one under the mouse, and the sound switched off and on again.
    if (!hold_shot(piece::startgamex, "main-menu-pressed", error))
        return false;
    {
        const layout::Piece* p = nullptr;
        for (const layout::Piece& q : host_.screen_layout().pieces)
            if (q.name == piece::challengex)
                p = &q;
        if (p)
            host_.pointer_move(p->rect.x + 20, p->rect.y + 20);
        if (!shot("main-menu-hover", error))
            return false;
        host_.pointer_left();
    }
    if (!press(piece::soundx, error) || !shot("main-menu-sound-off", error) ||
        !press(piece::soundx, error))
        return false;
    // Each side screen and back.
    const struct {
        std::string_view button;
        Screen screen;
        const char* name;
        std::string_view back;
    } sides[] = {
        {piece::settingsx, Screen::categories, "categories", role::categories::back},
        {piece::helpx, Screen::how_to_play, "how-to-play", role::how_to_play::back},
        {piece::settings, Screen::about, "about", role::about::back},
        {piece::quitgamex, Screen::close_app, "close-app", role::close_app::back},
    };
    for (const auto& side : sides) {
        if (!press(side.button, error) || !until_screen(side.screen, error))
            return false;
        ticks(1);
        if (side.screen == Screen::categories) {
            // One group switched off, then on again, so the game below asks everything.
            press(piece::togglex2, error);
            if (!shot(side.name, error))
                return false;
            press(piece::togglex2, error);
        } else if (!shot(side.name, error)) {
            return false;
        }
        if (side.screen == Screen::about) {
            host_.turn_page(1);
            if (!shot("about-2", error))
                return false;
        }
        if (!press(side.back, error) || !until_screen(Screen::main_menu, error))
            return false;
        ticks(1);
    }
    if (!game(error))
        return false;
    ticks(1);
    // The first game beats the empty records: game over names them.
    if (!shot("game-over", error) || !review(error))
        return false;
    // Played again, wrong answers only: no new best this time.
    if (!press(piece::playagain, error) || !until_screen(Screen::game, error))
        return false;
    while (engine().screen() == Screen::game) {
        if (!until(
                [&] { return engine().takes(piece::ButtonA) || engine().screen() != Screen::game; },
                4000, "the next question", error))
            return false;
        if (engine().screen() == Screen::game)
            press(kAnswerButtons[host_.correct_slot() % 4 + 1], error);
        ticks(1);
    }
    if (!until_screen(Screen::game_over, error))
        return false;
    ticks(1);
    if (!shot("game-over-played-again", error) || !press(piece::ach, error) ||
        !until_screen(Screen::achievements, error))
        return false;
    ticks(1);
    if (!shot("achievements", error) || !press(piece::medalsx1, error) ||
        !until_screen(Screen::medal_detail, error))
        return false;
    ticks(1);
    if (!shot("medal-detail", error) || !press(piece::gotomenu, error) ||
        !until_screen(Screen::main_menu, error))
        return false;
    ticks(1);
    // The statistics of the game just played, from the achievements.
    if (!press(piece::challengex, error) || !until_screen(Screen::achievements, error))
        return false;
    ticks(1);
    if (!press(piece::statsx, error) || !until_screen(Screen::statistics, error))
        return false;
    ticks(1);
    if (!shot("statistics", error) || !press(role::statistics::back, error) ||
        !until_screen(Screen::main_menu, error))
        return false;
    ticks(1);
    // Today's challenge: its game over with "Share", shared, and the menu's button after.
    if (!daily_game(error))
        return false;
    ticks(1);
    if (!shot("game-over-daily", error) || !press(piece::sharex, error))
        return false;
    ticks(1);
    if (!shot("game-over-daily-shared", error) || !press(role::game_over::back, error) ||
        !until_screen(Screen::main_menu, error))
        return false;
    ticks(1);
    return shot("main-menu-daily-played", error);
}

}  // namespace

bool take_screenshots(const FrontendAssets& assets, const fs::path& folder, std::uint64_t seed,
                      std::string& error) {
    std::error_code ec;
    fs::create_directories(folder / kLandscapeFolder, ec);
    if (ec) {
        error = (folder / kLandscapeFolder).string() + ": cannot be made: " + ec.message();
        return false;
    }
    Walk portrait(assets, folder, seed, {{480, 800, ""}, {960, 1600, "@2x"}});
    if (!portrait.run(error))
        return false;
    Walk landscape(assets, folder / kLandscapeFolder, seed,
                   {{1280, 720, "-1280x720"}, {1920, 1080, "-1920x1080"}});
    return landscape.run(error);
}

}  // namespace globequiz::frontend
