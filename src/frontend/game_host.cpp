/*
 * Joins one engine to a window's layouts, input, sound, trace and animation. Host time and input
 * come in through advance and the pointer, key and foreground calls. Those that may change what
 * the engine shows end in settle, which brings the router, the review list, the animator and the
 * feedback in line with the engine's current screen and view. The engine reports back through the
 * observer methods at the end, which choose sounds and write the trace. The host then reads scene
 * for what to paint and wait for how long it may sleep.
 */
#include "frontend/game_host.h"
#include "names/answer_slots.h"
#include "names/piece_names.h"

#include <algorithm>

namespace globequiz::frontend {

namespace {

constexpr Millis kMedalAfterGameOver = 700;

}  // namespace

// Members are built in the order the header declares them, so the random source, the calendar, the
// content source and the advertising client exist before the engine is handed them, and are
// destroyed after it. The catalogue can be taken from the assets once; a later host on the same
// assets gets null. The assets are kept by reference and must outlive the host.
GameHost::GameHost(const FrontendAssets& assets, KeyValueStore& store, Config config)
    : assets_(assets),
      config_(std::move(config)),
      trace_(config_.trace, /*flush_each_line=*/true),
      random_(config_.seed),
      content_(assets.folder() / "content"),
      engine_(std::make_unique<Engine>(
          EngineServices{.random = random_,
                         .store = store,
                         .content = &content_,
                         .pictures = &assets.pictures(),
                         .loaded_catalogue = assets.take_catalogue(),
                         .advertising = &advertising_,
                         .exit = this,
                         .settings = config_.settings,
                         .calendar = config_.calendar ? config_.calendar : &system_calendar_,
                         .share = config_.share})),
      layouts_(assets.layouts()),
      router_(*engine_, layouts_),
      animator_(assets) {
    // Set here, when every member is built: the observer methods use router_ and feedback_, which
    // are built after the engine.
    engine_->set_observer(this);
}

GameHost::~GameHost() = default;

const layout::ScreenLayout& GameHost::screen_layout() const {
    return layouts_.screen(engine_->screen());
}

void GameHost::set_shape(int width, int height) {
    const layout::Orientation orientation = layout::orientation_for(width, height);
    if (orientation == layouts_.orientation())
        return;
    // Overwritten in place, because the router was built on this very object and reads it at each
    // lookup. The router keeps control names between calls, not pointers to pieces, so nothing it
    // holds points into the old layouts.
    layouts_ = assets_.layouts().oriented(orientation);
    // A finger held on a control now lies elsewhere: it lifts nothing.
    router_.pointer_cancel_all();
    router_.pointer_left();
}

// Must follow any call that may change the engine's screen or view. The router goes first, so that
// presses, hover and focus of a screen just left are gone before the rest is looked at.
void GameHost::settle() {
    router_.sync();
    // The review lists the game as it ended, from its top, each time it is shown.
    if (engine_->screen() != settled_screen_) {
        // Remembered so that the list is filled once per visit, not at each settle, which would
        // throw the player's scrolling back to the top. A drag begun on the screen before ends
        // here too.
        settled_screen_ = engine_->screen();
        review_pointer_.reset();
        if (settled_screen_ == Screen::review) {
            for (const layout::Piece& p : screen_layout().pieces) {
                if (p.source == layout::Source::review)
                    review_.show(engine_->review(), p.rect);
            }
            trace_.review(game_, review_.entries(), ticks_);
        }
    }
    animator_.observe(screen_layout(), engine_->view(), now_);
    feedback_.observe(engine_->screen(), engine_->view(), now_);
}

bool GameHost::sound_on() const {
    // The switch shows picture 2 while sound is off.
    return !config_.muted && engine_->view().picture(piece::soundx) != 2;
}

void GameHost::set_sound(SoundOutput* sound) {
    config_.sound = sound;
    // An output attached late has not been told whether the game is in the foreground, so it is
    // told at once.
    if (sound)
        sound->silence(!engine_foreground_);
}

// An effect that falls while the game is away, held or switched off is dropped, not kept for
// later.
void GameHost::cue(Effect effect, Millis delay) {
    if (config_.sound && engine_foreground_ && sound_on())
        config_.sound->play(effect, delay);
}

// The router's count rises only when the engine takes a control, so a count equal to the one read
// before the input means that nothing was taken and no tap is heard.
void GameHost::cue_input(std::uint64_t taken_before) {
    if (router_.taken() == taken_before)
        return;
    // An answer is heard as its result, right after.
    if (std::find(kAnswerButtons.begin() + 1, kAnswerButtons.end(), router_.last_taken()) !=
        kAnswerButtons.end())
        return;
    cue(Effect::tap);
}

void GameHost::cue_clock() {
    const Engine::ClockReading clock = engine_->question_clock();
    if (!clock.running || engine_->screen() != Screen::game) {
        // With 0 remembered, the first reading of the next question cannot be smaller, so a clock
        // that starts at, say, 4 seconds gives no tick until it falls to 3.
        clock_seconds_ = 0;
        return;
    }
    // Each of the last five seconds, as it begins, once.
    if (clock.seconds < clock_seconds_ && clock.seconds >= 1 && clock.seconds <= 5)
        cue(Effect::tick);
    // A tick needs a fall since the last reading: 6 to 5 sounds, 5 to 5 does not, and a jump from
    // 5 to 3 sounds once. The fall from 1 to 0 is silent.
    clock_seconds_ = clock.seconds;
}

void GameHost::start(Millis now) {
    now_ = now;
    started_ = true;
    engine_->launch();
    settle();
}

void GameHost::advance(Millis now) {
    if (!started_)
        return;
    // A clock reading older than the last counts as no time: with now_ at 1000, a call with 900
    // gives 0 and leaves now_ at 1000.
    const Millis elapsed = std::max<Millis>(0, now - now_);
    now_ = std::max(now_, now);
    // Comes after now_ has moved on, so the wait is never handed to the engine: after waiting from
    // 1000 to 1500, a call at 1516 passes 16 milliseconds, not 516.
    if (waiting_for_files_)
        return;
    ticks_ += engine_->frame(elapsed);
    review_.advance(now_);
    settle();
    cue_clock();
}

void GameHost::pointer_down(std::int64_t pointer, double x, double y) {
    if (held_)
        return;
    if (engine_->screen() == Screen::review && review_.area().contains(x, y) &&
        !router_.control_at(x, y)) {
        // Only one pointer drags the list, and only if it went down clear of the controls, so that
        // a button lying over the list still works as a button.
        review_pointer_ = pointer;
        review_.press(y, now_);
    }
    const std::uint64_t taken = router_.taken();
    router_.pointer_down(pointer, x, y);
    settle();
    cue_input(taken);
}

void GameHost::pointer_drag(std::int64_t pointer, double /*x*/, double y) {
    // With no drag under way review_pointer_ is empty and equals no pointer, so movement alone
    // does not scroll.
    if (review_pointer_ == pointer)
        review_.drag(y, now_);
}

bool GameHost::scroll_lines(double lines) {
    if (held_ || engine_->screen() != Screen::review)
        return false;
    review_.scroll_by(lines * ReviewList::kLineStep);
    return true;
}

bool GameHost::scroll_pages(int pages) {
    if (held_ || engine_->screen() != Screen::review)
        return false;
    review_.page(pages);
    return true;
}

void GameHost::pointer_up(std::int64_t pointer, double x, double y) {
    if (held_)
        return;
    // A tap on the About credits, away from the controls, shows their next page.
    if (engine_->screen() == Screen::about && !router_.control_at(x, y)) {
        for (const layout::Piece& p : screen_layout().pieces) {
            if (!p.text_file.empty() && p.rect.contains(x, y))
                turn_page(1);
        }
    }
    if (review_pointer_ == pointer) {
        review_pointer_.reset();
        review_.release(now_);
    }
    const std::uint64_t taken = router_.taken();
    // A pointer that was dragging the list went down where no control was, so the router holds no
    // press for it and its release sends no tap.
    router_.pointer_up(pointer, x, y);
    settle();
    cue_input(taken);
}

void GameHost::turn_page(int step) {
    // Going back stops at 0; no upper limit is set here, and the number goes to compose as it is.
    if (engine_->screen() == Screen::about)
        page_ = std::max(0, page_ + step);
}

bool GameHost::key(Key key) {
    if (held_)
        return false;
    const std::uint64_t taken = router_.taken();
    const bool done = router_.key(key);
    settle();
    cue_input(taken);
    return done;
}

void GameHost::lose_foreground() {
    foreground_ = false;
    tell_foreground();
}

void GameHost::regain_foreground() {
    foreground_ = true;
    tell_foreground();
}

void GameHost::hold(bool on) {
    held_ = on;
    // Releases are ignored while held, so a press left standing here would outlast the finger that
    // made it.
    if (on)
        router_.pointer_cancel_all();
    tell_foreground();
}

// Folds two reasons for stopping into one state, and the engine hears only its changes. If the app
// goes away and comes back during a hold, the engine is told nothing more until the hold ends, and
// then once.
void GameHost::tell_foreground() {
    const bool now = foreground_ && !held_;
    if (now == engine_foreground_)
        return;
    engine_foreground_ = now;
    // Nothing is heard from the background: what plays stops with it.
    if (config_.sound)
        config_.sound->silence(!now);
    if (now)
        engine_->regain_foreground();
    else
        engine_->lose_foreground();
    settle();
}

bool GameHost::replace_question() {
    const bool replaced = engine_->replace_question();
    if (replaced)
        settle();
    return replaced;
}

// Builds the picture in layers: the animator fills in the context, compose lays out the screen,
// the review list goes in, and feedback alters the result. Texts are taken out last, so that those
// of every earlier step are covered.
std::vector<DrawItem> GameHost::scene(Millis now) {
    SceneContext context;
    context.answering = engine_->takes(piece::ButtonA);
    context.focus = router_.focus();
    context.question_clock = engine_->question_clock();
    // Leaving the About screen sends its credits back to the first page for the next visit.
    if (engine_->screen() != Screen::about)
        page_ = 0;
    context.page = page_;
    context.label_colours = &assets_.label_colours();
    context.text_files = &assets_.text_files();
    animator_.apply(context, now);
    std::vector<DrawItem> items = compose(screen_layout(), engine_->view(), context);
    if (engine_->screen() == Screen::review) {
        for (const layout::Piece& p : screen_layout().pieces) {
            if (p.source != layout::Source::review || !p.text)
                continue;
            std::vector<DrawItem> list =
                review_.compose(*p.text, assets_.layouts().screen(Screen::game));
            // Under the focus ring, which is painted last.
            const auto at = !items.empty() && items.back().kind == DrawItem::Kind::focus_ring
                                ? items.end() - 1
                                : items.end();
            items.insert(at, list.begin(), list.end());
        }
    }
    feedback_.apply(items, engine_->screen(), {router_.hovered(), router_.pressed()}, now);
    // A held question is not read before its clock runs: its texts wait with it. Nor is
    // one read while the app is away and its clock stopped.
    if (held_ || (!foreground_ && engine_->screen() == Screen::game))
        std::erase_if(items,
                      [](const DrawItem& item) { return item.kind == DrawItem::Kind::text; });
    return items;
}

// Gathers the time until each possible change and keeps the shortest; a source with nothing due is
// left out. With the engine due in 400 and an animation in 120 the answer is 120, or kTickMillis
// if that is less and the question clock is running.
std::optional<Millis> GameHost::wait(Millis now) const {
    std::optional<Millis> due = engine_->next_due();
    const auto sooner = [&](Millis in) { due = due ? std::min(*due, in) : in; };
    if (const auto animation = animator_.next_due(now))
        sooner(*animation);
    if (const auto look = feedback_.next_due(now))
        sooner(*look);
    // The question clock's countdown bar moves on while the clock runs.
    if (engine_->screen() == Screen::game && engine_->question_clock().running)
        sooner(kTickMillis);
    // A flung review list moves on until it comes to rest.
    if (engine_->screen() == Screen::review && review_.flinging())
        sooner(kTickMillis);
    return due;
}

void GameHost::position_shown(int position) {
    trace_.shown(ticks_, position);
}

void GameHost::overlay_shown(Overlay overlay) {
    trace_.overlay(ticks_, overlay);
}

void GameHost::question_shown(const QuestionEvent& q) {
    question_type_ = q.type;
    correct_slot_ = q.correct;
    ++questions_;
    // The focus would otherwise stay on a control chosen for the question before, since the
    // router's sync drops it only when the screen or overlay changes.
    router_.drop_focus();
    feedback_.question_started();
    // Question number 1 marks a new game. The count goes up before the trace line is written, so
    // that the line carries the new game's number.
    if (q.number == 1)
        ++game_;
    trace_.question(game_, q, ticks_);
}

void GameHost::assessed(const AssessmentEvent& a) {
    feedback_.pause_started(now_);
    switch (a.result) {
        case Assessment::correct:
            cue(Effect::right);
            break;
        case Assessment::wrong:
            cue(Effect::wrong);
            break;
        case Assessment::question_timeout:
        case Assessment::game_timeout:
            cue(Effect::time_out);
            break;
    }
    trace_.assessed(game_, a, ticks_);
}

void GameHost::game_over(const GameOverEvent& g) {
    cue(Effect::game_over);
    // The medal's fanfare follows the game-over notes rather than sounding over them.
    if (g.medals_won > 0)
        cue(Effect::medal, kMedalAfterGameOver);
    trace_.game_over(game_, g, ticks_);
}

}  // namespace globequiz::frontend
