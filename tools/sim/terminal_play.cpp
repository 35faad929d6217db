#include "terminal_play.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "layout/layout.h"
#include "platform/application_exit.h"
#include "platform/calendar.h"
#include "platform/share_target.h"
#include "screen_art.h"
#include "shell/random.h"
#include "terminal_screen.h"

namespace globequiz::sim {

namespace {

termios g_saved_terminal;
bool g_raw = false;

void restore_terminal() {
    if (g_raw) {
        tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_terminal);
        std::fputs("\x1b[?25h\n", stdout);
        std::fflush(stdout);
        g_raw = false;
    }
}

void on_signal(int) {
    restore_terminal();
    std::_Exit(130);
}

bool enter_raw_mode() {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved_terminal) != 0)
        return false;
    termios raw = g_saved_terminal;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0)
        return false;
    g_raw = true;
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    std::fputs("\x1b[?25l", stdout);
    return true;
}

// Reads one key if one is waiting, within `wait_ms`.
int read_key(int wait_ms) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    if (poll(&fd, 1, wait_ms) <= 0)
        return -1;
    unsigned char c = 0;
    return read(STDIN_FILENO, &c, 1) == 1 ? c : -1;
}

class TerminalExit final : public ApplicationExit {
  public:
    void exit_application() override { requested = true; }
    bool requested = false;
};

// The terminal's size in text lines and columns; 24 x 80 when it does not say.
std::pair<int, int> terminal_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        return {size.ws_row, size.ws_col};
    return {24, 80};
}

}  // namespace

int play_in_terminal(KeyValueStore& store, ContentSource& content, const PictureFiles& pictures,
                     AdvertisingClient& ads, const GameSettings& settings, std::uint64_t seed,
                     const std::filesystem::path& assets) {
    std::string error;
    const auto layouts = layout::Layouts::load(assets / layout::kLayoutFile, error);
    if (!layouts) {
        std::cerr << "globequiz-sim: " << error << '\n';
        return 1;
    }
    std::optional<ScreenArt> art;
    // NO_COLOR asks programs not to colour their output: the pictures are then described.
    if (const char* no_colour = std::getenv("NO_COLOR"); !no_colour || !*no_colour) {
        art = ScreenArt::open(assets / "pictures", *layouts, error);
        if (!art)
            std::cerr << error << " (pictures are described instead)\n";
    }
    auto descriptions =
        layout::PictureDescriptions::open(assets / "pictures", pictures.keys_by_set(), error);
    if (!descriptions) {
        std::cerr << "globequiz-sim: " << error << '\n';
        return 1;
    }
    TerminalScreen terminal(*layouts, assets, std::move(art),
                            colour_depth_from(std::getenv("COLORTERM")), std::move(*descriptions));
    if (!enter_raw_mode()) {
        std::cerr << "globequiz-sim --play needs an interactive terminal to read keys from; to "
                     "watch a game played for you, run: globequiz-sim --games 1 --trace -\n";
        return 1;
    }
    Xoshiro256 random(seed);
    TerminalExit exit;
    SystemCalendar calendar;
    // A terminal has no clipboard of its own to reach: the shared text is printed when the
    // terminal game ends, to copy from there.
    KeptShare kept(ShareTarget::Result::shared);
    Engine engine(EngineServices{.random = random,
                                 .store = store,
                                 .content = &content,
                                 .pictures = &pictures,
                                 .advertising = &ads,
                                 .exit = &exit,
                                 .settings = settings,
                                 .calendar = &calendar,
                                 .share = &kept});
    engine.launch();

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::string shown;
    while (!exit.requested) {
        // A broken content table at start-up, or a question the tables leave no way to
        // build, stops the engine: the game ends with the message.
        if (engine.error()) {
            restore_terminal();
            std::cerr << "globequiz-sim: " << *engine.error() << '\n';
            return 1;
        }
        const int key = read_key(static_cast<int>(kTickMillis / 2));
        if (key == 3 || key == 27)
            break;  // Ctrl-C or Escape leaves the terminal game
        const auto [rows, columns] = terminal_size();
        const auto now = Clock::now();
        // The engine clamps a long gap (a suspended terminal) rather than firing many ticks.
        // The time up to a key passes before the key is taken, so that it is counted.
        engine.frame(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
        last = now;
        if (key > 0)
            terminal.press(engine, key, rows, columns);
        const std::string screen = terminal.render(engine, rows, columns);
        if (screen != shown) {
            shown = screen;
            std::fputs(screen.c_str(), stdout);
            std::fflush(stdout);
        }
    }
    restore_terminal();
    if (!kept.texts().empty())
        std::cout << kept.last() << '\n';
    return 0;
}

}  // namespace globequiz::sim
