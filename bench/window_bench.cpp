// The window's costs: resident memory after a whole game in a window, and the CPU time of
// painting a frame with the software renderer at 480 x 800 and at 960 x 1600 (and in the
// landscape placement at 1280 x 720 and 1920 x 1080). The start-up
// and idle figures of the real binary come from bench/window_startup.sh.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "frontend/frontend_assets.h"
#include "frontend/game_host.h"
#include "frontend/sdl_app.h"
#include "frontend/sdl_canvas.h"
#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "support/shipped_assets.h"

namespace globequiz::frontend {
namespace {

const FrontendAssets& assets() {
    return testing::shipped_assets();
}

// A field of /proc/self/status in kB: "VmRSS" now, "VmHWM" the most since the start.
long status_kb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 &&
            line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}
long resident_kb() {
    return status_kb("VmRSS");
}

// Drives a host on virtual time to the first question of a game.
struct Played {
    MemoryKeyValueStore store;
    GameHost host{assets(), store, GameHost::Config{3, {}, nullptr}};
    Millis now = 0;

    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            host.advance(now += kTickMillis);
    }
    void press(std::string_view name) {
        const layout::Piece* p = host.layouts().piece(host.engine().screen(), name);
        if (!p)
            return;
        host.pointer_down(1, p->rect.x + p->rect.width / 2, p->rect.y + p->rect.height / 2);
        host.pointer_up(1, p->rect.x + p->rect.width / 2, p->rect.y + p->rect.height / 2);
    }
    void to(Screen screen) {
        for (int i = 0; i < 100'000 && host.engine().screen() != screen; ++i)
            ticks(1);
    }
    void to_first_question() {
        host.start(now);
        to(Screen::splash);
        press(piece::doit);
        to(Screen::main_menu);
        press(piece::startgamex);
        to(Screen::game);
        ticks(30);
    }
};

// A whole game played in a window of the dummy video driver (or the display, when one is
// set), every frame painted, then the process's resident memory.
void report_memory_after_games(int width, int height, int games) {
    Played played;
    SdlApp::Options options;
    options.renderer = RendererChoice::software;
    options.width = width;
    options.height = height;
    options.clock = [&] { return played.now; };
    std::string error;
    auto app = SdlApp::open(played.host, assets(), options, error);
    if (!app) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return;
    }
    const long before = resident_kb();
    played.host.start(played.now);
    long most_in_play = 0;  // sampled once a second of play
    const auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            played.now += kTickMillis;
            SDL_Event e;
            while (SDL_PollEvent(&e))
                app->handle(e);
            app->step();
            if (played.now % 1000 < kTickMillis)
                most_in_play = std::max(most_in_play, resident_kb());
        }
    };
    const auto until = [&](Screen s) {
        for (int i = 0; i < 100'000 && played.host.engine().screen() != s; ++i)
            step(1);
    };
    until(Screen::splash);
    std::printf("  splash painted: %.1f MB\n", resident_kb() / 1024.0);
    played.press(piece::doit);
    int questions = 0;
    for (int game = 0; game < games; ++game) {
        until(Screen::main_menu);
        played.press(piece::startgamex);
        while (played.host.engine().screen() != Screen::game_over && questions < 500 * games) {
            step(1);
            if (played.host.engine().takes(piece::ButtonA)) {
                step(30);
                const int slot = played.host.correct_slot();
                // Right twice, then wrong, so the game ends in a few minutes of game time.
                const int tap = questions % 3 == 2 ? slot % 4 + 1 : slot;
                played.press(std::array{piece::ButtonA, piece::ButtonB, piece::ButtonC,
                                        piece::ButtonD}[tap - 1]);
                ++questions;
            }
        }
        step(50);
        played.press(piece::newgame);
        std::printf("  after game %d: %.1f MB\n", game + 1, resident_kb() / 1024.0);
    }
    std::printf(
        "Resident memory at %d x %d after %d whole game%s (%d questions, %d frames "
        "painted): %.1f MB (%.1f MB when the window had opened)\n",
        width, height, games, games == 1 ? "" : "s", questions, app->frames_presented(),
        resident_kb() / 1024.0, before / 1024.0);
    std::printf("  the most at any second of it: %.1f MB; the process's peak so far: %.1f MB\n",
                most_in_play / 1024.0, status_kb("VmHWM") / 1024.0);
}

// One frame of a question screen, all of it painted again, with pictures and text lines
// already loaded (as in play, where only the first frame of a question loads them).
// range(0): the scale; range(1): 1 for a frame where only the countdown bar moved (the
// frames of an open question), 0 for a frame painted whole (any other change).
// An output of `width` x `height` pixels, wider than tall, draws the landscape placement.
void paint_question_frame(benchmark::State& state, int width, int height, bool countdown_only) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        SdlCanvas canvas(renderer, assets());
        canvas.set_layering(countdown_only);
        Played played;
        played.host.set_shape(width, height);
        played.to_first_question();
        const Letterbox box(width, height, played.host.units());
        std::vector<DrawItem> items = played.host.scene(played.now);
        canvas.paint(items, box);
        for (auto _ : state) {
            canvas.paint(items, box);
            SDL_RenderPresent(renderer);
            benchmark::ClobberMemory();
        }
        state.SetLabel(std::to_string(width) + " x " + std::to_string(height) +
                       (countdown_only ? ", countdown moved" : ", painted whole"));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_PaintQuestionFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    paint_question_frame(state, 480 * scale, 800 * scale, state.range(1) == 1);
}
BENCHMARK(BM_PaintQuestionFrame)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

// The same in the landscape placement; range(0) and range(1): the output's size.
void BM_PaintLandscapeQuestionFrame(benchmark::State& state) {
    paint_question_frame(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         state.range(2) == 1);
}
BENCHMARK(BM_PaintLandscapeQuestionFrame)
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

// What the window works out for every frame, before painting: the draw items of a screen.
void BM_ComposeQuestionScreen(benchmark::State& state) {
    Played played;
    played.to_first_question();
    for (auto _ : state)
        benchmark::DoNotOptimize(played.host.scene(played.now));
}
BENCHMARK(BM_ComposeQuestionScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace globequiz::frontend

int main(int argc, char** argv) {
    globequiz::frontend::hand_back_freed_memory();
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 ||
        !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // A phone's size first: what the second run holds grows on what the first left.
    globequiz::frontend::report_memory_after_games(1080, 1920, 3);
    globequiz::frontend::report_memory_after_games(480, 800, 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
