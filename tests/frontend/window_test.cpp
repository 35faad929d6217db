// The game window end to end: SDL's dummy video driver and the software renderer, real SDL
// input events pushed into the event queue and taken by the window as the desktop loop
// takes them, the engine on virtual time.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "frontend/frontend_assets.h"
#include "frontend/game_host.h"
#include "frontend/sdl_app.h"
#include "frontend/sdl_canvas.h"
#include "frontend/sdl_sound.h"
#include "names/answer_slots.h"
#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "platform/png_image.h"
#include "platform/temporary_folder.h"
#include "shell/host_interface.h"
#include "shell/positions.h"
#include "shell/random.h"
#include "support/linked_assets.h"
#include "support/shipped_assets.h"

namespace globequiz::frontend {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 4> kButtons{piece::ButtonA, piece::ButtonB, piece::ButtonC,
                                                   piece::ButtonD};

// SDL, its font and picture libraries and the game's assets, once for all the tests here.
class SdlEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0);
    }
    void TearDown() override {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
};
const auto* const kSdl = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

using globequiz::testing::shipped_assets;

// The window with its engine, driven as a player would drive it.
class Window {
  public:
    explicit Window(std::uint64_t seed = 7, const FrontendAssets& assets = shipped_assets(),
                    SoundOutput* sound = nullptr, bool muted = false, long decode_budget = 0)
        : host_(assets, store_, GameHost::Config{seed, {}, &trace_, sound, muted}) {
        SdlApp::Options options;
        options.decode_budget = decode_budget;
        options.renderer = RendererChoice::software;
        options.width = 480;
        options.height = 800;
        options.clock = [this] { return now_; };
        options.log = &log_;
        std::string error;
        app_ = SdlApp::open(host_, assets, options, error);
        EXPECT_TRUE(app_) << error;
        host_.start(now_);
        run(40);
    }

    // Lets `ms` of virtual time pass a display tick at a time, handing on queued events as
    // the desktop loop does.
    void run(Millis ms) {
        for (Millis gone = 0; gone < ms && app_->running(); gone += kTickMillis) {
            now_ += kTickMillis;
            pump();
        }
    }
    // Lets `ms` pass with the loop asleep in its event wait: the next event or step finds
    // that much more time gone.
    void sleep(Millis ms) { now_ += ms; }
    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            app_->handle(event);
        app_->step();
    }
    bool run_until(const std::function<bool()>& done, Millis limit = 60'000) {
        for (Millis gone = 0; gone < limit && !done() && app_->running(); gone += kTickMillis)
            run(kTickMillis);
        return done();
    }
    bool reach(Screen screen) {
        return run_until([&] { return engine().screen() == screen; });
    }
    // From launch through the splash and the main menu to the first question's buttons.
    bool reach_first_question() {
        if (!reach(Screen::splash))
            return false;
        finger(piece::doit, false, false);
        if (!reach(Screen::main_menu))
            return false;
        click(piece::startgamex);
        return run_until([&] { return engine().takes(piece::ButtonA); });
    }

    // A control of the screen on show, placed as the window draws it now.
    const layout::Piece& control(std::string_view name) {
        const layout::Piece* p = host_.layouts().piece(engine().screen(), name);
        EXPECT_TRUE(p) << name << " on " << screen_name(engine().screen());
        static const layout::Piece none{};
        return p ? *p : none;
    }
    // Window coordinates of a control's centre, through the window's letterbox (a 480 x 800
    // window has one unit a pixel).
    SDL_Point centre(std::string_view name) {
        const Letterbox::PixelRect r = app_->letterbox().to_pixels(control(name).rect);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void resize(int width, int height) {
        SDL_SetWindowSize(app_->window(), width, height);
        window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
        run(40);
    }

    void click(std::string_view name) {
        const SDL_Point at = centre(name);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(app_->window());
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = at.x;
            e.button.y = at.y;
            SDL_PushEvent(&e);
        }
        pump();
    }
    // A finger tap; with `echo`, the mouse events a system makes up from a touch follow it.
    void finger(std::string_view name, bool echo = false, bool up = true) {
        const SDL_Point at = centre(name);
        std::vector<Uint32> types{SDL_FINGERDOWN};
        if (up)
            types.push_back(SDL_FINGERUP);
        for (Uint32 type : types) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 0;
            e.tfinger.x =
                static_cast<float>(at.x) / static_cast<float>(app_->letterbox().output_width());
            e.tfinger.y =
                static_cast<float>(at.y) / static_cast<float>(app_->letterbox().output_height());
            e.tfinger.pressure = 1;
            SDL_PushEvent(&e);
            if (echo) {
                SDL_Event m{};
                m.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                m.button.which = SDL_TOUCH_MOUSEID;
                m.button.button = SDL_BUTTON_LEFT;
                m.button.x = at.x;
                m.button.y = at.y;
                SDL_PushEvent(&m);
            }
        }
        pump();
    }
    void key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(app_->window());
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        pump();
    }
    void window_event(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(app_->window());
        e.window.event = what;
        SDL_PushEvent(&e);
        pump();
    }

    // The window's last frame.
    RgbaImage frame() {
        RgbaImage image;
        SDL_GetRendererOutputSize(app_->renderer(), &image.width, &image.height);
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        SDL_RenderReadPixels(app_->renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(),
                             image.width * 4);
        return image;
    }

    std::vector<json> trace(std::string_view event) const {
        std::vector<json> out;
        std::istringstream lines(trace_.str());
        for (std::string line; std::getline(lines, line);) {
            json j = json::parse(line);
            if (j["e"] == event)
                out.push_back(std::move(j));
        }
        return out;
    }

    Engine& engine() { return host_.engine(); }
    GameHost& host() { return host_; }
    SdlApp& app() { return *app_; }

    // What the window told (a damaged picture left out).
    std::string log() const { return log_.str(); }

  private:
    MemoryKeyValueStore store_;
    std::ostringstream trace_;
    std::ostringstream log_;
    GameHost host_;
    std::unique_ptr<SdlApp> app_;
    Millis now_ = 0;
};

// How many different colours a frame holds, counted up to a cap.
int colours(const RgbaImage& image, int cap = 200) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.rgba.size() && static_cast<int>(seen.size()) < cap;
         i += 4 * 7)
        seen.insert((image.rgba[i] << 16) | (image.rgba[i + 1] << 8) | image.rgba[i + 2]);
    return static_cast<int>(seen.size());
}

// Mean difference per channel between a region of the frame and a picture drawn into it.
double difference(const RgbaImage& frame, const layout::Rect& rect, const RgbaImage& picture) {
    double sum = 0;
    int n = 0;
    for (int y = 4; y < static_cast<int>(rect.height) - 4; y += 3) {
        for (int x = 4; x < static_cast<int>(rect.width) - 4; x += 3) {
            const auto f = frame.at(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
            const auto p = picture.at(static_cast<int>(x * picture.width / rect.width),
                                      static_cast<int>(y * picture.height / rect.height));
            if (p.a < 250)
                continue;  // edges of outlines blend with the background
            sum += std::abs(f.r - p.r) + std::abs(f.g - p.g) + std::abs(f.b - p.b);
            n += 3;
        }
    }
    return n == 0 ? 255 : sum / n;
}

RgbaImage picture(std::string_view set, int index) {
    const auto file = shipped_assets().file({std::string(set)}, index, 1);
    EXPECT_TRUE(file);
    std::string error;
    auto image = read_png(*file, &error);
    EXPECT_TRUE(image) << error;
    return image ? *image : RgbaImage{};
}

// The question's picture on screen is the one asked, not another of its set.
void expect_question_picture(Window& w) {
    const int type = w.host().question_type();
    std::string piece;
    if (type == 1 || type == 2)
        piece = piece::FlagsloadMov;
    else if (type == 8)
        piece = piece::Shapes;
    else
        return;
    const layout::Piece* p = shipped_assets().layouts().piece(Screen::game, piece);
    ASSERT_TRUE(p);
    const int shown = w.engine().view().picture(piece);
    const RgbaImage frame = w.frame();
    const double asked = difference(frame, p->rect, picture(piece, shown));
    const int other_index = shown == 1 ? 2 : shown - 1;
    const double other = difference(frame, p->rect, picture(piece, other_index));
    EXPECT_LT(asked, 20) << piece << " picture " << shown;
    EXPECT_LT(asked * 2, other) << piece << " picture " << shown << " against " << other_index;
}

// The four answers are drawn, whole, inside their buttons.
void expect_answers_in_buttons(Window& w, const json& question) {
    int found = 0;
    for (const PaintedText& t : w.app().canvas().painted_texts()) {
        for (int slot = 0; slot < 4; ++slot) {
            if (t.piece != kAnswerTexts[static_cast<std::size_t>(slot + 1)])
                continue;
            ++found;
            EXPECT_EQ(t.text, question["answers"][static_cast<std::size_t>(slot)]);
            EXPECT_TRUE(t.fitted.fits) << t.text;
            const layout::Rect button =
                shipped_assets()
                    .layouts()
                    .piece(Screen::game, kButtons[static_cast<std::size_t>(slot)])
                    ->rect;
            EXPECT_GE(t.ink.x, button.x) << t.text;
            EXPECT_LE(t.ink.x + t.ink.w, button.x + button.width) << t.text;
            EXPECT_GE(t.ink.y, button.y) << t.text;
            EXPECT_LE(t.ink.y + t.ink.h, button.y + button.height) << t.text;
        }
    }
    EXPECT_EQ(found, 4);
}

TEST(Window, PlaysFromTheSplashThroughAWholeGameToClosingTheApp) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    EXPECT_GT(colours(w.frame()), 50);

    // The start control answers the finger touching down, before it lifts.
    w.finger(piece::doit, false, /*up=*/false);
    EXPECT_EQ(w.engine().screen(), Screen::splash_animation);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    EXPECT_GT(colours(w.frame()), 50);

    w.click(piece::settingsx);
    ASSERT_TRUE(w.reach(Screen::categories));
    w.click(piece::togglex1);
    w.run(80);
    EXPECT_EQ(w.engine().view().picture(piece::togglex1), 2);
    w.finger(piece::togglex1, /*echo=*/true);  // one touch, though it also came as mouse events
    w.run(80);
    EXPECT_EQ(w.engine().view().picture(piece::togglex1), 1);
    w.key(SDLK_ESCAPE);  // back to the main menu
    ASSERT_TRUE(w.reach(Screen::main_menu));

    // The keyboard: Tab shows the focus on the first control, Enter presses it.
    w.key(SDLK_TAB);
    EXPECT_EQ(w.host().input().focus(), piece::startgamex);
    w.key(SDLK_RETURN);
    ASSERT_TRUE(w.reach(Screen::game));

    // A whole game, answered by mouse, finger and keys in turn; wrong answers shorten it.
    int answered = 0;
    std::vector<int> tapped;
    while (w.engine().screen() == Screen::game) {
        const std::size_t asked = w.trace("question").size();
        if (!w.run_until([&] {
                return w.engine().screen() != Screen::game ||
                       (w.trace("question").size() > tapped.size() &&
                        w.engine().takes(piece::ButtonA));
            }))
            break;
        if (w.engine().screen() != Screen::game)
            break;
        w.run(1200);  // past the first second, so the game clock ticks
        const json question = w.trace("question").back();
        ASSERT_EQ(w.trace("question").size(), std::max(asked, tapped.size() + 1));
        expect_question_picture(w);
        expect_answers_in_buttons(w, question);
        EXPECT_GT(colours(w.frame()), 50);
        const int correct = question["correct"];
        const int slot = answered % 3 == 0 ? correct : correct % 4 + 1;
        const std::string_view button = kButtons[static_cast<std::size_t>(slot - 1)];
        switch (answered % 3) {
            case 0:
                w.click(button);
                break;
            case 1:
                w.finger(button, /*echo=*/true);
                break;
            default:
                w.key(static_cast<SDL_Keycode>(SDLK_1 + slot - 1));
                break;
        }
        tapped.push_back(slot);
        ++answered;
        w.run(200);
        ASSERT_FALSE(w.engine().takes(piece::ButtonA)) << "the answer was not taken";
        ASSERT_LT(answered, 200);
    }
    ASSERT_TRUE(w.reach(Screen::game_over));
    const std::vector<json> assessed = w.trace("assess");
    ASSERT_EQ(assessed.size(), tapped.size());
    for (std::size_t i = 0; i < tapped.size(); ++i) {
        EXPECT_EQ(assessed[i]["tapped"], tapped[i]) << "answer " << i + 1;
        const int correct = w.trace("question")[i]["correct"];
        EXPECT_EQ(assessed[i]["result"], tapped[i] == correct ? "correct" : "wrong");
    }
    ASSERT_EQ(w.trace("gameover").size(), 1u);
    w.run(80);
    EXPECT_GT(colours(w.frame()), 50);

    w.click(piece::ach);
    ASSERT_TRUE(w.reach(Screen::achievements));
    EXPECT_GT(colours(w.frame()), 50);
    w.finger(piece::medalsx1);
    ASSERT_TRUE(w.reach(Screen::medal_detail));
    w.run(80);
    EXPECT_FALSE(w.engine().view().text(piece::QuestionXX_questiontexx).empty());
    EXPECT_GT(colours(w.frame()), 50);
    w.click(piece::gotomenu);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    w.click(piece::quitgamex);
    ASSERT_TRUE(w.reach(Screen::close_app));
    w.click(piece::quitgamexxx);
    w.run(80);
    EXPECT_TRUE(w.host().quit_requested());
    EXPECT_FALSE(w.app().running());
}

// SDL's disk audio driver writes what the device plays to a file, at the pace a sound card
// would take it: the test's ears.
class DiskAudio {
  public:
    DiskAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        std::string error;
        auto effects = SdlSound::load(GLOBEQUIZ_ASSETS_DIR, error);
        EXPECT_TRUE(effects) << error;
        if (effects)
            right_ = effects->samples[static_cast<std::size_t>(Effect::right)];
        if (effects)
            sound_ = SdlSound::open(std::move(*effects), error);
        EXPECT_TRUE(sound_) << error;
    }
    ~DiskAudio() {
        sound_.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    SoundOutput* output() { return sound_.get(); }

    // The samples written so far, from sample `from` on.
    std::vector<std::int16_t> heard(std::size_t from = 0) const {
        std::ifstream in(file_, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        if (from >= samples.size())
            return {};
        return {samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end()};
    }
    // Whether the right-answer effect's samples, as its file holds them, were played.
    bool right_answer_heard() const {
        const std::vector<std::int16_t> all = heard();
        const auto part = right_.begin() + 200;  // past its first, quiet samples
        return std::search(all.begin(), all.end(), part, part + 2000) != all.end();
    }
    // Waits in real time (the device plays in real time) until `done`, at most 3 seconds.
    static bool wait_for(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }
    static void wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  private:
    TemporaryFolder folder_{"globequiz-audio"};
    std::string file_ = (folder_.path() / "played.raw").string();
    std::vector<std::int16_t> right_;
    std::unique_ptr<SdlSound> sound_;
};

// Answers the question on show rightly by mouse.
void answer_rightly(Window& w) {
    const int correct = w.trace("question").back()["correct"];
    w.click(kButtons[static_cast<std::size_t>(correct - 1)]);
}

TEST(Window, PlaysTheRightAnswersSoundAndIsSilentInTheBackground) {
    DiskAudio audio;
    ASSERT_TRUE(audio.output());
    Window w(7, shipped_assets(), audio.output());
    ASSERT_TRUE(w.reach_first_question());
    w.run(1200);
    DiskAudio::wait(150);
    EXPECT_FALSE(audio.right_answer_heard()) << "before any answer";
    answer_rightly(w);
    ASSERT_EQ(w.trace("assess").back()["result"], "correct");
    EXPECT_TRUE(DiskAudio::wait_for([&] { return audio.right_answer_heard(); }));

    // In the background the device plays on, in silence.
    ASSERT_TRUE(w.run_until([&] { return w.engine().takes(piece::ButtonA); }));
    w.window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    DiskAudio::wait(100);  // what the device had taken before
    const std::size_t from = audio.heard().size();
    w.run(3000);  // the question clock would tick its last seconds, if it ran
    DiskAudio::wait(300);
    const std::vector<std::int16_t> background = audio.heard(from);
    EXPECT_GT(background.size(), 2000u) << "the device went on playing";
    EXPECT_TRUE(
        std::all_of(background.begin(), background.end(), [](std::int16_t v) { return v == 0; }));
    w.window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(w.engine().question_clock().running);
}

TEST(Window, MutedOrWithTheSoundSwitchOffNothingIsHeard) {
    for (const bool muted : {true, false}) {
        DiskAudio audio;
        ASSERT_TRUE(audio.output());
        Window w(7, shipped_assets(), audio.output(), muted);
        ASSERT_TRUE(w.reach(Screen::splash));
        w.finger(piece::doit, false, false);
        ASSERT_TRUE(w.reach(Screen::main_menu));
        std::size_t from = 0;
        if (!muted) {
            // Heard until now: the tap that started the game.
            EXPECT_TRUE(w.host().sound_on());
            w.click(piece::soundx);
            EXPECT_EQ(w.engine().view().picture(piece::soundx), 2);
            DiskAudio::wait(100);
            from = audio.heard().size();
        }
        EXPECT_FALSE(w.host().sound_on());
        w.click(piece::startgamex);
        ASSERT_TRUE(w.run_until([&] { return w.engine().takes(piece::ButtonA); }));
        w.run(1200);
        answer_rightly(w);
        ASSERT_EQ(w.trace("assess").back()["result"], "correct");
        DiskAudio::wait(600);
        const std::vector<std::int16_t> all = audio.heard(from);
        EXPECT_GT(all.size(), 2000u) << (muted ? "muted" : "switch off");
        EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](std::int16_t v) { return v == 0; }))
            << (muted ? "muted" : "switch off");
    }
}

TEST(Window, LosingFocusOrMinimisingStopsTheClocksAndComingBackRestartsThem) {
    Window w;
    ASSERT_TRUE(w.reach_first_question());
    w.run(2000);
    const int before = w.engine().question_clock().seconds;
    for (Uint8 lose :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        w.window_event(lose);
        EXPECT_FALSE(w.host().in_foreground());
        EXPECT_FALSE(w.engine().question_clock().running);
        w.run(5000);
        EXPECT_EQ(w.engine().question_clock().seconds, before);
        w.window_event(lose == SDL_WINDOWEVENT_FOCUS_LOST ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                          : SDL_WINDOWEVENT_RESTORED);
        EXPECT_TRUE(w.host().in_foreground());
        EXPECT_TRUE(w.engine().question_clock().running);
    }
    // The mobile background events too.
    SDL_Event e{};
    e.type = SDL_APP_DIDENTERBACKGROUND;
    SDL_PushEvent(&e);
    w.pump();
    EXPECT_FALSE(w.engine().question_clock().running);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    w.pump();
    EXPECT_TRUE(w.engine().question_clock().running);
    w.run(1100);
    EXPECT_EQ(w.engine().question_clock().seconds, before - 1);
}

// The in-game menu button asks first. Under the dialog the game stands still as in the
// background; "Resume" (or Escape) goes back to the question with its clocks where they
// stood, and "Main menu" leaves. Mouse, finger and keys each reach it.
TEST(Window, TheLeaveDialogHoldsTheGameUntilResumeOrMainMenu) {
    Window w;
    ASSERT_TRUE(w.reach_first_question());
    w.run(2000);
    const RgbaImage open_question = w.frame();
    const int seconds = w.engine().question_clock().seconds;
    const std::string game_clock = w.engine().view().text(piece::TimerMovXB_timer);

    w.click(piece::menupulldownx);
    w.run(80);
    ASSERT_EQ(w.engine().overlay(), Overlay::leave_game);
    EXPECT_EQ(w.host().input().focus(), piece::leavegame_resumex);
    // Drawn over the dimmed question: its panel where the layout puts it, the rest darker.
    const RgbaImage dialog = w.frame();
    const layout::Piece& panel = w.control(piece::leavegame_panel);
    const auto face =
        dialog.at(static_cast<int>(panel.rect.x) + 6, static_cast<int>(panel.rect.y) + 6);
    EXPECT_EQ(std::tuple(face.r, face.g, face.b),
              std::tuple(int{panel.colour->r}, int{panel.colour->g}, int{panel.colour->b}));
    for (const SDL_Point at : {SDL_Point{20, 120}, SDL_Point{240, 700}}) {
        const auto before = open_question.at(at.x, at.y);
        const auto after = dialog.at(at.x, at.y);
        EXPECT_LT(after.r + after.g + after.b, (before.r + before.g + before.b) / 2)
            << at.x << ", " << at.y;
    }
    // The answers beneath take nothing, by key or by touch, and no time passes for the game.
    w.key(SDLK_1);
    w.finger(piece::ButtonD);
    w.run(10'000);
    EXPECT_EQ(w.engine().overlay(), Overlay::leave_game);
    EXPECT_FALSE(w.engine().question_clock().running);
    EXPECT_EQ(w.engine().question_clock().seconds, seconds);
    EXPECT_EQ(w.engine().view().text(piece::TimerMovXB_timer), game_clock);
    EXPECT_TRUE(w.trace("assess").empty());

    w.key(SDLK_ESCAPE);  // Escape is "Resume" here
    EXPECT_EQ(w.engine().overlay(), Overlay::none);
    EXPECT_TRUE(w.engine().question_clock().running);
    EXPECT_TRUE(w.engine().takes(piece::ButtonA));
    w.run(1100);
    EXPECT_EQ(w.engine().question_clock().seconds, seconds - 1);

    // A finger opens it, Enter on the focused "Resume" closes it.
    w.finger(piece::menupulldownx);
    ASSERT_EQ(w.engine().overlay(), Overlay::leave_game);
    w.key(SDLK_RETURN);
    EXPECT_EQ(w.engine().overlay(), Overlay::none);
    EXPECT_TRUE(w.engine().takes(piece::ButtonA));

    // Escape opens it; Tab moves to "Main menu", Enter leaves the game.
    w.key(SDLK_ESCAPE);
    ASSERT_EQ(w.engine().overlay(), Overlay::leave_game);
    w.key(SDLK_TAB);
    EXPECT_EQ(w.host().input().focus(), piece::leavegame_mainmenux);
    w.key(SDLK_RETURN);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    EXPECT_EQ(w.engine().overlay(), Overlay::none);
    EXPECT_TRUE(w.trace("gameover").empty());

    // The trace names the dialog each time it opens and closes.
    std::vector<std::string> overlays;
    for (const json& e : w.trace("overlay"))
        overlays.push_back(e["name"]);
    EXPECT_EQ(overlays, (std::vector<std::string>{"leave_game", "none", "leave_game", "none",
                                                  "leave_game", "none"}));
    EXPECT_TRUE(w.trace("assess").empty());
}

// Away, the loop sleeps in its event wait; the first thing it hears on the return is the
// return itself, and the time away goes by before it with the clocks stopped.
TEST(Window, TripsAwayCostTheQuestionNoTimeAndItIsNotShownWhileAway) {
    Window w;
    ASSERT_TRUE(w.reach_first_question());
    w.run(2000);
    const Engine::ClockReading before = w.engine().question_clock();
    for (int trip = 0; trip < 8; ++trip) {
        w.window_event(SDL_WINDOWEVENT_FOCUS_LOST);
        // Nothing of the question is there to read while its clock is stopped.
        for (const DrawItem& item : w.app().painted())
            EXPECT_NE(item.kind, DrawItem::Kind::text) << item.piece;
        EXPECT_TRUE(w.app().canvas().painted_texts().empty());
        w.sleep(2000);
        w.window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
        EXPECT_FALSE(w.app().canvas().painted_texts().empty());
    }
    const Engine::ClockReading after = w.engine().question_clock();
    EXPECT_EQ(after.seconds, before.seconds);
    EXPECT_NEAR(after.second_gone, before.second_gone, 0.001);
}

TEST(Window, AWindowShrunkToOnePixelOrRestoredStillDraws) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    const int frames = w.app().frames_presented();
    SDL_SetWindowSize(w.app().window(), 1, 1);
    w.window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
    w.run(80);
    EXPECT_GT(w.app().frames_presented(), frames);
    EXPECT_TRUE(w.app().fault().empty()) << w.app().fault();

    // As wide as tall, the portrait screen is drawn: bars at the sides.
    SDL_SetWindowSize(w.app().window(), 700, 700);
    w.window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
    w.window_event(SDL_WINDOWEVENT_MINIMIZED);
    w.window_event(SDL_WINDOWEVENT_RESTORED);
    w.run(80);
    const RgbaImage frame = w.frame();
    ASSERT_EQ(frame.width, 700);
    EXPECT_GT(colours(frame), 50);
    // The bars are one dark colour; the layout fills the middle.
    const auto bar = frame.at(10, 350);
    EXPECT_EQ(frame.at(690, 350).r, bar.r);
    EXPECT_LT(bar.r + bar.g + bar.b, 120);
    // A click at the start control's place in the letterboxed layout still presses it.
    const double scale = 700.0 / 800;
    const layout::Piece& doit = w.control(piece::doit);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x =
        static_cast<float>((350 - 240 * scale + (doit.rect.x + doit.rect.width / 2) * scale) / 700);
    e.tfinger.y = static_cast<float>((doit.rect.y + doit.rect.height / 2) * scale / 700);
    SDL_PushEvent(&e);
    w.pump();
    EXPECT_EQ(w.engine().screen(), Screen::splash_animation);
}

// The layout a window's shape chooses, and the share of the window its bars take then.
TEST(Letterbox, EachShapeGetsThePlacementThatLeavesTheSmallerBars) {
    const struct {
        int width, height;
        layout::Orientation orientation;
        double bars;
    } cases[] = {
        {480, 800, layout::Orientation::portrait, 0.0},
        {390, 844, layout::Orientation::portrait, 1 - 650.0 / 844},   // a phone
        {844, 390, layout::Orientation::landscape, 1 - 650.0 / 844},  // turned sideways
        {1280, 720, layout::Orientation::landscape, 1 - 1200.0 / 1280},
        {1920, 1080, layout::Orientation::landscape, 1 - 1800.0 / 1920},
        {1024, 768, layout::Orientation::landscape, 1 - 614.4 / 768},  // a tablet
        {700, 700, layout::Orientation::portrait, 1 - 420.0 / 700},    // square stays upright
    };
    for (const auto& c : cases) {
        const layout::Orientation o = layout::orientation_for(c.width, c.height);
        EXPECT_EQ(o, c.orientation) << c.width << "x" << c.height;
        const Letterbox box(c.width, c.height, layout::units_of(o));
        EXPECT_NEAR(box.bar_share(), c.bars, 1e-9) << c.width << "x" << c.height;
    }
    // The portrait screen alone left two thirds of a 1280 x 720 window to its bars.
    EXPECT_NEAR(Letterbox(1280, 720).bar_share(), 1 - 432.0 / 1280, 1e-9);
}

// The share of a frame's columns along its middle row that are letterbox bar.
double bar_columns(const RgbaImage& frame) {
    const int y = frame.height / 2;
    int bars = 0;
    for (int x = 0; x < frame.width; ++x) {
        const auto p = frame.at(x, y);
        bars += p.r == 16 && p.g == 24 && p.b == 38;
    }
    return static_cast<double>(bars) / frame.width;
}

// The text painted for a piece in the last frame, if any.
std::optional<PaintedText> painted(Window& w, std::string_view piece) {
    for (const PaintedText& t : w.app().canvas().painted_texts()) {
        if (t.piece == piece)
            return t;
    }
    return std::nullopt;
}

TEST(Window, AWideWindowDrawsAndTakesTapsInTheLandscapePlacementChosenAtEveryResize) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    w.finger(piece::doit, false, false);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    EXPECT_EQ(w.host().layouts().orientation(), layout::Orientation::portrait);

    w.resize(1280, 720);
    ASSERT_EQ(w.host().layouts().orientation(), layout::Orientation::landscape);
    // The bars take at most a quarter of the window (the portrait screen left two thirds).
    EXPECT_LE(bar_columns(w.frame()), 0.25);
    EXPECT_GT(bar_columns(w.frame()), 0.0);
    EXPECT_NEAR(w.app().letterbox().bar_share(), bar_columns(w.frame()), 0.01);
    // Each label is painted where the landscape placement puts it.
    const layout::Piece* wide =
        w.host().layouts().piece(Screen::main_menu, piece::helpx_Buttontext_AnswerText);
    const layout::Piece* tall =
        shipped_assets().layouts().piece(Screen::main_menu, piece::helpx_Buttontext_AnswerText);
    ASSERT_TRUE(wide && tall);
    ASSERT_NE(wide->rect, tall->rect);
    const auto label = painted(w, piece::helpx_Buttontext_AnswerText);
    ASSERT_TRUE(label);
    const Letterbox::PixelRect at = w.app().letterbox().to_pixels(wide->rect);
    EXPECT_EQ(label->box.x, at.x);
    EXPECT_EQ(label->box.y, at.y);
    // A tap where the button is drawn now presses it, by mouse and by finger.
    w.click(piece::helpx);
    ASSERT_TRUE(w.reach(Screen::how_to_play));
    ASSERT_TRUE(w.run_until([&] { return w.engine().takes(role::how_to_play::back); }));
    w.finger(role::how_to_play::back);
    ASSERT_TRUE(w.reach(Screen::main_menu));

    // Taller than wide again: the portrait screen, and taps follow it.
    w.resize(600, 900);
    EXPECT_EQ(w.host().layouts().orientation(), layout::Orientation::portrait);
    EXPECT_EQ(w.app().letterbox().units().width, layout::kWidth);
    w.click(piece::startgamex);
    ASSERT_TRUE(w.run_until([&] { return w.engine().takes(piece::ButtonA); }));

    // Turned during a question, the question stays as it was and is answered in place.
    const auto asked = w.trace("question");
    ASSERT_FALSE(asked.empty());
    const std::string text = w.engine().view().text(piece::QuestionXX_questiontexx);
    w.resize(1920, 1080);
    ASSERT_EQ(w.host().layouts().orientation(), layout::Orientation::landscape);
    EXPECT_EQ(w.engine().view().text(piece::QuestionXX_questiontexx), text);
    EXPECT_EQ(w.trace("question").size(), asked.size());
    const std::string_view buttons[] = {piece::ButtonA, piece::ButtonB, piece::ButtonC,
                                        piece::ButtonD};
    const int correct = asked.back()["correct"];
    w.finger(buttons[correct - 1]);
    const auto assessed = w.trace("assess");
    ASSERT_EQ(assessed.size(), 1u);
    EXPECT_EQ(assessed.back()["tapped"], correct);
    EXPECT_EQ(assessed.back()["result"], "correct") << assessed.back().dump();
}

TEST(Window, ASeedReproducesTheQuestionsOfASession) {
    const auto questions = [](std::uint64_t seed) {
        Window w(seed);
        EXPECT_TRUE(w.reach(Screen::splash));
        w.finger(piece::doit, false, false);
        EXPECT_TRUE(w.reach(Screen::main_menu));
        w.click(piece::startgamex);
        for (int n = 0; n < 5; ++n) {
            EXPECT_TRUE(w.run_until([&] { return w.engine().takes(piece::ButtonA); }));
            w.click(piece::ButtonB);
            w.run(200);
        }
        std::vector<std::string> texts;
        for (const json& q : w.trace("question"))
            texts.push_back(q["text"].get<std::string>() + " / " + q["answers"].dump());
        return texts;
    };
    const auto first = questions(11);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(questions(11), first);
    EXPECT_NE(questions(12), first);
}

TEST(Window, TheAboutCreditsTurnTheirPagesByTapAndByKey) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    w.finger(piece::doit, false, false);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    w.click(piece::settings);
    ASSERT_TRUE(w.reach(Screen::about));
    w.run(80);
    const auto credits = [&] {
        for (const PaintedText& t : w.app().canvas().painted_texts())
            if (t.piece == piece::credits)
                return t.fitted.lines;
        return std::vector<std::string>{};
    };
    const auto page_line = [&] {
        const auto lines = credits();
        return lines.empty() ? std::string() : lines.back();
    };
    ASSERT_EQ(page_line().rfind("Page 1 of ", 0), 0u) << page_line();
    const int pages = std::atoi(page_line().c_str() + std::string("Page 1 of ").size());
    ASSERT_GE(pages, 2) << page_line();
    const auto page = [](int n) { return "Page " + std::to_string(n) + " of "; };
    EXPECT_NE(credits().front().find("Globe Quiz"), std::string::npos);
    w.click(piece::credits);
    w.run(40);
    EXPECT_EQ(page_line().rfind(page(2), 0), 0u) << page_line();
    // The third turn shows page 3, or the first again after the last page.
    w.key(SDLK_PAGEDOWN);
    w.run(40);
    EXPECT_EQ(page_line().rfind(page(2 % pages + 1), 0), 0u) << page_line();
    w.key(SDLK_PAGEUP);
    w.key(SDLK_PAGEUP);
    w.run(40);
    EXPECT_EQ(page_line().rfind("Page 1 of ", 0), 0u) << page_line();
    // Leaving and coming back starts at the first page.
    w.key(SDLK_PAGEDOWN);
    w.key(SDLK_ESCAPE);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    w.click(piece::settings);
    ASSERT_TRUE(w.reach(Screen::about));
    w.run(40);
    EXPECT_EQ(page_line().rfind("Page 1 of ", 0), 0u) << page_line();
}

TEST(Window, F11OrAltEnterTogglesFullScreenAndEnterAloneDoesNot) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    EXPECT_FALSE(w.app().fullscreen());
    w.key(SDLK_F11);
    EXPECT_TRUE(w.app().fullscreen());
    w.run(80);
    EXPECT_GT(colours(w.frame()), 50);
    w.key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(w.app().fullscreen());
    EXPECT_EQ(w.engine().screen(), Screen::splash) << "Alt+Enter pressed nothing";
    w.key(SDLK_RETURN);
    EXPECT_FALSE(w.app().fullscreen());
    EXPECT_EQ(w.engine().screen(), Screen::splash_animation) << "Enter started";
}

TEST(Window, AtAStoppedScreenNothingIsDueSoTheLoopSleepsInTheEventWait) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    w.finger(piece::doit, false, false);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    w.run(400);
    const int frames = w.app().frames_presented();
    EXPECT_EQ(w.app().step(), -1);
    w.run(5000);
    EXPECT_EQ(w.app().frames_presented(), frames) << "an unchanged screen was drawn again";
    // Moving the focus changes the screen, so it is drawn once.
    w.key(SDLK_DOWN);
    EXPECT_EQ(w.app().frames_presented(), frames + 1);
}

// The keyboard's focus ring follows the rounded shape of its control: bright along the
// middle of the top edge, while the square corner of the ring's box stays the screen.
TEST(Window, TheFocusRingFollowsTheRoundedCornersOfItsControl) {
    Window w;
    ASSERT_TRUE(w.reach(Screen::splash));
    w.finger(piece::doit, false, false);
    ASSERT_TRUE(w.reach(Screen::main_menu));
    w.run(400);
    const RgbaImage before = w.frame();
    w.key(SDLK_TAB);
    ASSERT_EQ(w.host().input().focus(), piece::startgamex);
    w.run(100);
    const RgbaImage after = w.frame();
    const layout::Rect& r = w.control(piece::startgamex).rect;
    const int top = static_cast<int>(r.y), left = static_cast<int>(r.x);
    const int middle = static_cast<int>(r.x + r.width / 2);
    // The yellow of the ring, two or three pixels above the control's top edge.
    const auto yellow = [&](int x, int y) {
        const auto p = after.at(x, y);
        return p.r > 230 && p.g > 190 && p.b < 60;
    };
    EXPECT_TRUE(yellow(middle, top - 3) || yellow(middle, top - 2));
    // Just outside the corner, where a square ring would lie, the frame is as before.
    for (int d : {1, 3, 5}) {
        const auto a = after.at(left - d, top - d), b = before.at(left - d, top - d);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b)
            << "the ring squares its corner at " << d;
    }
}

// The browser build's start: every picture but the backgrounds and the menu buttons is
// still on its way, at both scales; `arrive` brings those of a scale in.
struct LatePictures {
    LatePictures() {
        namespace fs = std::filesystem;
        ::globequiz::testing::link_copy(shipped, assets_folder);
        for (const auto& entry : fs::recursive_directory_iterator(assets_folder / "pictures")) {
            // lexically: fs::relative would follow the link to the shipped file.
            const fs::path relative = entry.path().lexically_relative(assets_folder);
            const std::string name = relative.generic_string();
            if (entry.path().extension() == ".png" &&
                name.find("/backgrounds/") == std::string::npos &&
                name.find("/menubuttons/") == std::string::npos)
                later.push_back(relative);
        }
        for (const std::filesystem::path& file : later)
            fs::remove(assets_folder / file);
    }
    void arrive(int scale) const {
        for (const std::filesystem::path& file : later) {
            if ((file.stem().string().ends_with("@2x")) == (scale == 2))
                std::filesystem::create_symlink(shipped / file, assets_folder / file);
        }
    }
    std::optional<FrontendAssets> load() const {
        std::string error;
        auto assets = FrontendAssets::load(assets_folder, error,
                                           FrontendAssets::LoadOptions{.check_pictures = false});
        EXPECT_TRUE(assets) << error;
        if (assets)
            assets->expect_late_pictures();
        return assets;
    }

    TemporaryFolder folder{"globequiz-late"};
    std::filesystem::path assets_folder = folder.path() / "assets";
    std::filesystem::path shipped = std::filesystem::canonical(GLOBEQUIZ_ASSETS_DIR);
    std::vector<std::filesystem::path> later;
};

TEST(Window, AQuestionWaitsForPicturesStillToComeAndTheOtherScaleStandsInOnceItHasCome) {
    LatePictures late;
    auto assets = late.load();
    ASSERT_TRUE(assets);
    const auto arrive = [&](int scale) { late.arrive(scale); };

    Window w(7, *assets);
    ASSERT_TRUE(w.reach_first_question());
    w.run(200);
    EXPECT_TRUE(w.app().running()) << "a picture still to come is not a fault: " << w.app().fault();
    EXPECT_TRUE(w.app().canvas().waiting());
    EXPECT_TRUE(w.host().held());
    EXPECT_FALSE(w.engine().question_clock().running);
    EXPECT_TRUE(w.app().canvas().painted_texts().empty()) << "the question was shown while held";
    const int held_at = w.engine().question_clock().seconds;
    w.run(3000);
    w.click(piece::ButtonA);
    w.run(500);
    EXPECT_EQ(w.engine().question_clock().seconds, held_at) << "the question clock ran while held";
    EXPECT_TRUE(w.trace("assess").empty()) << "an answer was taken without its picture";
    // The window keeps its own foreground apart: a focus lost and regained meanwhile does
    // not let the question go on.
    w.window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    w.window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(w.engine().question_clock().running);

    // The twice-as-large pictures come first: they stand in for the 480 x 800 window's.
    arrive(2);
    assets->pictures_arrived(2);
    w.app().pictures_arrived();
    w.run(100);
    EXPECT_FALSE(w.app().canvas().waiting());
    EXPECT_FALSE(w.host().held());
    EXPECT_TRUE(w.engine().question_clock().running);
    EXPECT_FALSE(w.app().canvas().painted_texts().empty());
    expect_question_picture(w);
    w.run(1100);
    EXPECT_EQ(w.engine().question_clock().seconds, held_at - 1);
    w.click(piece::ButtonA);
    w.run(100);
    EXPECT_EQ(w.trace("assess").size(), 1U);

    arrive(1);
    assets->pictures_arrived(1);
    w.app().pictures_arrived();
    w.run(100);
    EXPECT_TRUE(w.app().running()) << w.app().fault();
    EXPECT_FALSE(w.app().canvas().waiting());
}

// Pictures come a few at a time: the window names the files it waits for, and a question
// goes on as soon as those are in, long before the rest of their scale.
TEST(Window, AQuestionGoesOnOnceTheFilesItWaitsForAreInBeforeTheRestOfTheirScale) {
    LatePictures late;
    auto assets = late.load();
    ASSERT_TRUE(assets);
    Window w(7, *assets);
    ASSERT_TRUE(w.reach_first_question());
    w.run(200);
    ASSERT_TRUE(w.host().held());
    const std::vector<std::filesystem::path> wanted = w.app().canvas().wanted();
    ASSERT_FALSE(wanted.empty());
    for (const std::filesystem::path& file : wanted) {
        const std::filesystem::path relative = file.lexically_relative(late.assets_folder);
        EXPECT_NE(std::find(late.later.begin(), late.later.end(), relative), late.later.end())
            << file << " is not one of the pictures still to come";
        // The 480 x 800 window draws at scale 1.
        EXPECT_FALSE(file.stem().string().ends_with("@2x")) << file;
        EXPECT_EQ(std::count(wanted.begin(), wanted.end(), file), 1) << file << " named twice";
    }
    // Only those files come in; the scale as a whole has not.
    for (const std::filesystem::path& file : wanted)
        std::filesystem::create_symlink(late.shipped / file.lexically_relative(late.assets_folder),
                                        file);
    w.app().pictures_arrived();
    w.run(100);
    EXPECT_FALSE(w.app().canvas().waiting());
    EXPECT_TRUE(w.app().canvas().wanted().empty());
    EXPECT_FALSE(w.host().held());
    EXPECT_TRUE(w.engine().question_clock().running);
    expect_question_picture(w);
    w.click(piece::ButtonA);
    w.run(100);
    EXPECT_EQ(w.trace("assess").size(), 1U);
}

// A player that reads the screen: each question is answered right in the first frame after
// it is painted, some after a trip away, between frames of every length up to the longest.
// The game clock runs down all the same, by exactly the time the questions were on show.
TEST(WindowSoak, FirstFrameAnswersAndTripsAwayStillRunTheGameClockDownToGameOver) {
    for (std::uint64_t seed : {3, 4}) {
        Window w(seed);
        Xoshiro256 player(seed);
        ASSERT_TRUE(w.reach_first_question());
        Millis on_show = 0;  // question time the clocks should have been given
        int questions = 0;
        int trips = 0;
        int seen = 0;
        // Host time handed to the engine since the first question's tick, each gap as the
        // engine takes it (a long one as the longest frame): the part of a display tick it
        // holds is time that has passed but that the clocks have not been given yet.
        Millis handed = 0;
        const auto gap = [&](Millis ms) {
            w.sleep(ms);
            handed += std::min(ms, Engine::kLongestFrame);
        };
        constexpr int kMostQuestions = 5000;
        while (w.engine().screen() == Screen::game && questions < kMostQuestions) {
            if (w.host().questions_shown() == seen) {
                gap(randRange(player, 1, static_cast<int>(Engine::kLongestFrame)));
                w.pump();
                continue;
            }
            // Painted in the frame just gone, its clock already running for part of it.
            seen = w.host().questions_shown();
            ++questions;
            const Engine::ClockReading clock = w.engine().question_clock();
            on_show += (30 - clock.seconds) * 1000 +
                       static_cast<Millis>(std::lround(clock.second_gone * 1000)) +
                       handed % kTickMillis;
            if (randRange(player, 1, 8) == 1) {
                ++trips;
                w.window_event(SDL_WINDOWEVENT_FOCUS_LOST);
                gap(randRange(player, 100, 3000));
                w.window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            const Millis wait = randRange(player, 1, 200);
            on_show += wait;
            gap(wait);
            w.key(SDLK_1 + w.host().correct_slot() - 1);
        }
        ASSERT_LT(questions, kMostQuestions) << "seed " << seed << ": the game did not end";
        ASSERT_TRUE(w.reach(Screen::game_over)) << "seed " << seed;
        const std::vector<json> assessed = w.trace("assess");
        ASSERT_FALSE(assessed.empty());
        EXPECT_EQ(assessed.back()["result"], "game_timeout") << "seed " << seed;
        // 120 s of game clock, which started one display tick before the first question
        // showed. The last question may have ended in the frame that painted it (its
        // clock's running second then reads as none gone), or before its own wait was out.
        EXPECT_GE(on_show, 120'000 - 1000) << "seed " << seed;
        EXPECT_LE(on_show, 120'000 + 200) << "seed " << seed;
        EXPECT_GT(trips, 10) << "seed " << seed;
        std::cout << "seed " << seed << ": " << questions << " questions, " << trips
                  << " trips away\n";
    }
}

// Pictures that come after start-up (the browser build's) were never checked there, and
// start-up checks a picture's frame, not its pixels: a damaged one used to stop the game. Its
// question gives way to another instead.
TEST(Window, AQuestionWhosePictureIsDamagedIsReplacedAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        bool late;  // came after start-up, unchecked
        std::function<std::string(const std::string&)> damage;
        const char* why;
    } cases[] = {
        {"came after start-up cut to half its length", true,
         [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
         "is cut short"},
        {"checked at start-up, a byte of its pixels changed", false,
         [](std::string whole) {
             // The middle of the file lies in its one data chunk.
             whole[whole.size() / 2] = static_cast<char>(whole[whole.size() / 2] ^ 0x5a);
             return whole;
         },
         "does not match its checksum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder{"globequiz-damaged"};
        const fs::path assets_folder = folder.path() / "assets";
        const fs::path shipped = fs::canonical(GLOBEQUIZ_ASSETS_DIR);
        ::globequiz::testing::link_copy(shipped, assets_folder);
        // Every flag, at both scales.
        for (const auto& entry : fs::directory_iterator(assets_folder / "pictures/flags")) {
            const fs::path whole = shipped / "pictures/flags" / entry.path().filename();
            std::ifstream in(whole, std::ios::binary);
            std::string bytes(fs::file_size(whole), '\0');
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            fs::remove(entry.path());
            std::ofstream(entry.path(), std::ios::binary) << c.damage(bytes);
        }
        std::string error;
        auto assets = FrontendAssets::load(assets_folder, error,
                                           FrontendAssets::LoadOptions{.check_pictures = !c.late});
        ASSERT_TRUE(assets) << error;
        if (c.late) {
            assets->expect_late_pictures();
            assets->pictures_arrived(1);
            assets->pictures_arrived(2);
        }

        Window w(11, *assets);
        ASSERT_TRUE(w.reach_first_question());
        int answered = 0;
        while (answered < 40 && w.app().running() && w.engine().screen() == Screen::game) {
            w.run(kTickMillis);
            if (w.engine().takes(piece::ButtonA)) {
                w.key(SDLK_1 + w.host().correct_slot() - 1);
                ++answered;
            }
        }
        ASSERT_TRUE(w.app().running()) << w.app().fault();
        EXPECT_EQ(answered, 40);
        // No flag question was ever answered; each one shown was followed by another question.
        const std::vector<json> questions = w.trace("question");
        int replaced = 0;
        for (std::size_t i = 0; i + 1 < questions.size(); ++i) {
            const int type = questions[i]["type"];
            if (type == 1 || type == 2) {
                ++replaced;
                EXPECT_EQ(questions[i + 1]["n"], questions[i]["n"])
                    << "a flag question was answered: " << questions[i].dump() << "\n"
                    << w.log();
            }
        }
        for (const json& a : w.trace("assess"))
            EXPECT_NE(a["result"], "question_timeout");
        EXPECT_GT(replaced, 0);
        EXPECT_NE(w.log().find("globequiz: " + (assets_folder / "pictures/flags").string()),
                  std::string::npos)
            << w.log();
        EXPECT_NE(w.log().find(c.why), std::string::npos) << w.log();
        EXPECT_NE(w.log().find("a question showing it is replaced by another"), std::string::npos)
            << w.log();
    }
}

// Start-up decodes the first screen's pictures while the display connects: they are the
// ones its first frame draws, and drawn from there the frame is the same.
TEST(Canvas, ThePicturesPreparedAtStartUpAreThoseOfTheFirstFrameAndDrawItTheSame) {
    std::string error;
    auto prepared = FrontendAssets::load(GLOBEQUIZ_ASSETS_DIR, error,
                                         FrontendAssets::LoadOptions{.check_pictures = false});
    ASSERT_TRUE(prepared) << error;
    for (const std::pair<int, int>& size : {std::pair{480, 800}, std::pair{960, 1600}}) {
        const int width = size.first;
        const int height = size.second;
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Letterbox box(width, height);
        const std::vector<std::filesystem::path> files = prepared->resting_pictures(
            screen_at(pos::kStartup), layout::Orientation::portrait, box.picture_scale());
        MemoryKeyValueStore store;
        GameHost::Config config;
        config.seed = 7;
        GameHost host(*prepared, store, config);
        host.start(0);
        const std::vector<DrawItem> first = host.scene(0);
        std::set<std::filesystem::path> drawn;
        for (const DrawItem& item : first) {
            if (item.kind == DrawItem::Kind::picture && !item.sets.empty()) {
                if (auto file = prepared->file(item.sets, item.index, box.picture_scale()))
                    drawn.insert(*file);
            }
        }
        EXPECT_EQ(std::set<std::filesystem::path>(files.begin(), files.end()), drawn);

        const auto frame = [&](const FrontendAssets& assets) {
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            std::string pixels;
            {
                SdlCanvas canvas(renderer, assets);
                canvas.paint(first, box);
                EXPECT_TRUE(canvas.fault().empty()) << canvas.fault();
                pixels.assign(static_cast<const char*>(surface->pixels),
                              static_cast<std::size_t>(surface->pitch) * height);
            }
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
            return pixels;
        };
        prepared->prepare(files);
        const std::string from_prepared = frame(*prepared);
        for (const auto& file : files)
            EXPECT_FALSE(prepared->take_prepared(file)) << file << " was prepared but not drawn";
        EXPECT_EQ(from_prepared, frame(shipped_assets()));
    }
}

// Assets read without the tables hand the engine none: it reads them in the splash's
// loading ticks, and asks the same questions from the same seed as a game given the tables
// read at start-up. The characters the fonts are checked against are then those of the
// layout and its texts alone.
TEST(Window, WithTheTablesLeftToTheLoadingTicksTheGameAsksTheSameQuestions) {
    std::string error;
    auto full = FrontendAssets::load(GLOBEQUIZ_ASSETS_DIR, error);
    ASSERT_TRUE(full) << error;
    auto lean = FrontendAssets::load(GLOBEQUIZ_ASSETS_DIR, error,
                                     FrontendAssets::LoadOptions{.tables = false});
    ASSERT_TRUE(lean) << error;
    EXPECT_EQ(lean->take_catalogue(), nullptr);
    EXPECT_LT(lean->characters().size(), full->characters().size());
    for (char32_t c : lean->characters())
        EXPECT_TRUE(full->characters().contains(c)) << static_cast<std::uint32_t>(c);
    for (char32_t c : std::u32string(U"Press to start"))
        EXPECT_TRUE(lean->characters().contains(c)) << static_cast<std::uint32_t>(c);

    const auto questions = [](const FrontendAssets& assets) {
        Window w(11, assets);
        EXPECT_TRUE(w.reach_first_question());
        for (int answered = 0; answered < 2; ++answered) {
            w.click(piece::ButtonA);
            EXPECT_TRUE(w.run_until([&] { return !w.engine().takes(piece::ButtonA); }));
            EXPECT_TRUE(w.run_until([&] { return w.engine().takes(piece::ButtonA); }));
        }
        std::vector<json> asked = w.trace("question");
        EXPECT_TRUE(w.log().empty()) << w.log();
        return asked;
    };
    const std::vector<json> from_lean = questions(*lean);
    ASSERT_EQ(from_lean.size(), 3U);
    EXPECT_EQ(from_lean, questions(*full));
}

// The browser reads the layouts in a frame of their own and hands them to the rest of the
// assets' reading: the game draws just as it does from assets read at once, and a broken
// layout file is named by that first reading.
TEST(Window, LayoutsReadAheadDrawTheSameAndABrokenLayoutFileIsNamedWhenTheyAreRead) {
    namespace fs = std::filesystem;
    std::string error;
    auto layouts = FrontendAssets::read_layouts(GLOBEQUIZ_ASSETS_DIR, error);
    ASSERT_TRUE(layouts) << error;
    const auto ahead = FrontendAssets::load(
        GLOBEQUIZ_ASSETS_DIR, error, FrontendAssets::LoadOptions{.layouts = std::move(layouts)});
    ASSERT_TRUE(ahead) << error;
    // The splash up to its start control, tick by tick.
    const auto frames = [](const FrontendAssets& assets) {
        MemoryKeyValueStore store;
        GameHost::Config config;
        config.seed = 3;
        GameHost host(assets, store, config);
        host.start(0);
        std::vector<std::vector<DrawItem>> out{host.scene(0)};
        for (Millis t = kTickMillis; t <= 12 * kTickMillis; t += kTickMillis) {
            host.advance(t);
            out.push_back(host.scene(t));
        }
        EXPECT_EQ(host.engine().screen(), Screen::splash);
        return out;
    };
    EXPECT_EQ(frames(*ahead), frames(shipped_assets()));

    TemporaryFolder folder{"globequiz-layouts"};
    const fs::path assets = folder.path() / "assets";
    ::globequiz::testing::link_copy(fs::canonical(GLOBEQUIZ_ASSETS_DIR), assets);
    const fs::path file = assets / "layout" / "screens.json";
    std::ifstream in(fs::path(GLOBEQUIZ_ASSETS_DIR) / "layout" / "screens.json");
    std::string head(600, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    fs::remove(file);
    std::ofstream(file) << head;
    error.clear();
    EXPECT_FALSE(FrontendAssets::read_layouts(assets, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("line"), std::string::npos) << error;
}

// The first frame of the splash of a game begun with `seed`, as the host draws it.
std::vector<DrawItem> first_splash_frame(std::uint64_t seed) {
    MemoryKeyValueStore store;
    GameHost::Config config;
    config.seed = seed;
    GameHost host(shipped_assets(), store, config);
    host.start(0);
    return host.scene(0);
}

// A paint with a decoding budget leaves out the pictures over it, and the paints after it
// draw them until the frame is whole: the same frame as one painted with no budget. The
// game's screen is never painted short: its question waits for every picture it shows.
TEST(Canvas, PicturesOverTheDecodingBudgetComeInTheNextPaintsAndTheQuestionNeverWaits) {
    const std::vector<DrawItem> first = first_splash_frame(7);
    const long pictures = std::count_if(first.begin(), first.end(), [](const DrawItem& item) {
        return item.kind == DrawItem::Kind::picture && !item.sets.empty();
    });
    ASSERT_GT(pictures, 3);
    const Letterbox box(480, 800);
    struct Painted {
        std::string pixels;
        int paints = 0;
    };
    const auto paint = [&](long budget) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        Painted out;
        {
            SdlCanvas canvas(renderer, shipped_assets());
            canvas.set_decode_budget(budget);
            do {
                canvas.refresh();
                canvas.paint(first, box);
                ++out.paints;
            } while (canvas.deferred() && out.paints <= pictures);
            EXPECT_FALSE(canvas.waiting());
            out.pixels.assign(static_cast<const char*>(surface->pixels),
                              static_cast<std::size_t>(surface->pitch) * 800);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return out;
    };
    const Painted whole = paint(0);
    EXPECT_EQ(whole.paints, 1);
    // A budget of a pixel: one picture a paint.
    const Painted one_by_one = paint(1);
    EXPECT_GT(one_by_one.paints, 3);
    EXPECT_LE(one_by_one.paints, pictures);
    EXPECT_TRUE(one_by_one.pixels == whole.pixels) << "the frame painted over budgeted paints differs";
    const Painted some = paint(200'000);
    EXPECT_GE(some.paints, 1);
    EXPECT_LT(some.paints, one_by_one.paints);
    EXPECT_TRUE(some.pixels == whole.pixels);

    Window w(7, shipped_assets(), nullptr, false, 1);
    // A picture a frame, the splash is whole within a few frames more than it has pictures.
    EXPECT_TRUE(w.run_until([&] { return !w.app().canvas().deferred(); }, kTickMillis * 40))
        << "the splash is still painted short";
    for (int question = 0; question < 4; ++question) {
        SCOPED_TRACE("question " + std::to_string(question + 1));
        if (question == 0)
            ASSERT_TRUE(w.reach_first_question());
        else {
            w.click(piece::ButtonA);
            ASSERT_TRUE(w.run_until([&] { return !w.engine().takes(piece::ButtonA); }));
            ASSERT_TRUE(w.run_until([&] { return w.engine().takes(piece::ButtonA); }));
        }
        EXPECT_FALSE(w.app().canvas().deferred());
        expect_question_picture(w);
    }
}

// A decoder that keeps every picture it is asked for decoding until the test lets them
// go, then gives them as the game's own reader decodes them.
class HeldDecoder final : public PictureDecoder {
  public:
    State state(const std::filesystem::path& file, bool start) override {
        if (failing.count(file))
            return State::failed;
        if (done.count(file))
            return State::ready;
        if (asked.count(file))
            return State::decoding;
        if (!start)
            return State::absent;
        asked.insert(file);
        return State::decoding;
    }
    SDL_Texture* take(const std::filesystem::path& file, SDL_Renderer* renderer,
                      bool& opaque) override {
        std::string error;
        SDL_Surface* picture = load_picture(file, error);
        if (!picture)
            return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
        opaque = true;
        for (int y = 0; y < picture->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < picture->w; ++x)
                opaque = opaque && row[x] >> 24 == 0xff;
        }
        SDL_FreeSurface(picture);
        asked.erase(file);
        done.erase(file);
        taken.push_back(file);
        return texture;
    }
    void forget(const std::filesystem::path& file) override {
        if (asked.erase(file) + done.erase(file) > 0)
            forgotten.insert(file);
    }
    void finish() {
        done.insert(asked.begin(), asked.end());
        asked.clear();
    }
    std::set<std::filesystem::path> asked, done, forgotten, failing;
    std::vector<std::filesystem::path> taken;
};

// With the platform's decoder, a paint that may leave pictures out leaves out those it has
// yet to decode, and asks no one to wait for them; the paint once they are decoded is the
// frame the canvas paints by its own decoder. A tile given another picture shows its old one
// until the new one is decoded. The game's paints, which may leave nothing out, decode what
// the decoder has not yet done themselves, as they do a picture it could not decode.
TEST(Canvas, PicturesThePlatformDecodesAreDrawnOnceDecodedAndTheQuestionNeverWaitsForThem) {
    const std::vector<DrawItem> first = first_splash_frame(7);
    // The same splash with one tile showing the next picture of its set.
    std::vector<DrawItem> changed = first;
    const auto tile = std::find_if(changed.begin() + 1, changed.end(), [](const DrawItem& item) {
        return item.kind == DrawItem::Kind::picture && !item.sets.empty();
    });
    ASSERT_NE(tile, changed.end());
    ++tile->index;
    const Letterbox box(480, 800);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const auto pixels = [&] {
        return std::string(static_cast<const char*>(surface->pixels),
                           static_cast<std::size_t>(surface->pitch) * 800);
    };
    const auto own_paint = [&](const std::vector<DrawItem>& items) {
        SdlCanvas canvas(renderer, shipped_assets());
        canvas.paint(items, box);
        return pixels();
    };
    const std::string whole = own_paint(first);
    const std::string whole_changed = own_paint(changed);
    ASSERT_NE(whole, whole_changed);
    {
        HeldDecoder decoder;
        SdlCanvas canvas(renderer, shipped_assets());
        canvas.set_picture_decoder(&decoder);
        canvas.set_decode_budget(60'000);
        canvas.paint(first, box);
        EXPECT_TRUE(canvas.decoding());
        EXPECT_FALSE(canvas.waiting());
        EXPECT_FALSE(canvas.deferred());
        EXPECT_GT(decoder.asked.size(), 3U);
        const std::size_t asked = decoder.asked.size();
        EXPECT_NE(pixels(), whole) << "the pictures being decoded were drawn";
        // Painted again before they are done, nothing is asked twice.
        canvas.paint(first, box);
        EXPECT_EQ(decoder.asked.size(), asked);
        decoder.finish();
        canvas.refresh();
        canvas.paint(first, box);
        EXPECT_FALSE(canvas.decoding());
        EXPECT_EQ(decoder.taken.size(), asked);
        EXPECT_TRUE(pixels() == whole) << "the frame of decoded pictures differs";

        canvas.paint(changed, box);
        EXPECT_TRUE(canvas.decoding());
        EXPECT_TRUE(pixels() == whole) << "the tile did not go on showing its old picture";
        decoder.finish();
        canvas.refresh();
        canvas.paint(changed, box);
        EXPECT_FALSE(canvas.decoding());
        EXPECT_TRUE(pixels() == whole_changed);

        // Another screen: what was asked for and not drawn is let go.
        canvas.set_decode_budget(60'000);
        ++tile->index;
        canvas.paint(changed, box);
        ASSERT_EQ(decoder.asked.size(), 1U);
        const std::filesystem::path pending = *decoder.asked.begin();
        canvas.drop_undrawn();
        EXPECT_TRUE(decoder.asked.empty());
        EXPECT_EQ(decoder.forgotten.count(pending), 1U);
    }
    {
        // The game's paint: no budget, nothing left out, the decoder's copies not wanted.
        HeldDecoder decoder;
        SdlCanvas canvas(renderer, shipped_assets());
        canvas.set_picture_decoder(&decoder);
        canvas.set_decode_budget(60'000);
        canvas.paint(first, box);
        const std::set<std::filesystem::path> asked = decoder.asked;
        decoder.failing.insert(*asked.begin());
        canvas.set_decode_budget(0);
        canvas.refresh();
        canvas.paint(first, box);
        EXPECT_FALSE(canvas.decoding());
        EXPECT_FALSE(canvas.deferred());
        EXPECT_TRUE(decoder.taken.empty());
        EXPECT_TRUE(decoder.asked.empty());
        EXPECT_EQ(decoder.forgotten, asked);
        EXPECT_TRUE(pixels() == whole);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(Canvas, AFrameFromTheStillLayerAndTheCountdownLooksAsOnePaintedWhole) {
    Window w;
    ASSERT_TRUE(w.reach_first_question());
    const auto frame_of = [&](bool layering, Millis at) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        RgbaImage image;
        {
            SdlCanvas canvas(renderer, shipped_assets());
            canvas.set_layering(layering);
            // The first frame of the question, then one a few seconds on.
            canvas.paint(w.host().scene(at - 3000), Letterbox(480, 800));
            canvas.paint(w.host().scene(at), Letterbox(480, 800));
            image.width = 480;
            image.height = 800;
            const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
            image.rgba.assign(pixels, pixels + 480 * 800 * 4);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return image;
    };
    w.run(3000);
    const Millis now = w.app().now();
    const RgbaImage layered = frame_of(true, now);
    const RgbaImage whole = frame_of(false, now);
    EXPECT_GT(colours(whole), 50);
    // Colour for colour (the alpha bytes of an output are not shown).
    int differing = 0;
    int most = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i) {
        if (i % 4 == 3)
            continue;
        const int d = std::abs(layered.rgba[i] - whole.rgba[i]);
        differing += d > 0;
        most = std::max(most, d);
    }
    // Blending into the layer rounds a little differently from blending into the output:
    // a few levels at most, never a piece missing or moved.
    EXPECT_LE(most, 4) << differing << " colour values differ";
}

}  // namespace
}  // namespace globequiz::frontend
