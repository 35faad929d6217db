#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "engine/engine_internals.h"
#include "engine/host_driver.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "play/play_state.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "shell/positions.h"
#include "shell/random.h"
#include "shell/shell_state.h"
#include "support/state_parts_access.h"

namespace globequiz::testing {

// An engine that has loaded the shipped content and holds at the splash position, with the
// real generators. ask(type) builds one question of that type as question select would.
// What a check of a question reads: the tables and the question on show.
struct QuestionView {
    const Catalogue& tables;
    const QuestionState& question;
};

class LoadedGame : public StatePartsAccess<LoadedGame> {
  public:
    explicit LoadedGame(std::uint64_t seed = 1)
        : random_(seed),
          content_(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content", "assets/content"),
          host_(make_services()),
          engine_(internals(host_)),
          driver_(host_) {
        driver_.launch();
        driver_.run_ticks(6);
    }

    // Empty when start-up went through; otherwise the loader's message.
    std::string startup_error() const { return engine_.startup_error().value_or(""); }

    // Each question is asked as the first of a game, so the draws of the asked lists show
    // alone, untouched by the game's rule against repeats; ask_in_game keeps to that rule.
    void ask(int type) {
        forget_game_questions(engine_.part<QuestionState>());
        ask_in_game(type);
    }

    // Asks a question as the next of the game under way.
    void ask_in_game(int type) {
        PlayState& play = engine_.part<PlayState>();
        QuestionState& question = engine_.part<QuestionState>();
        question.questiontype = type;
        question.questiontypex = play.qutypeconvert[type];
        play.answergiven = 0;
        engine_.sequence().play_from(pos::question(type));
    }

    Core& engine() { return engine_; }
    Engine& host() { return host_; }
    QuestionView question_view() { return {engine_.catalogue(), engine_.part<QuestionState>()}; }
    const View& view() const { return engine_.view(); }

  private:
    EngineServices make_services() {
        EngineServices services{random_, store_};
        services.content = &content_;
        return services;
    }

    Xoshiro256 random_;
    MemoryKeyValueStore store_;
    DirectoryContentSource content_;
    Engine host_;
    Core& engine_;
    HostDriver driver_;
};

}  // namespace globequiz::testing
