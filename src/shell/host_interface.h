#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "names/overlays.h"
#include "names/piece_names.h"
#include "names/screens.h"

namespace globequiz {

// The services a host lends, known here by name only: a host includes the ones it builds.
class AdvertisingClient;
struct Catalogue;
class ApplicationExit;
class Calendar;
class ContentSource;
class KeyValueStore;
class PictureFiles;
class ShareTarget;
class UniformSource;

// Time as the host reports it: milliseconds since launch. The engine never reads a clock.
using Millis = std::int64_t;

// What a host needs to know of the engine besides the view: the services it lends, the
// screens it draws and the events a watching tool hears.

// Display ticks per second of the screen sequence. The answer pause lasts 76 ticks and
// the splash animation 165, about three and under seven seconds at this rate.
inline constexpr int kTicksPerSecond = 25;
inline constexpr Millis kTickMillis = 1000 / kTicksPerSecond;
// Display ticks from an assessment to the next question at the least (the answer pause):
// what a host may spend on the change from one question to the next.
inline constexpr int kAnswerPauseTicks = 76;

// The two advertising identifiers, the game's only settings.
struct GameSettings {
    std::string ad_application_id;
    std::string ad_interstitial_id;
};

// What the host lends the engine. Everything outside the engine comes in through here.
// The optional services may be null: without content the loading stages fill no tables
// (tests that build their own tables), without an advertising client nothing is requested,
// without an exit the close-app button does nothing.
struct EngineServices {
    UniformSource& random;
    KeyValueStore& store;
    ContentSource* content = nullptr;
    // The pictures the host shows; when given, the loader refuses content tables whose rows
    // do not match the pictures drawn for them.
    const PictureFiles* pictures = nullptr;
    // The tables a host has already loaded from `content` with the same `pictures` (to learn
    // the characters its fonts must draw): the loading stages take them over rather than
    // read and check the files a second time. Null to load them from `content`.
    std::shared_ptr<Catalogue> loaded_catalogue = nullptr;
    AdvertisingClient* advertising = nullptr;
    ApplicationExit* exit = nullptr;
    GameSettings settings = {};
    // Today's local date, for the daily challenge; without it the main menu offers none.
    const Calendar* calendar = nullptr;
    // Takes the text of the game-over screen's "Share"; without it there is no such button.
    ShareTarget* share = nullptr;
};

struct EngineOptions {
    // Off only in tests that put their own scripts at the question positions.
    bool question_generators = true;
};

// The screen a position of the sequence belongs to.
Screen screen_at(int position);

// How a question was assessed.
enum class Assessment { correct, wrong, question_timeout, game_timeout };
// Its name in traces ("question_timeout").
std::string_view assessment_name(Assessment result);

// The numbered picture a question shows: its picture set and the picture's number in it.
struct QuestionPicture {
    std::string_view set;  // "FlagsloadMov", "LandmarksloadMov", "Shapes" or "emblemsx"
    int index;             // from 1
};

// One question of the game just ended, as the review lists it: the texts are the game's
// own, the same on every host.
struct ReviewEntry {
    enum class Mark { right, wrong, timed_out };
    Mark mark = Mark::right;
    // The numbered picture the question showed, as a thumbnail; an empty set for none.
    std::string picture_set;
    int picture = 0;
    std::string question;  // its number and text
    std::string answer;    // the player's answer and whether it was right, or that none came
    std::string right;     // the right answer; empty when the player gave it
    std::string points;    // what the answer scored
};

// What watching tools hear. The texts are views into the engine and live only for the call.
struct QuestionEvent {
    int number;    // within the game, from 1
    int type;      // 1-15
    int category;  // 0-10
    std::string_view text;
    std::array<std::string_view, 4> answers;  // buttons A-D
    int correct;                              // slot 1-4
    // The numbered picture shown with the question; none for the questions without one (the
    // map of the coordinate questions and the Olympic picture are no numbered pictures).
    std::optional<QuestionPicture> picture;
    bool expert = false;  // expert questions: the wrong answers were drawn near the right one
};

struct AssessmentEvent {
    int number;
    Assessment result;
    int tapped;  // slot 0-4, 0 for none
    int points;
    int totalscore;
    int gameclock;  // seconds left on the game clock, below 0 after a late penalty
    std::string_view display;
};

struct GameOverEvent {
    int totalscore;
    int correct;
    std::string_view title;
    std::array<std::string_view, piece::numbered::line.size()> lines;  // the summary, line1 on
    bool expert;                                                       // expert questions were on
    // Medal levels this game raised, over all chains (0 when it won none).
    int medals_won = 0;
};

// Hooks for tools that watch a game (the headless player's trace). Called from inside the
// engine's scripts; an observer must not drive the engine from them.
class EngineObserver {
  public:
    virtual ~EngineObserver() = default;
    // A display tick ended showing another position than the tick before (or launch).
    virtual void position_shown(int /*position*/) {}
    // A dialog opened over the screen, or closed (Overlay::none).
    virtual void overlay_shown(Overlay /*overlay*/) {}
    // A generator has shown its question and started the question clock.
    virtual void question_shown(const QuestionEvent&) {}
    // The assessment has scored the answer or time-out.
    virtual void assessed(const AssessmentEvent&) {}
    // The game-over summary is on show.
    virtual void game_over(const GameOverEvent&) {}
};

}  // namespace globequiz
