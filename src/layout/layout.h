#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/overlays.h"
#include "names/screens.h"
#include "shell/view.h"

namespace globequiz::layout {

// Every front end places the engine's named pieces from one layout file
// (assets/layout/screens.json, its form in assets/layout/README.md), in the 480 x 800
// layout units of the portrait screen, and again in the 800 x 480 units of the landscape
// screen for windows wider than tall. The engine knows only the portrait units: the pieces
// it moves are mapped into the landscape screen by the host.
inline constexpr double kWidth = 480;
inline constexpr double kHeight = 800;

// Which of the two placements a host draws; the engine never knows.
enum class Orientation { portrait, landscape };

struct Units {
    double width = kWidth;
    double height = kHeight;
};

constexpr Units units_of(Orientation o) {
    return o == Orientation::portrait ? Units{kWidth, kHeight} : Units{kHeight, kWidth};
}

inline constexpr std::array<Orientation, 2> kOrientations{Orientation::portrait,
                                                          Orientation::landscape};

// The placement for an output of that shape: landscape when it is wider than tall.
constexpr Orientation orientation_for(double width, double height) {
    return width > height ? Orientation::landscape : Orientation::portrait;
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Colour {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Colour&) const = default;
};

enum class Align { left, centre, right };

// How a text piece is written: the font, the size it is drawn at when it fits, the
// smallest size it may shrink to, and whether it wraps onto several lines.
struct TextStyle {
    std::string font;  // "regular" or "bold"
    double size = 20;
    double min_size = 12;
    Colour colour;
    Align align = Align::centre;
    bool wrap = false;
};

// Where a piece's content comes from.
enum class Source {
    view,            // the engine sets it (text, picture, visibility, position)
    layout,          // fixed artwork or text given by the layout itself
    question_clock,  // the host draws it from Engine::question_clock()
    review,          // the host draws the game's review list (Engine::review()) in it
    // A bar of a chart: the host fills the share of its rectangle the engine gives it (the
    // view's fill), from the bottom up, in its colour.
    bar,
};

// Which coordinates of a piece the engine moves; the rest stay where the layout puts it.
enum class Moves { none, x, y, xy };

// One named piece of one screen.
struct Piece {
    std::string name;         // the engine's instance name, as in its view ("ButtonA")
    Rect rect;                // where it is drawn (before the engine moves it, for moved pieces)
    std::string picture_set;  // the picture manifest's set it shows; empty for none
    std::vector<std::string> picture_sets;  // all its sets, picture_set first: a picture index
                                            // comes from the first set that holds it
    std::optional<TextStyle> text;
    int z = 0;                // drawn in rising z; later pieces of equal z on top
    bool control = false;     // takes a completed tap
    bool touch_down = false;  // takes a finger touching down (the splash start control)
    std::string label;        // for controls: the text piece that names it
    std::string key;          // for controls: the key the terminal game offers for it
    std::string caption;      // for controls whose name is part of their artwork: that name
    std::string role;         // for controls: "back" (leaves the screen for the main menu),
                              // "menu" (the in-game menu); at most one control a role a screen

    Source source = Source::view;
    std::string fixed_text;  // source layout: the text it shows
    std::string text_file;   // source layout: a file under the assets folder whose text it shows
    int fixed_picture = 0;   // source layout: the picture of its set it shows (0 = none)
    // Drawn here as another screen left it: the engine sets it only on that screen.
    std::optional<Screen> set_on;
    Moves moves = Moves::none;
    double anchor_x = 0;  // the point of the piece that lands where the engine moves it,
    double anchor_y = 0;  // from the rectangle's top-left corner
    // Where an engine position (portrait units) lands in this placement's units:
    // offset + scale * position, the map from the piece's portrait rectangle to this one.
    struct Axis {
        double scale = 1;
        double offset = 0;
        double operator()(double v) const { return offset + scale * v; }
    };
    Axis motion_x;
    Axis motion_y;
    std::optional<Colour> colour;  // fill of a piece the host draws itself (a piece with
                                   // no picture or text is that fill)
    // The overlay whose pieces this one holds: while the engine shows that overlay, it is
    // drawn over the rest of the screen, and only the pieces nested in it are read out.
    std::optional<Overlay> overlay;

    // The piece's other form, for a screen that shows none of `alone_unless`: the same piece
    // with its own rectangle, text style and picture sets (a question with no picture takes
    // the picture's room). Empty for a piece with one form.
    std::vector<std::string> alone_unless;
    std::shared_ptr<const Piece> alone;

    bool takes_input() const { return control || touch_down; }
};

// The roles a control plays, for hosts that reach it by what it does (Escape, a menu key).
inline constexpr std::string_view kBackRole = "back";
inline constexpr std::string_view kMenuRole = "menu";
// Closes the overlay it sits in, back to the screen beneath; Escape takes it.
inline constexpr std::string_view kResumeRole = "resume";

struct ScreenLayout {
    Screen screen = Screen::loading;
    std::vector<Piece> pieces;  // in drawing order: rising z, file order within one z
};

// Where a piece is drawn now: its layout rectangle, moved by the engine where it moves it
// (the anchor landing on the engine's position).
Rect placed(const Piece& piece, const ::globequiz::Piece& state);

// Whether the view shows a piece: it and every piece it is nested in ("ButtonA" for
// "ButtonA.glowx") are visible.
bool shown(const View& view, std::string_view name);

// The form a piece takes in this view: its other form while the view shows none of the
// pieces that form waits on, the piece itself otherwise.
const Piece& arranged(const Piece& piece, const View& view);

// The piece a dotted name is nested in ("ButtonA.Buttontext" for
// "ButtonA.Buttontext.AnswerText"); empty at the top.
std::string_view parent_of(std::string_view name);

// The layout file, relative to the assets folder.
inline constexpr std::string_view kLayoutFile = "layout/screens.json";

// The screens of one orientation. Copies are cheap and share the parsed file.
class Layouts {
  public:
    // Reads and parses the layout file; a file that cannot be read is an error naming it.
    static std::optional<Layouts> load(const std::filesystem::path& file, std::string& error);
    // Reads the layout file's text. On problems, empty, with `error` holding one line per
    // problem, each naming the file, the screen and piece and what is wrong.
    static std::optional<Layouts> parse(std::string_view text, std::string_view file_name,
                                        std::string& error);

    // The layouts of the same file in that orientation. A screen the file gives no
    // landscape placement keeps its portrait one there (`placed_in` tells which).
    Layouts oriented(Orientation orientation) const;
    Orientation orientation() const { return orientation_; }
    // Whether the file places the screen in that orientation (always in portrait).
    bool placed_in(Orientation orientation, Screen screen) const;
    // The units the screen's pieces are placed in, in this orientation.
    Units units(Screen screen) const;

    const ScreenLayout& screen(Screen screen) const;
    const Piece* piece(Screen screen, std::string_view name) const;
    // The top-most control of the screen whose rectangle holds the point, if any.
    const Piece* control_at(Screen screen, double x, double y) const;
    // The same among the controls the view shows, each where the engine has placed it: a
    // hidden control takes no touch away from one beneath it.
    const Piece* control_at(Screen screen, double x, double y, const View& view) const;
    // The screen's controls in reading order (top to bottom, left to right), for keyboard
    // focus and the accessible mirror.
    std::vector<const Piece*> controls(Screen screen) const;
    // The screen's control with that role ("back", "menu"), if it has one.
    const Piece* control_with_role(Screen screen, std::string_view role) const;
    // The piece that holds an overlay's pieces on a screen, if the screen has that overlay.
    const Piece* overlay_piece(Screen screen, Overlay overlay) const;
    // The control the terminal game binds to a key on a screen ("any" matches every key).
    const Piece* control_for_key(Screen screen, std::string_view key) const;

  private:
    struct Placements {
        std::vector<ScreenLayout> portrait;
        std::vector<ScreenLayout> landscape;  // every screen; a copy of portrait where unplaced
        std::vector<Screen> placed_landscape;
    };
    const std::vector<ScreenLayout>& screens() const;

    std::shared_ptr<const Placements> file_ = std::make_shared<Placements>();
    Orientation orientation_ = Orientation::portrait;
};

}  // namespace globequiz::layout
