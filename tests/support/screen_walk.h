#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "layout/layout.h"
#include "names/piece_names.h"
#include "platform/application_exit.h"
#include "platform/calendar.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "platform/share_target.h"
#include "shell/random.h"

namespace globequiz::testing {

// One thing a host did to the engine (a frame, a tap, a touch-down, the foreground going
// or coming) and what came of it.
struct WalkStep {
    Screen before = Screen::loading;    // the screen on show before the step
    Screen after = Screen::loading;     // and after it
    std::vector<std::string> written;   // the view's pieces the step wrote
    std::vector<std::string> attached;  // controls taking input after the step, not before
};

// Plays seeded sessions on the shipped content through the engine's public face only, as
// a player would: it waits through what plays by itself and, where the engine waits for
// input, touches one of the controls the layout places on the screen and the engine takes,
// now and then lets a question run out, leaves a game by its menu button, or sends the app
// to the background and back. "Close app" ends a session; the next one starts on the same
// records, so medals and records carry over. Every step is recorded.
class ScreenWalk {
  public:
    ScreenWalk(const layout::Layouts& layouts, std::uint64_t seed)
        : layouts_(layouts), seed_(seed), choice_(seed) {}

    // Plays until `games` games have reached the game-over screen (or `step_limit` steps
    // have been made). Returns the problem that stopped it early, if any.
    std::optional<std::string> play(int games, int step_limit = 400'000) {
        while (games_over_ < games) {
            if (auto problem = session(games, step_limit))
                return problem;
            if (static_cast<int>(steps_.size()) >= step_limit)
                return "the walk made " + std::to_string(step_limit) + " steps without " +
                       std::to_string(games) + " games";
        }
        return std::nullopt;
    }

    // Called after every step with the engine as the step left it, for checks that look at
    // the view itself (a host drawing each screen).
    void on_step(std::function<void(const WalkStep&, const Engine&)> hook) {
        hook_ = std::move(hook);
    }

    const std::vector<WalkStep>& steps() const { return steps_; }
    int sessions() const { return sessions_; }

  private:
    struct Exit final : ApplicationExit {
        bool called = false;
        void exit_application() override { called = true; }
    };

    // The calendar moves on a day at every game over, so that the menu offers a new daily
    // challenge after each game.
    struct Watcher final : EngineObserver {
        int games_over = 0;
        FixedCalendar* calendar = nullptr;
        void game_over(const GameOverEvent&) override {
            ++games_over;
            calendar->set(date_from_days(days_since_epoch(calendar->today()) + 1));
        }
    };

    std::uint64_t pick(std::uint64_t n) { return choice_() % n; }
    bool chance(int percent) { return pick(100) < static_cast<std::uint64_t>(percent); }

    template <typename Action>
    void step(Engine& engine, Action action) {
        WalkStep s;
        s.before = engine.screen();
        const std::uint64_t revision = engine.view().revision();
        std::vector<std::string> taking = engine.controls_taking();
        // A dialog sets the screen's controls aside: those it gives back on closing were
        // attached before it opened, not by the step that closes it.
        const bool held = engine.overlay() != Overlay::none;
        if (held)
            taking.insert(taking.end(), beneath_dialog_.begin(), beneath_dialog_.end());
        else
            beneath_dialog_ = taking;
        action();
        s.after = engine.screen();
        for (std::string_view name : engine.view().written_since(revision))
            s.written.emplace_back(name);
        for (const std::string& name : engine.controls_taking()) {
            if (std::find(taking.begin(), taking.end(), name) == taking.end())
                s.attached.push_back(name);
        }
        if (hook_)
            hook_(s, engine);
        steps_.push_back(std::move(s));
    }

    // The layout's controls of the screen on show that the engine takes now.
    std::vector<const layout::Piece*> live_controls(const Engine& engine) const {
        std::vector<const layout::Piece*> live;
        for (const layout::Piece* c : layouts_.controls(engine.screen())) {
            if (c->touch_down ? engine.takes_touch_down(c->name) : engine.takes(c->name))
                live.push_back(c);
        }
        return live;
    }

    void background(Engine& engine) {
        step(engine, [&] { engine.lose_foreground(); });
        step(engine, [&] { engine.frame(static_cast<Millis>(pick(3000))); });
        step(engine, [&] { engine.regain_foreground(); });
    }

    std::optional<std::string> session(int games, int step_limit) {
        Xoshiro256 random(seed_ * 1000 + static_cast<std::uint64_t>(sessions_));
        DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
        Exit exit;
        FixedCalendar calendar(date_from_days(days_since_epoch({2026, 12, 25}) + games_over_));
        Watcher watcher;
        watcher.calendar = &calendar;
        KeptShare clipboard;
        EngineServices services{random, store_};
        services.content = &content;
        services.exit = &exit;
        services.calendar = &calendar;
        services.share = &clipboard;
        Engine engine(services);
        engine.set_observer(&watcher);
        ++sessions_;
        step(engine, [&] { engine.launch(); });
        if (engine.error())
            return "start-up failed: " + *engine.error();

        while (!exit.called && games_over_ + watcher.games_over < games &&
               static_cast<int>(steps_.size()) < step_limit) {
            if (engine.error())
                return "the engine stopped: " + *engine.error();
            const Screen screen = engine.screen();
            const auto live = live_controls(engine);
            // A chance per step, smaller in the splash animation: its 165 ticks are a step
            // each, and at the full chance most animations would be cut short, leaving the
            // tiles it turns unseen.
            const std::uint64_t per_thousand = screen == Screen::splash_animation ? 2 : 10;
            if (screen != Screen::loading && pick(1000) < per_thousand) {
                background(engine);
                continue;
            }
            if (engine.overlay() != Overlay::none) {
                // The leave dialog holds the game still: choose at once, as it never
                // closes by itself.
                const layout::Piece* c = live[pick(live.size())];
                step(engine, [&] { engine.tap(c->name); });
                continue;
            }
            std::vector<const layout::Piece*> answers;
            for (const layout::Piece* c : live) {
                if (screen == Screen::game && c->name != piece::menupulldownx)
                    answers.push_back(c);
            }
            if (answers.empty()) {
                plan_ = kNoPlan;
            } else {
                // A question on show: answer it at once or after a while, or let it run
                // out; once in a while leave the game by the menu button.
                if (plan_ == kNoPlan)
                    plan_ = chance(20) ? kRunOut : static_cast<int>(pick(20));
                if (pick(1000) < 3) {
                    step(engine, [&] { engine.tap(piece::menupulldownx); });
                } else if (plan_ > 0) {
                    if (plan_ != kRunOut)
                        --plan_;
                    step(engine, [&] { engine.frame(Engine::kLongestFrame); });
                } else {
                    const layout::Piece* c = answers[pick(answers.size())];
                    step(engine, [&] { engine.tap(c->name); });
                }
                continue;
            }
            if (const auto due = engine.next_due()) {
                step(engine, [&] { engine.frame(*due); });
                continue;
            }
            if (live.empty())
                return "the " + std::string(screen_name(screen)) +
                       " screen waits for input, and no control of its layout takes any";
            const layout::Piece* c = live[pick(live.size())];
            // Closing the app ends the session: make it rare.
            if (c->name == piece::quitgamexxx && !chance(20))
                c = live.front()->name == piece::quitgamexxx ? live.back() : live.front();
            step(engine, [&] {
                if (c->touch_down) {
                    engine.touch_down(c->name);
                } else {
                    engine.tap(c->name);
                }
            });
        }
        games_over_ += watcher.games_over;
        return std::nullopt;
    }

    const layout::Layouts& layouts_;
    std::uint64_t seed_;
    std::mt19937_64 choice_;
    std::function<void(const WalkStep&, const Engine&)> hook_;
    MemoryKeyValueStore store_;
    std::vector<WalkStep> steps_;
    // What the player means to do with the question on show: frames to wait before
    // answering, or let it run out.
    static constexpr int kNoPlan = -1;
    static constexpr int kRunOut = 1'000'000;
    int plan_ = kNoPlan;
    std::vector<std::string> beneath_dialog_;  // what took touches before a dialog opened
    int games_over_ = 0;
    int sessions_ = 0;
};

}  // namespace globequiz::testing
