#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/engine_internals.h"
#include "engine/host_driver.h"
#include "names/answer_slots.h"
#include "platform/key_value_store.h"
#include "play/play_state.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "shell/positions.h"
#include "shell/random.h"
#include "shell/shell_state.h"
#include "support/state_parts_access.h"

namespace globequiz::testing {

// A launched engine on virtual time, with a stand-in script at every question position:
// it fills a question of the type asked for with the answers "A1" to "A4", puts the
// correct answer in `correct_slot`, and starts the question like a generator does.
class GameHarness : public StatePartsAccess<GameHarness> {
  public:
    explicit GameHarness(std::uint64_t seed = 1)
        : random_(seed),
          host_(EngineServices{random_, store_}, EngineOptions{.question_generators = false}),
          engine_(internals(host_)),
          driver_(host_) {
        for (int type = 1; type <= 15; ++type) {
            engine_.sequence().set_script(pos::question(type),
                                          [this, type] { stand_in_question(type); });
        }
    }

    // Launches and runs the start-up ticks up to the splash position.
    void boot() {
        driver_.launch();
        driver_.run_ticks(6);
    }

    // From the splash position: plays from game start and ticks to the first question.
    void start_game() {
        engine_.sequence().play_from(44);
        driver_.tick();
    }

    // Leaves the game the way a player does: the in-game menu button, then "Main menu" in
    // the dialog it opens. Returns whether both took the tap.
    bool leave_game() {
        return engine_.tap(piece::menupulldownx) && engine_.tap(piece::leavegame_mainmenux);
    }

    // Taps the answer button of a slot (1-4).
    bool tap_slot(int slot) { return engine_.tap(kAnswerButtons[slot]); }

    // Runs ticks until a question is on show (the sequence holds at 47-61) or the game is
    // over; returns false at the tick limit.
    bool run_to_next_question_or_game_over(int limit = 200) {
        return driver_.run_until([this] { return on_question() || engine_.shown() == 136; }, limit);
    }

    bool on_question() const {
        const int shown = engine_.shown();
        return shown >= 47 && shown <= 61 && !engine_.sequence().playing();
    }

    // Lets `seconds` of time pass in whole display ticks.
    void run_seconds(int seconds) { driver_.run_ticks(seconds * kTicksPerSecond); }

    // Plays one whole game from game start, tapping a wrong answer as soon as each
    // question shows (24 questions of 5 seconds each), and returns at game over.
    void play_game_answering_wrong() {
        correct_slot = 1;
        engine_.sequence().play_from(44);
        while (run_to_next_question_or_game_over() && engine_.shown() != 136)
            tap_slot(2);
    }

    // The engine's inside, and the face a host drives.
    Core& engine() { return engine_; }
    Engine& host() { return host_; }
    View& view() { return engine_.view(); }
    HostDriver& driver() { return driver_; }
    MemoryKeyValueStore& store() { return store_; }

    int correct_slot = 1;
    std::array<int, 16> questions_by_type{};
    std::vector<int> asked_types;   // type of every question, in order
    std::vector<int> spread_marks;  // spread entries set when each question was chosen

  private:
    void stand_in_question(int type) {
        PlayState& play = engine_.part<PlayState>();
        QuestionState& question = engine_.part<QuestionState>();
        ++questions_by_type[type];
        asked_types.push_back(type);
        int marked = 0;
        for (int t = 1; t <= 15; ++t)
            marked += play.questionsspread[t];
        spread_marks.push_back(marked);
        // A text of its own, as no question repeats in a game.
        question.questiontext =
            "Question " + std::to_string(asked_types.size()) + " of type " + std::to_string(type);
        for (int slot = 1; slot <= 4; ++slot)
            question.answers[slot] = "A" + std::to_string(slot);
        question.answer = correct_slot;
        question_start(engine_);
    }

    Xoshiro256 random_;
    MemoryKeyValueStore store_;
    Engine host_;
    Core& engine_;
    HostDriver driver_;
};

}  // namespace globequiz::testing
