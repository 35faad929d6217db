// What the window and the browser build add to the game's feel, through the host they share:
// which sound each event plays, the focus each question starts with, and the looks laid
// over the scene (pressed and hover, the question clock's seconds, the game clock's
// warning, the score counting up, the fade between questions), and the browser's start
// before its tables are in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frontend/feedback.h"
#include "frontend/game_host.h"
#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "support/shipped_assets.h"

namespace globequiz::frontend {
namespace {

constexpr std::array<std::string_view, 4> kButtons{piece::ButtonA, piece::ButtonB, piece::ButtonC,
                                                   piece::ButtonD};

struct RecordingSound final : SoundOutput {
    struct Played {
        Effect effect;
        Millis delay;
    };
    std::vector<Played> played;
    std::vector<bool> silenced;
    void play(Effect effect, Millis delay) override { played.push_back({effect, delay}); }
    void silence(bool on) override { silenced.push_back(on); }
    std::vector<Effect> effects() const {
        std::vector<Effect> out;
        for (const Played& p : played)
            out.push_back(p.effect);
        return out;
    }
};

class HostGame {
  public:
    explicit HostGame(bool muted = false)
        : host_(testing::shipped_assets(), store_,
                GameHost::Config{5, {}, &trace_, &sound_, muted}) {
        host_.start(now_);
    }
    bool run_until(const std::function<bool()>& done, Millis limit = 200'000) {
        for (Millis gone = 0; gone < limit && !done(); gone += kTickMillis)
            advance(kTickMillis);
        return done();
    }
    void advance(Millis ms) { host_.advance(now_ += ms); }
    // Lets `ms` pass a display tick at a time, as a host's frames do.
    void wait(Millis ms) {
        for (Millis gone = 0; gone < ms; gone += kTickMillis)
            advance(kTickMillis);
    }
    bool reach(Screen screen) {
        return run_until([&] { return engine().screen() == screen; });
    }
    const layout::Piece& piece(std::string_view name) {
        const layout::Piece* p = testing::shipped_assets().layouts().piece(engine().screen(), name);
        EXPECT_TRUE(p) << name;
        static const layout::Piece none{};
        return p ? *p : none;
    }
    void press(std::string_view control) {
        const layout::Rect r = piece(control).rect;
        host_.pointer_down(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    void release(std::string_view control) {
        const layout::Rect r = piece(control).rect;
        host_.pointer_up(1, r.x + r.width / 2, r.y + r.height / 2);
    }
    void tap(std::string_view control) {
        press(control);
        release(control);
    }
    // Through the splash and the main menu to the first question, open for answers.
    bool first_question() {
        if (!reach(Screen::splash))
            return false;
        press(piece::doit);
        if (!reach(Screen::main_menu))
            return false;
        tap(piece::startgamex);
        return open_question();
    }
    bool open_question() {
        return run_until([&] { return engine().takes(piece::ButtonA); });
    }
    int correct() const { return host_.correct_slot(); }
    void answer(bool right) {
        const int slot = right ? correct() : correct() % 4 + 1;
        tap(kButtons[static_cast<std::size_t>(slot - 1)]);
    }
    // The scene's item of a piece, if it is drawn.
    std::optional<DrawItem> item(std::string_view piece, DrawItem::Kind kind) {
        for (const DrawItem& i : host_.scene(now_))
            if (i.piece == piece && i.kind == kind)
                return i;
        return std::nullopt;
    }
    std::vector<nlohmann::json> trace(std::string_view event) const {
        std::vector<nlohmann::json> out;
        std::istringstream lines(trace_.str());
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["e"] == event)
                out.push_back(std::move(j));
        }
        return out;
    }

    GameHost& host() { return host_; }
    Engine& engine() { return host_.engine(); }
    RecordingSound& sound() { return sound_; }
    Millis now() const { return now_; }

  private:
    MemoryKeyValueStore store_;
    std::ostringstream trace_;
    RecordingSound sound_;
    GameHost host_;
    Millis now_ = 0;
};

// The browser draws the game's first frame while the content tables still come: the game
// takes no tick until they are in, and then goes on a tick at a time, with none owed.
TEST(Start, WhileFilesAreComingTheGameTakesNoTickAndAfterwardsNoneAtOnce) {
    HostGame game;
    const Screen first = game.engine().screen();
    game.host().wait_for_files(true);
    game.wait(3000);
    EXPECT_EQ(game.host().ticks(), 0);
    EXPECT_EQ(game.engine().screen(), first);
    game.host().wait_for_files(false);
    game.advance(kTickMillis);
    EXPECT_EQ(game.host().ticks(), 1);
    EXPECT_TRUE(game.reach(Screen::splash));
}

TEST(Sounds, EachEventOfAGameSoundsItsOwnEffectAndNothingInTheBackground) {
    HostGame game;
    ASSERT_TRUE(game.first_question());
    // The start control's touch-down and the menu button's tap; nothing yet for the game.
    EXPECT_EQ(game.sound().effects(), (std::vector<Effect>{Effect::tap, Effect::tap}));

    game.sound().played.clear();
    game.wait(1000);
    game.answer(true);
    game.answer(false);  // the answer is already taken: no second result
    EXPECT_EQ(game.sound().effects(), std::vector<Effect>{Effect::right})
        << "an answer is heard as its result, with no tap before it";

    ASSERT_TRUE(game.open_question());
    game.sound().played.clear();
    game.answer(false);
    EXPECT_EQ(game.sound().effects(), std::vector<Effect>{Effect::wrong});

    // A question left alone: a tick for each of its last five seconds, then the time-out.
    ASSERT_TRUE(game.open_question());
    game.sound().played.clear();
    ASSERT_TRUE(game.run_until([&] { return !game.engine().takes(piece::ButtonA); }));
    EXPECT_EQ(game.sound().effects(),
              (std::vector<Effect>{Effect::tick, Effect::tick, Effect::tick, Effect::tick,
                                   Effect::tick, Effect::time_out}));

    // In the background the output is silenced, and nothing is asked of it.
    ASSERT_TRUE(game.open_question());
    game.sound().played.clear();
    game.host().lose_foreground();
    EXPECT_EQ(game.sound().silenced.back(), true);
    game.wait(40'000);
    EXPECT_TRUE(game.sound().played.empty());
    game.host().regain_foreground();
    EXPECT_EQ(game.sound().silenced.back(), false);

    // Right answers to the end: game over, and the medal the score won after it.
    while (game.engine().screen() == Screen::game) {
        if (!game.run_until([&] {
                return game.engine().takes(piece::ButtonA) ||
                       game.engine().screen() != Screen::game;
            }))
            break;
        if (!game.engine().takes(piece::ButtonA))
            continue;
        game.wait(1100);  // the game clock ticks only once a question has lasted a second
        game.answer(true);
    }
    ASSERT_EQ(game.engine().screen(), Screen::game_over);
    const auto& played = game.sound().played;
    const auto over = std::find_if(played.begin(), played.end(),
                                   [](const auto& p) { return p.effect == Effect::game_over; });
    ASSERT_NE(over, played.end());
    ASSERT_NE(over + 1, played.end()) << "a first game's score wins a medal";
    EXPECT_EQ((over + 1)->effect, Effect::medal);
    EXPECT_GT((over + 1)->delay, 0) << "the fanfare follows the game-over notes";
}

TEST(Sounds, MutedOrWithTheSwitchOffNothingPlaysAndTheSwitchIsKept) {
    HostGame muted(/*muted=*/true);
    ASSERT_TRUE(muted.first_question());
    muted.wait(1000);
    muted.answer(true);
    EXPECT_TRUE(muted.sound().played.empty());

    HostGame game;
    ASSERT_TRUE(game.reach(Screen::splash));
    game.press(piece::doit);
    ASSERT_TRUE(game.reach(Screen::main_menu));
    game.sound().played.clear();
    game.tap("soundx");
    EXPECT_FALSE(game.host().sound_on());
    EXPECT_TRUE(game.sound().played.empty()) << "switching sound off is itself silent";
    game.tap("soundx");
    EXPECT_TRUE(game.host().sound_on());
    EXPECT_EQ(game.sound().effects(), std::vector<Effect>{Effect::tap});
    game.tap("soundx");
    game.tap(piece::startgamex);
    ASSERT_TRUE(game.open_question());
    game.wait(1000);
    game.answer(true);
    EXPECT_EQ(game.sound().effects(), std::vector<Effect>{Effect::tap});
}

TEST(Focus, EachQuestionStartsWithNoAnswerFocused) {
    HostGame game;
    ASSERT_TRUE(game.first_question());
    for (int i = 0; i < 8 && game.host().input().focus() != piece::ButtonB; ++i)
        game.host().key(Key::next);
    ASSERT_EQ(game.host().input().focus(), piece::ButtonB);
    game.host().key(Key::activate);
    ASSERT_FALSE(game.engine().takes(piece::ButtonA)) << "Enter answered the focused slot";
    EXPECT_EQ(game.trace("assess").back()["tapped"], 2);
    ASSERT_TRUE(game.open_question());
    EXPECT_EQ(game.host().input().focus(), "");
    EXPECT_FALSE(game.item(piece::ButtonB, DrawItem::Kind::focus_ring));
    // Enter alone then only shows the focus, on the screen's first control; it answers
    // nothing.
    game.host().key(Key::activate);
    EXPECT_TRUE(game.engine().takes(piece::ButtonA));
    EXPECT_EQ(game.host().input().focus(), piece::menupulldownx);
}

TEST(Looks, AControlHeldDownSinksAndDarkensAndOneUnderTheMouseBrightens) {
    HostGame game;
    ASSERT_TRUE(game.reach(Screen::splash));
    game.press(piece::doit);
    ASSERT_TRUE(game.reach(Screen::main_menu));
    const layout::Rect rest = game.item(piece::helpx, DrawItem::Kind::picture)->rect;
    EXPECT_EQ(game.item(piece::helpx, DrawItem::Kind::picture)->tint, DrawItem::Tint::none);

    game.press(piece::helpx);
    const auto held = game.item(piece::helpx, DrawItem::Kind::picture);
    const auto label = game.item(piece::helpx_Buttontext_AnswerText, DrawItem::Kind::text);
    EXPECT_EQ(held->tint, DrawItem::Tint::pressed);
    EXPECT_EQ(held->rect.y, rest.y + kPressedDrop);
    EXPECT_EQ(label->rect.y, game.piece(piece::helpx_Buttontext_AnswerText).rect.y + kPressedDrop);
    EXPECT_EQ(game.item(piece::startgamex, DrawItem::Kind::picture)->tint, DrawItem::Tint::none);
    game.host().pointer_cancel(1);
    EXPECT_EQ(game.item(piece::helpx, DrawItem::Kind::picture)->tint, DrawItem::Tint::none);

    const layout::Rect r = game.piece(piece::settings).rect;
    game.host().pointer_move(r.x + 5, r.y + 5);
    EXPECT_EQ(game.item(piece::settings, DrawItem::Kind::picture)->tint, DrawItem::Tint::hover);
    EXPECT_EQ(game.item(piece::settings, DrawItem::Kind::picture)->rect, r)
        << "hovering moves nothing";
    game.host().pointer_move(2, 2);  // over no control
    EXPECT_EQ(game.item(piece::settings, DrawItem::Kind::picture)->tint, DrawItem::Tint::none);
    game.host().pointer_move(r.x + 5, r.y + 5);
    game.host().pointer_left();
    EXPECT_EQ(game.item(piece::settings, DrawItem::Kind::picture)->tint, DrawItem::Tint::none);
}

TEST(Looks, TheQuestionClocksSecondsTheGameClocksWarningAndTheScoreCountingUp) {
    HostGame game;
    ASSERT_TRUE(game.first_question());
    const auto seconds = [&] {
        const auto i = game.item("questionclock.seconds", DrawItem::Kind::text);
        return i ? i->text : std::string("(none)");
    };
    EXPECT_EQ(seconds(), "30");
    game.wait(2100);
    EXPECT_EQ(seconds(), std::to_string(game.engine().question_clock().seconds));
    EXPECT_EQ(seconds(), "28");

    // The score counts up from its old value within the answer pause.
    const std::string before = game.engine().view().text(piece::totalscoreX_score);
    game.answer(true);
    const int scored = game.trace("assess").back()["totalscore"];
    game.advance(kTickMillis);
    std::vector<int> shown;
    for (Millis t = 0; t <= Feedback::kCountUpMillis; t += kTickMillis) {
        shown.push_back(std::stoi(game.item(piece::totalscoreX_score, DrawItem::Kind::text)->text));
        game.advance(kTickMillis);
    }
    EXPECT_EQ(shown.front() < scored, true) << "the new score is not shown at once";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GE(shown.front(), std::stoi(before));
    EXPECT_EQ(shown.back(), scored);
    EXPECT_EQ(game.item("questionclock.seconds", DrawItem::Kind::text), std::nullopt)
        << "no seconds while the clock stands";

    // The game clock's warning look, from ten seconds left.
    const layout::Colour normal = game.piece(piece::TimerMovXB_timer).text->colour;
    ASSERT_TRUE(game.open_question());
    EXPECT_EQ(game.item(piece::TimerMovXB_timer, DrawItem::Kind::text)->style.colour, normal);
    ASSERT_TRUE(game.run_until([&] {
        return game.engine().view().text(piece::TimerMovXB_timer) == "10" ||
               game.engine().screen() != Screen::game;
    }));
    ASSERT_EQ(game.engine().screen(), Screen::game);
    EXPECT_EQ(game.item(piece::TimerMovXB_timer, DrawItem::Kind::text)->style.colour,
              kClockWarningColour);
}

TEST(Looks, TheQuestionFadesOutAtTheEndOfTheAnswerPauseAndTheNextComesInWhole) {
    HostGame game;
    ASSERT_TRUE(game.first_question());
    game.wait(1000);
    const Millis answered = game.now();
    game.answer(false);
    const auto alpha = [&](std::string_view piece, DrawItem::Kind kind) {
        const auto i = game.item(piece, kind);
        return i ? i->alpha : -1.0;
    };
    double lowest = 1;
    bool background_whole = true;
    while (game.trace("question").size() == 1) {
        game.advance(kTickMillis);
        if (game.trace("question").size() > 1)
            break;
        lowest = std::min(lowest, alpha(piece::questionbubble, DrawItem::Kind::picture));
        background_whole =
            background_whole && alpha(piece::backgroundx, DrawItem::Kind::picture) == 1;
        if (game.now() - answered < kAnswerPauseTicks * kTickMillis - Feedback::kTransitionMillis)
            ASSERT_EQ(alpha(piece::questionbubble, DrawItem::Kind::picture), 1)
                << game.now() - answered;
    }
    EXPECT_LT(lowest, 0.5) << "the question faded out";
    EXPECT_TRUE(background_whole);
    // The next question comes whole, with its clocks as they were: the pause is as long.
    const auto& q = game.trace("question");
    const auto& a = game.trace("assess");
    EXPECT_GE(q.back()["tick"].get<int>() - a.back()["tick"].get<int>(), kAnswerPauseTicks);
    EXPECT_EQ(alpha(piece::questionbubble, DrawItem::Kind::picture), 1);
    EXPECT_EQ(alpha(piece::ButtonA, DrawItem::Kind::picture), 1);
}

}  // namespace
}  // namespace globequiz::frontend
