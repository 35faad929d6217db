// The real game binary, started on broken assets, stops with the file's name and what is
// wrong with it: never a crash, never a blank window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/temporary_folder.h"
#include "support/command_run.h"
#include "support/linked_assets.h"
#include "support/swapped_lines.h"

namespace globequiz::frontend {
namespace {

namespace fs = std::filesystem;

using GameRun = ::globequiz::testing::CommandRun;

GameRun run_game(const fs::path& assets, const fs::path& store, const std::string& extra = "",
                 const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                 int frames = 3) {
    // A game that does not end by itself is stopped, and its status is then that of the
    // timeout (124).
    const std::string command =
        "timeout 60 env " + environment + " \"" GLOBEQUIZ_WINDOW_BINARY "\" --assets \"" +
        assets.string() + "\" --store \"" + store.string() + "\" --seed 1 --exit-after-frames " +
        std::to_string(frames) + " " + extra + " 2>&1";
    return ::globequiz::testing::run_command(command);
}

using ::globequiz::testing::link_copy;

void replace(const fs::path& file, const std::string& bytes) {
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// A named pipe that nobody writes to, where a file was: reading it would wait for ever.
void pipe_in_place_of(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
}

std::string head_of(const fs::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

TEST(WindowStartUp, TheShippedAssetsOpenTheWindow) {
    TemporaryFolder store{"globequiz-window"};
    const auto before = std::chrono::system_clock::now();
    const GameRun run = run_game(GLOBEQUIZ_ASSETS_DIR, store.path(), "--report-first-frame");
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(run.status, 0) << run.output;
    // The start-up benchmark's figure: when the first frame was presented, on the wall clock.
    const std::string said = "first frame presented at ";
    const auto at = run.output.find(said);
    ASSERT_NE(at, std::string::npos) << run.output;
    const long long shown = std::stoll(run.output.substr(at + said.size()));
    const auto micros = [](auto t) {
        return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    };
    EXPECT_GE(shown, micros(before));
    EXPECT_LE(shown, micros(after));
}

// The splash holds still once loaded: frames are counted whether or not they are painted.
TEST(WindowStartUp, ItLeavesAfterTheFramesAskedForEvenOnAStillScreen) {
    TemporaryFolder store{"globequiz-window"};
    const GameRun run =
        run_game(GLOBEQUIZ_ASSETS_DIR, store.path(), "", "SDL_VIDEODRIVER=dummy", 50);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(WindowStartUp, ABrokenPictureFontOrLayoutStopsItWithTheFilesNameAndWhatIsWrong) {
    const fs::path shipped = fs::canonical(GLOBEQUIZ_ASSETS_DIR);
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::string file;  // named in the message
        std::string why;   // and what is wrong
    } cases[] = {
        {"missing flag", [](const fs::path& a) { fs::remove(a / "pictures/flags/017.png"); },
         "flags/017.png", "does not exist"},
        {"flag in place of a named pipe",
         [](const fs::path& a) { pipe_in_place_of(a / "pictures/flags/017.png"); }, "flags/017.png",
         "named pipe"},
        {"flag that is no picture",
         [](const fs::path& a) {
             replace(a / "pictures/flags/017.png", "not a picture at all, really");
         },
         "flags/017.png", "not a PNG file"},
        {"twice-as-large picture of the wrong size",
         [&](const fs::path& a) {
             fs::remove(a / "pictures/flags/017@2x.png");
             fs::copy_file(shipped / "pictures/flags/017.png", a / "pictures/flags/017@2x.png");
         },
         "flags/017@2x.png", "needs 672 x 504"},
        // The header is whole but the pictures break off: found at start-up, not when
        // first drawn (where the image library could loop on them for ever).
        {"backgrounds cut short",
         [&](const fs::path& a) {
             for (int i = 1; i <= 8; ++i) {
                 const std::string name = "pictures/backgrounds/00" + std::to_string(i) + ".png";
                 replace(a / name, head_of(shipped / name, 200));
             }
         },
         "backgrounds/00", "is cut short"},
        {"missing font", [](const fs::path& a) { fs::remove(a / "fonts/NotoSans-Bold.ttf"); },
         "NotoSans-Bold.ttf", "does not exist"},
        // A font cut short opens, then draws every text as nothing.
        {"font cut to half its length",
         [&](const fs::path& a) {
             replace(a / "fonts/NotoSans-Bold.ttf",
                     head_of(shipped / "fonts/NotoSans-Bold.ttf",
                             fs::file_size(shipped / "fonts/NotoSans-Bold.ttf") / 2));
         },
         "NotoSans-Bold.ttf", "is cut short"},
        {"font in place of a named pipe",
         [](const fs::path& a) { pipe_in_place_of(a / "fonts/NotoSans-Regular.ttf"); },
         "NotoSans-Regular.ttf", "named pipe"},
        {"font that is no font",
         [](const fs::path& a) {
             replace(a / "fonts/NotoSans-Regular.ttf", std::string("\0\1\0\0", 4) + "garbage");
         },
         "NotoSans-Regular.ttf", "cut short"},
        {"missing layout", [](const fs::path& a) { fs::remove(a / "layout/screens.json"); },
         "screens.json", "missing"},
        {"layout that is no JSON",
         [&](const fs::path& a) {
             replace(a / "layout/screens.json", head_of(shipped / "layout/screens.json", 500));
         },
         "screens.json", "line"},
        {"missing credits", [](const fs::path& a) { fs::remove(a / "about.txt"); }, "about.txt",
         "missing"},
        {"sound cut short",
         [&](const fs::path& a) {
             replace(a / "sounds/right.wav", head_of(shipped / "sounds/right.wav", 60));
         },
         "right.wav", "not a sound"},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder{"globequiz-window"};
        const fs::path assets = folder.path() / "assets";
        link_copy(shipped, assets);
        c.damage(assets);
        const GameRun run = run_game(assets, folder.path() / "store");
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.file), std::string::npos) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << c.what << ": " << run.output;
        // One line of the game's says it (a picture library may say its own first).
        const std::size_t line = run.output.find("globequiz: ");
        ASSERT_NE(line, std::string::npos) << c.what << ": " << run.output;
        EXPECT_EQ(run.output.find('\n', line), run.output.size() - 1)
            << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.file, line), std::string::npos) << c.what << ": " << run.output;
    }
}

// Drawing the screens stopped on them with "the game never reached splash".
TEST(WindowStartUp, FlagLinesMovedAwayFromTheirPicturesStopItWithTheLineAndBothCodes) {
    const fs::path shipped = fs::canonical(GLOBEQUIZ_ASSETS_DIR);
    TemporaryFolder folder{"globequiz-window"};
    const fs::path assets = folder.path() / "assets";
    link_copy(shipped, assets);
    // Lines 12 and 40: the rows of Denmark and the Bahamas.
    ::globequiz::testing::write_swapped(shipped / "content/flags.tsv", assets / "content/flags.tsv",
                                        12, 40);
    for (const std::string& extra :
         {std::string(), "--screenshots \"" + (folder.path() / "shots").string() + "\""}) {
        const GameRun run = run_game(assets, folder.path() / "store", extra);
        EXPECT_EQ(run.status, 1) << extra << ": " << run.output;
        EXPECT_NE(run.output.find("globequiz: " + (assets / "content/flags.tsv").string() +
                                  ":12: the row is for dk but picture 11 of FlagsloadMov is for "
                                  "bs\n"),
                  std::string::npos)
            << extra << ": " << run.output;
    }
}

// A trace that cannot be written is an error, not a game played with its trace lost.
TEST(WindowStartUp, ATraceThatCannotBeWrittenStopsTheGame) {
    TemporaryFolder store{"globequiz-window"};
    const GameRun run = run_game(GLOBEQUIZ_ASSETS_DIR, store.path(), "--trace /dev/full");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("globequiz: cannot write the trace file /dev/full"),
              std::string::npos)
        << run.output;
}

TEST(WindowStartUp, WithNoDisplayItSaysSoAndEndsWithTheStatusTheStartCommandFallsBackOn) {
    TemporaryFolder store{"globequiz-window"};
    // SDL's search for a display leaves a buffer of the session bus library behind, which a
    // sanitizer build would report as the game's own leak. With no session bus named, that
    // library forks to start one, and a sanitizer build's child can hang for good on an
    // allocator lock held at the fork: a bus address that refuses at once keeps it from
    // forking.
    const GameRun run = run_game(GLOBEQUIZ_ASSETS_DIR, store.path(), "",
                                 "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:1999 "
                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/globequiz-bus "
                                 "ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("globequiz: no display"), std::string::npos) << run.output;
}

TEST(WindowStartUp, AnUnknownOptionIsNamed) {
    TemporaryFolder store{"globequiz-window"};
    const GameRun run = run_game(GLOBEQUIZ_ASSETS_DIR, store.path(), "--colour blue");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("\"--colour\""), std::string::npos) << run.output;
}

}  // namespace
}  // namespace globequiz::frontend
