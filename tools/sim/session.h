#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/host_driver.h"
#include "engine/trace_writer.h"
#include "options.h"
#include "platform/calendar.h"
#include "platform/key_value_store.h"
#include "platform/share_target.h"
#include "shell/random.h"

namespace globequiz::sim {

struct SessionConfig {
    std::uint64_t seed = 1;
    int games = 1;
    PlayerKind player = PlayerKind::perfect;
    double accuracy = 1.0;
    double answer_after = 2.0;
    std::vector<int> off;
    int background = 0;
    std::ostream* trace = nullptr;  // JSON Lines, one event a line; null for none
    GameSettings settings = {};
    bool expert = false;  // switch expert questions on at the categories screen
    bool review = false;  // open the review after each game, then go back to game over
    // Plays the first game as this date's daily challenge (the calendar shows this date);
    // without it the calendar is the device's.
    std::optional<CalendarDate> daily = std::nullopt;
};

struct GameSummary {
    int totalscore = 0;
    int correct = 0;
    int questions = 0;
    std::string title;
    // What the player lived through, for checks over many games: the answers given wrong,
    // the points of every assessment added up, the display ticks a question stood waiting
    // for its assessment while the game was on screen, and all the ticks from "New game" to
    // the game-over screen while the game was on screen.
    int wrong = 0;
    int points = 0;
    std::int64_t question_ticks = 0;
    std::int64_t foreground_ticks = 0;
    int gameclock = 0;  // at the last assessment; below 0 when a late penalty overshot
};

struct SessionResult {
    std::vector<GameSummary> games;
    // The daily game's questions, one line each ("3. text | A | B | C | D"), and what its
    // game-over "Share" gave.
    std::vector<std::string> daily_questions;
    std::string shared;
    std::int64_t ticks = 0;
    std::string error;  // empty when every game ran to its end with every check passing
};

// Runs the real engine from launch on virtual time, as a host would: presses start, goes
// through the splash animation to the main menu, switches subject groups off on the
// categories screen, then plays whole games with a scripted player, back to the menu
// between games. Every question shown is checked (four different, non-empty answers).
class Session final : private EngineObserver {
  public:
    // `pictures`, when given, are the pictures the content tables' rows must match.
    Session(SessionConfig config, KeyValueStore& store, ContentSource& content,
            AdvertisingClient* advertising, const PictureFiles* pictures = nullptr);
    ~Session() override;

    // Launches the engine and goes through the splash to the main menu, switching the
    // groups off; run() does this first unless it was done. False on a failure (in the
    // result's error).
    bool start();
    // Plays the games, after start(), and returns what happened.
    SessionResult run();

    Engine& engine() { return *engine_; }
    HostDriver& driver() { return *driver_; }

  private:
    void position_shown(int position) override;
    void overlay_shown(Overlay overlay) override;
    void question_shown(const QuestionEvent& question) override;
    void assessed(const AssessmentEvent& assessment) override;
    void game_over(const GameOverEvent& summary) override;

    bool boot_to_main_menu();
    bool play_one_game(int game);
    void maybe_background();
    // Opens the review of the game just ended, checks it and goes back to game over.
    bool review_game(int game);
    int choose_slot(int correct);
    void fail(std::string message);

    class TracingStore;
    SessionConfig config_;
    SystemCalendar system_calendar_;
    std::optional<FixedCalendar> fixed_calendar_;
    KeptShare clipboard_;
    TraceWriter trace_;
    std::unique_ptr<TracingStore> store_;
    Xoshiro256 random_;
    Xoshiro256 player_random_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<HostDriver> driver_;
    SessionResult result_;
    int game_ = 0;
    std::int64_t tap_due_ = -1;  // tick after which the player taps; -1: no question waiting
    int tap_slot_ = 0;
    bool game_over_ = false;
    std::optional<bool> started_;
    int questions_in_game_ = 0;
    std::set<std::string> asked_in_game_;  // question texts, with their pictures, of this game
    GameSummary measured_;                 // the measured fields of the game under way
    std::int64_t game_started_ = 0;        // tick of "New game"
    std::int64_t away_in_game_ = 0;        // ticks away from the game since then
    std::int64_t question_at_ = -1;        // tick of the question waiting; -1: none
    std::int64_t away_in_question_ = 0;
};

}  // namespace globequiz::sim
