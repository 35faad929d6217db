#include "session.h"

#include <cmath>
#include <set>
#include <utility>

#include "names/answer_slots.h"
#include "names/piece_names.h"
#include "questions/question_start.h"
#include "questions/question_state.h"

namespace globequiz::sim {

namespace {

constexpr int kBootTickLimit = 50;
constexpr int kSplashTickLimit = 400;
// Far beyond any real game (an idle player's game takes about 3,400 ticks).
constexpr std::int64_t kGameTickLimit = 2'000'000;
// Ticks over which the background moments of a game are spread.
constexpr double kBackgroundSpread = 4000.0;

}  // namespace

// Passes every write through to the real store and traces it.
class Session::TracingStore final : public KeyValueStore {
  public:
    TracingStore(KeyValueStore& inner, Session& session) : inner_(inner), session_(session) {}
    std::optional<std::string> fetch(std::string_view key) override { return inner_.fetch(key); }
    void store(std::string_view key, std::string_view bytes) override {
        inner_.store(key, bytes);
        session_.trace_.stored(key, bytes);
    }

  private:
    KeyValueStore& inner_;
    Session& session_;
};

Session::Session(SessionConfig config, KeyValueStore& store, ContentSource& content,
                 AdvertisingClient* advertising, const PictureFiles* pictures)
    : config_(std::move(config)),
      trace_(config_.trace),
      store_(std::make_unique<TracingStore>(store, *this)),
      random_(config_.seed),
      // The player draws from its own source so that its choices never shift the game's.
      player_random_(config_.seed ^ 0x5DEECE66DULL) {
    EngineServices services{random_, *store_};
    services.content = &content;
    services.pictures = pictures;
    services.advertising = advertising;
    services.settings = config_.settings;
    if (config_.daily)
        fixed_calendar_.emplace(*config_.daily);
    services.calendar =
        fixed_calendar_ ? static_cast<const Calendar*>(&*fixed_calendar_) : &system_calendar_;
    services.share = &clipboard_;
    engine_ = std::make_unique<Engine>(services);
    engine_->set_observer(this);
    driver_ = std::make_unique<HostDriver>(*engine_);
}

void Session::position_shown(int position) {
    trace_.shown(driver_->ticks(), position);
}

void Session::overlay_shown(Overlay overlay) {
    trace_.overlay(driver_->ticks(), overlay);
}

Session::~Session() = default;

void Session::fail(std::string message) {
    if (result_.error.empty())
        result_.error = std::move(message);
}

int Session::choose_slot(int correct) {
    const int wrong = correct == 4 ? 1 : correct + 1;
    switch (config_.player) {
        case PlayerKind::perfect:
            return correct;
        case PlayerKind::wrong:
            return wrong;
        case PlayerKind::idle:
            return 0;
        case PlayerKind::random:
            return randRange(player_random_, 1, 4);
        case PlayerKind::accuracy: {
            if (player_random_.next_unit() < config_.accuracy)
                return correct;
            const int offset = randRange(player_random_, 1, 3);
            return (correct - 1 + offset) % 4 + 1;
        }
    }
    return 0;
}

void Session::question_shown(const QuestionEvent& q) {
    const View& v = engine_->view();
    ++questions_in_game_;
    question_at_ = driver_->ticks();
    away_in_question_ = 0;
    trace_.question(game_, q, driver_->ticks());
    const std::string where = "game " + std::to_string(game_) + ", question " +
                              std::to_string(q.number) + " (type " + std::to_string(q.type) + ")";
    if (q.correct < 1 || q.correct > 4)
        fail(where + ": the correct slot is " + std::to_string(q.correct));
    if (q.text.empty())
        fail(where + ": the question text is empty");
    std::set<std::string_view> distinct;
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string_view answer = q.answers[static_cast<std::size_t>(slot - 1)];
        if (answer.empty())
            fail(where + ": answer " + std::to_string(slot) + " is empty");
        if (v.text(kAnswerTexts[slot]) != answer)
            fail(where + ": button text differs from its answer");
        distinct.insert(answer);
    }
    if (distinct.size() != 4)
        fail(where + ": two buttons show the same answer: " + std::string(q.text));
    // No question comes up twice in one game: the same text beside the same picture.
    std::string asked(q.text);
    if (q.picture)
        asked += " [" + std::string(q.picture->set) + " " + std::to_string(q.picture->index) + "]";
    // A player answering in a fraction of a second asks more questions than the small
    // tables hold texts (five permanent Security Council members); past the questions the
    // engine keeps distinct, one may come again rather than cost every redraw.
    if (!asked_in_game_.insert(asked).second && asked_in_game_.size() < kQuestionsKeptDistinct)
        fail(where + ": asked before in this game: " + asked);
    if (config_.daily && game_ == 1) {
        std::string line = std::to_string(q.number) + ". " + std::string(q.text);
        if (q.picture)
            line +=
                " [" + std::string(q.picture->set) + " " + std::to_string(q.picture->index) + "]";
        for (const std::string_view answer : q.answers)
            line += " | " + std::string(answer);
        result_.daily_questions.push_back(std::move(line));
    }
    tap_slot_ = choose_slot(q.correct);
    // The player sees the question once its frame is drawn, so its tap comes with a later
    // frame at the soonest: a tap in the frame that showed the question would take no time
    // at all, and a game of such taps would never spend its clock.
    const auto wait = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::llround(config_.answer_after * kTicksPerSecond)));
    tap_due_ = tap_slot_ == 0 ? -1 : driver_->ticks() + wait;
}

void Session::assessed(const AssessmentEvent& a) {
    tap_due_ = -1;
    measured_.points += a.points;
    measured_.wrong += a.result == Assessment::wrong ? 1 : 0;
    measured_.gameclock = a.gameclock;
    if (question_at_ >= 0)
        measured_.question_ticks += driver_->ticks() - question_at_ - away_in_question_;
    question_at_ = -1;
    trace_.assessed(game_, a, driver_->ticks());
}

void Session::game_over(const GameOverEvent& g) {
    trace_.game_over(game_, g, driver_->ticks());
    GameSummary summary = measured_;
    summary.totalscore = g.totalscore;
    summary.correct = g.correct;
    summary.questions = questions_in_game_;
    summary.title = std::string(g.title);
    summary.foreground_ticks = driver_->ticks() - game_started_ - away_in_game_;
    result_.games.push_back(std::move(summary));
    game_over_ = true;
}

bool Session::boot_to_main_menu() {
    driver_->launch();
    const bool held = driver_->run_until(
        [this] { return engine_->error() || engine_->screen() == Screen::splash; }, kBootTickLimit);
    if (engine_->error()) {
        fail(*engine_->error());
        return false;
    }
    if (!held || !engine_->touch_down(piece::doit)) {
        fail("the splash screen did not offer \"Press to start\"");
        return false;
    }
    if (!driver_->run_until([this] { return engine_->screen() == Screen::main_menu; },
                            kSplashTickLimit)) {
        fail("the splash animation did not reach the main menu");
        return false;
    }
    // Expert questions outlast a launch in the store: a kept store may already have them on,
    // and the switch is then touched to match the run's own choice.
    const bool expert_kept =
        engine_->view().text(piece::expertx_Buttontext_AnswerText) == expert_questions_line(true);
    if (!config_.off.empty() || config_.expert != expert_kept) {
        engine_->tap(piece::settingsx);
        for (int group : config_.off)
            engine_->tap(piece::numbered::togglex[static_cast<std::size_t>(group - 1)]);
        if (engine_->view().text(piece::expertx_Buttontext_AnswerText) !=
            expert_questions_line(config_.expert))
            engine_->tap(piece::expertx);
        engine_->tap(role::categories::back);
        if (engine_->screen() != Screen::main_menu) {
            fail("the categories screen did not return to the main menu");
            return false;
        }
    }
    return true;
}

void Session::maybe_background() {
    if (config_.background <= 0 || engine_->screen() != Screen::game)
        return;
    if (player_random_.next_unit() >= config_.background / kBackgroundSpread)
        return;
    // The player thinks only while the game is on screen: time away is not time spent on
    // the question under way (a question shown on the return has its own wait).
    const bool waiting = tap_due_ >= 0;
    engine_->lose_foreground();
    const int away = randRange(player_random_, 1, 50);
    driver_->run_ticks(away);
    if (waiting && tap_due_ >= 0)
        tap_due_ += away;
    away_in_game_ += away;
    if (question_at_ >= 0)
        away_in_question_ += away;
    engine_->regain_foreground();
}

bool Session::play_one_game(int game) {
    game_ = game;
    game_over_ = false;
    questions_in_game_ = 0;
    asked_in_game_.clear();
    measured_ = {};
    game_started_ = driver_->ticks();
    away_in_game_ = 0;
    question_at_ = -1;
    tap_due_ = -1;
    const bool daily = config_.daily && game == 1;
    if (daily && !engine_->tap(piece::dailyx)) {
        fail("the main menu did not take \"Daily challenge\": the date's game was played");
        return false;
    }
    if (!daily && !engine_->tap(piece::startgamex)) {
        fail("the main menu did not take \"New game\"");
        return false;
    }
    const std::int64_t start = driver_->ticks();
    while (!game_over_) {
        if (engine_->error())
            fail(*engine_->error());
        if (!result_.error.empty())
            return false;
        if (driver_->ticks() - start > kGameTickLimit) {
            fail("game " + std::to_string(game) + " did not end");
            return false;
        }
        driver_->tick();
        if (tap_due_ >= 0 && driver_->ticks() >= tap_due_) {
            const int slot = tap_slot_;
            tap_due_ = -1;
            engine_->tap(kAnswerButtons[slot]);
        }
        maybe_background();
    }
    if (daily) {
        if (!engine_->tap(piece::sharex)) {
            fail("the daily game's game-over screen did not offer \"Share\"");
            return false;
        }
        result_.shared = clipboard_.last();
    }
    if (config_.review && !review_game(game))
        return false;
    if (!engine_->tap(role::game_over::back) || engine_->screen() != Screen::main_menu) {
        fail("the game-over screen did not return to the main menu");
        return false;
    }
    return true;
}

bool Session::review_game(int game) {
    if (!engine_->tap(piece::review) || engine_->screen() != Screen::review) {
        fail("game over did not take \"Review\"");
        return false;
    }
    const std::vector<ReviewEntry> entries = engine_->review();
    trace_.review(game, entries, driver_->ticks());
    if (static_cast<int>(entries.size()) != questions_in_game_) {
        fail("the review of game " + std::to_string(game) + " lists " +
             std::to_string(entries.size()) + " questions, the game asked " +
             std::to_string(questions_in_game_));
        return false;
    }
    if (!engine_->tap(role::review::back) || engine_->screen() != Screen::game_over) {
        fail("the review did not return to game over");
        return false;
    }
    return true;
}

bool Session::start() {
    if (!started_)
        started_ = boot_to_main_menu();
    return *started_;
}

SessionResult Session::run() {
    if (start()) {
        for (int game = 1; game <= config_.games; ++game) {
            if (!play_one_game(game))
                break;
        }
    }
    result_.ticks = driver_->ticks();
    return result_;
}

}  // namespace globequiz::sim
