/*
 * Turns the JSON layout file into pieces placed on each screen, in portrait and landscape, and
 * answers where a piece lies and which control a touch or a key means. Layouts::load reads the
 * text and parse() checks it: Reader builds the pieces, check_screen compares them with one
 * another, and what is wrong is gathered in one Problems list instead of stopping at the first. If
 * there is any problem, no layouts are returned. The lookups then walk a screen's pieces in
 * drawing order, which parse() has set by sorting on z.
 */
#include "layout/layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <utility>

#include <nlohmann/json.hpp>

#include "layout/file_text.h"

namespace globequiz::layout {

namespace {

using nlohmann::json;

// Collects every problem of a file; each line names the file and where in it.
class Problems {
  public:
    explicit Problems(std::string_view file) : file_(file) {}

    // An empty place is left out together with its colon, so a problem of the file as a whole
    // follows the file name directly.
    void add(std::string_view where, const std::string& what) {
        std::string line(file_);
        line += ": ";
        if (!where.empty()) {
            line += where;
            line += ": ";
        }
        line += what;
        lines_.push_back(std::move(line));
    }
    bool any() const { return !lines_.empty(); }
    // Puts newlines between the lines and none after the last; without problems the text is empty.
    std::string text() const {
        std::string out;
        for (const std::string& line : lines_)
            out += (out.empty() ? "" : "\n") + line;
        return out;
    }

  private:
    std::string file_;
    std::vector<std::string> lines_;
};

std::string in_quotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string piece_place(std::string_view screen, std::string_view piece) {
    return "screen " + in_quotes(screen) + ", piece " + in_quotes(piece);
}

// As a stream writes a double by default: six significant digits, no trailing zeros.
std::string number_text(double v) {
    // With six significant digits the longest finite results have 13 characters, such as
    // -1.23457e+308, so 32 bytes leave room.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Nothing is returned for a name that belongs to no screen; the callers turn that into a problem
// with its place.
std::optional<Screen> screen_named(std::string_view name) {
    for (Screen s : kScreens) {
        if (screen_name(s) == name)
            return s;
    }
    return std::nullopt;
}

// The value of one hexadecimal digit in either case, or -1 for any other character: 7 gives 7, and
// both c and C give 12.
int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Colour> read_colour(const json& value) {
    if (!value.is_string())
        return std::nullopt;
    const std::string text = value.get<std::string>();
    // Only 7 or 9 characters pass, so the loop below meets whole pairs of digits and text[i + 1]
    // stays inside the text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts at 255, so the short form is opaque. The long form #1e90ff80 gives 30, 144, 255
    // and 128; the first of them is 1 * 16 + 14.
    unsigned char bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        const int hi = hex_digit(text[i]);
        const int lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[b] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return Colour{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Reports the fields whose names are not in the list, so that a misspelt optional field is told to
// the writer instead of silently having no effect. The caller must have made sure that the value
// is an object, as other values have no keys.
void check_fields(const json& object, std::span<const std::string_view> known,
                  std::string_view where, Problems& problems) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            problems.add(where, "unknown field " + in_quotes(it.key()));
    }
}

// Turns down infinity and NaN as well as other types. Comparisons with NaN are false, so it would
// slip through range checks such as x < 0.
bool is_number(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// Goes on after a bad value, so that the problems of a style are reported together, and returns
// the style only if no value failed. font, size, min_size and colour are required; align falls
// back to centre and wrap to false. An unknown field does not hold the style back, but its problem
// still fails the file in parse().
std::optional<TextStyle> read_style(const json& object, std::string_view where,
                                    Problems& problems) {
    if (!object.is_object()) {
        problems.add(where, "a text style is an object");
        return std::nullopt;
    }
    constexpr std::array<std::string_view, 6> kStyleFields{"font",   "size",  "min_size",
                                                           "colour", "align", "wrap"};
    check_fields(object, kStyleFields, where, problems);
    TextStyle style;
    bool ok = true;
    const auto fail = [&](const std::string& what) {
        problems.add(where, what);
        ok = false;
    };
    // value() gives the null default for a missing field. Null equals neither name, so a missing
    // font is reported in the same way as a wrong one.
    const json font = object.value("font", json());
    if (font != "regular" && font != "bold") {
        fail("font must be \"regular\" or \"bold\"");
    } else {
        style.font = font.get<std::string>();
    }
    const json size = object.value("size", json());
    const json min_size = object.value("min_size", json());
    if (!is_number(size) || size.get<double>() <= 0) {
        fail("size must be a number above 0");
    } else {
        style.size = size.get<double>();
    }
    if (!is_number(min_size) || min_size.get<double>() <= 0) {
        fail("min_size must be a number above 0");
    } else {
        style.min_size = min_size.get<double>();
        if (style.min_size > style.size)
            fail("min_size " + number_text(style.min_size) + " is above size " +
                 number_text(style.size));
    }
    if (auto colour = read_colour(object.value("colour", json()))) {
        style.colour = *colour;
    } else {
        fail("bad colour " + object.value("colour", json()).dump() +
             " (expected \"#rrggbb\" or \"#rrggbbaa\")");
    }
    const json align = object.value("align", json("centre"));
    if (align == "left") {
        style.align = Align::left;
    } else if (align == "centre") {
        style.align = Align::centre;
    } else if (align == "right") {
        style.align = Align::right;
    } else {
        fail("align must be \"left\", \"centre\" or \"right\"");
    }
    const json wrap = object.value("wrap", json(false));
    if (!wrap.is_boolean()) {
        fail("wrap must be true or false");
    } else {
        style.wrap = wrap.get<bool>();
    }
    return ok ? std::optional<TextStyle>(style) : std::nullopt;
}

// Gives a rectangle only if it has an area and lies inside the given units. Touching the border is
// allowed: on the 800 x 480 landscape screen x 700 with width 100 ends at 800 and passes, while
// width 101 is refused.
std::optional<Rect> read_rect(const json& value, std::string_view where, Problems& problems,
                              Units units = {}) {
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), is_number)) {
        problems.add(where, "rect must be [x, y, width, height] in layout units");
        return std::nullopt;
    }
    const Rect r{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
                 value[3].get<double>()};
    // Written out only for a message: a layout holds hundreds of rectangles.
    const auto shown = [&r] {
        return number_text(r.x) + ", " + number_text(r.y) + ", " + number_text(r.width) + ", " +
               number_text(r.height);
    };
    if (r.width <= 0 || r.height <= 0) {
        problems.add(where, "rect [" + shown() + "] has no area");
        return std::nullopt;
    }
    if (r.x < 0 || r.y < 0 || r.x + r.width > units.width || r.y + r.height > units.height) {
        problems.add(where, "rect [" + shown() + "] lies outside the " + number_text(units.width) +
                                " x " + number_text(units.height) + " screen");
        return std::nullopt;
    }
    return r;
}

constexpr std::array<std::string_view, 20> kPieceFields{
    "name",   "rect",    "z",      "picture_set", "text_style", "control",   "label",
    "key",    "caption", "role",   "source",      "text",       "text_file", "picture",
    "set_on", "moves",   "anchor", "colour",      "overlay",    "alone"};
constexpr std::array<std::string_view, 4> kAloneFields{"unless", "rect", "text_style",
                                                       "picture_set"};

// Reads one piece, field group by field group; each group adds its problems under the
// piece's place.
struct Reader {
    // Both members refer to objects that live in parse(), so a Reader must not outlast the call
    // that made it. The styles have to be complete before the first piece is read.
    Problems& problems;
    const std::map<std::string, TextStyle, std::less<>>& styles;

    // A piece without a usable name is dropped at once, since the other messages give the name as
    // their place; it is reported by its position instead, counted from 1. Any other piece is
    // returned even if some of its fields were wrong. Its problems are already noted, so the file
    // fails anyway, and check_screen can still find the piece by name.
    std::optional<Piece> piece(const json& object, Screen screen, std::size_t index) {
        const std::string screen_text(screen_name(screen));
        if (!object.is_object() || !object.contains("name") || !object["name"].is_string() ||
            object["name"].get<std::string>().empty()) {
            problems.add(
                "screen " + in_quotes(screen_text) + ", piece " + std::to_string(index + 1),
                "a piece is an object with a non-empty \"name\"");
            return std::nullopt;
        }
        Piece p;
        p.name = object["name"].get<std::string>();
        const std::string where = piece_place(screen_text, p.name);
        const auto fail = [&](const std::string& what) { problems.add(where, what); };
        check_fields(object, kPieceFields, where, problems);

        // The order matters here. read_source checks the text style, the picture sets and the
        // control, so these are read before it; read_set_on looks at the source, and read_motion
        // at the rectangle. read_alone comes last because it copies the piece as read so far and
        // checks its motion and control.
        const bool placed = read_place(object, p, where);
        read_pictures(object, p, fail);
        read_text_style(object, p, where, fail);
        read_control(object, p, fail);
        read_source(object, p, fail);
        read_set_on(object, p, screen, fail);
        read_motion(object, p, placed, fail);
        if (object.contains("colour")) {
            if (auto colour = read_colour(object["colour"])) {
                p.colour = colour;
            } else {
                fail("bad colour " + object["colour"].dump() +
                     " (expected \"#rrggbb\" or \"#rrggbbaa\")");
            }
        }
        read_overlay(object, p, fail);
        read_alone(object, p, where, fail);
        return p;
    }

  private:
    using Fail = std::function<void(const std::string&)>;

    // The other form: the pieces it waits on, and the rectangle, text style and picture
    // sets it takes over from the piece's own.
    void read_alone(const json& object, Piece& p, const std::string& where, const Fail& fail) {
        if (!object.contains("alone"))
            return;
        const json& alone = object["alone"];
        const std::string inner = where + ", alone";
        if (!alone.is_object()) {
            fail("alone is an object with \"unless\" and what the other form changes");
            return;
        }
        check_fields(alone, kAloneFields, inner, problems);
        const json unless = alone.value("unless", json());
        if (!unless.is_array() || unless.empty()) {
            problems.add(inner, "unless lists the pieces whose showing keeps the piece's own form");
            return;
        }
        // The names are only gathered here. check_screen looks them up once the whole screen is
        // read, so a piece may wait on one that is listed after it.
        for (const json& name : unless) {
            if (!name.is_string() || name.get<std::string>().empty()) {
                problems.add(inner, "unless lists the names of pieces of this screen");
                return;
            }
            p.alone_unless.push_back(name.get<std::string>());
        }
        // The other form starts as a copy of the piece and changes only what the block names. Its
        // list of names is emptied, and p.alone is not set yet, so the form holds no further form.
        Piece other = p;
        other.alone_unless.clear();
        if (alone.contains("rect")) {
            if (const auto rect = read_rect(alone["rect"], inner, problems))
                other.rect = *rect;
        }
        const auto inner_fail = [&](const std::string& what) { problems.add(inner, what); };
        if (alone.contains("picture_set")) {
            // read_pictures adds to the list it finds, so without this the piece's own sets would
            // stay in front of the new ones.
            other.picture_sets.clear();
            read_pictures(alone, other, inner_fail);
            if (p.picture_sets.empty())
                inner_fail("a picture_set here needs one on the piece");
        }
        if (alone.contains("text_style")) {
            read_text_style(alone, other, inner, inner_fail);
            if (!p.text)
                inner_fail("a text_style here needs one on the piece");
        }
        // control_at and placed() work with the piece's own rectangle and do not ask arranged(),
        // so a control or a moving piece with a second form would be looked for in the wrong
        // place.
        if (p.moves != Moves::none || p.takes_input())
            fail("alone is only for pieces that the engine neither moves nor takes touches on");
        // The form is shared and constant: the landscape copy of the piece points to the same one
        // until place_wide gives it its own.
        p.alone = std::make_shared<const Piece>(std::move(other));
    }

    // The rectangle and z; whether the rectangle was read.
    bool read_place(const json& object, Piece& p, const std::string& where) {
        const auto rect = read_rect(object.value("rect", json()), where, problems);
        if (rect)
            p.rect = *rect;
        // z may be left out and is then 0. Pieces of equal z keep the order of the file, because
        // parse() sorts them stably.
        const json z = object.value("z", json(0));
        if (!z.is_number_integer()) {
            problems.add(where, "z must be a whole number");
        } else {
            p.z = z.get<int>();
        }
        return rect.has_value();
    }

    // Takes one name or a list and adds to the sets the piece already holds, so a caller that
    // wants to replace them clears them first. picture_set becomes the first of the list: with a
    // and b it is a. One bad name empties the list again, and a missing field adds nothing and is
    // no problem.
    static void read_pictures(const json& object, Piece& p, const Fail& fail) {
        const json sets = object.value("picture_set", json());
        if (sets.is_string() && !sets.get<std::string>().empty()) {
            p.picture_sets.push_back(sets.get<std::string>());
        } else if (sets.is_array() && !sets.empty()) {
            for (const json& s : sets) {
                if (!s.is_string() || s.get<std::string>().empty()) {
                    fail("picture_set lists the names of picture sets");
                    p.picture_sets.clear();
                    break;
                }
                p.picture_sets.push_back(s.get<std::string>());
            }
        } else if (!sets.is_null()) {
            fail("picture_set is a picture set's name or a list of them");
        }
        if (!p.picture_sets.empty())
            p.picture_set = p.picture_sets.front();
    }

    // A string is looked up among the file's named styles, and the piece gets its own copy of the
    // style found. An object is a style written in place and goes through the same reading as a
    // named one.
    void read_text_style(const json& object, Piece& p, const std::string& where, const Fail& fail) {
        if (!object.contains("text_style"))
            return;
        const json& style = object["text_style"];
        if (style.is_string()) {
            auto it = styles.find(style.get<std::string>());
            if (it == styles.end()) {
                fail("unknown text style " + in_quotes(style.get<std::string>()));
            } else {
                p.text = it->second;
            }
        } else {
            // read_style adds its problems itself, under the longer place. If the style fails,
            // p.text becomes empty, so later checks treat the piece as one without text.
            p.text = read_style(style, where + ", text_style", problems);
        }
    }

    // The kind of touch it takes and what names it: label, key, caption and role.
    static void read_control(const json& object, Piece& p, const Fail& fail) {
        const json control = object.value("control", json());
        if (control == "tap") {
            p.control = true;
        } else if (control == "touch_down") {
            p.touch_down = true;
        } else if (!control.is_null()) {
            fail("control must be \"tap\" or \"touch_down\"");
        }
        // Each field is paired with the member it fills, so that the four texts share one set of
        // checks; p.*member below writes to the member of the pair at hand. The control is read
        // before this, as takes_input() is asked for each of them.
        const std::pair<const char*, std::string Piece::*> texts[] = {{"label", &Piece::label},
                                                                      {"key", &Piece::key},
                                                                      {"caption", &Piece::caption},
                                                                      {"role", &Piece::role}};
        for (const auto& [field, member] : texts) {
            if (!object.contains(field))
                continue;
            const json& v = object[field];
            if (!v.is_string() || v.get<std::string>().empty()) {
                fail(std::string(field) + " must be a non-empty text");
                continue;
            }
            // The value is stored even when this is reported, which lets check_screen look at it
            // as well.
            if (!p.takes_input())
                fail(std::string(field) + " is only for controls");
            p.*member = v.get<std::string>();
        }
        // size() counts bytes, so one character means one byte here: a letter that takes two bytes
        // in UTF-8 is refused.
        if (!p.key.empty() && p.key != "any" && p.key.size() != 1)
            fail("key " + in_quotes(p.key) + " must be one character or \"any\"");
    }

    // Where its content comes from, and the fixed content of a layout piece.
    static void read_source(const json& object, Piece& p, const Fail& fail) {
        const json source = object.value("source", json("view"));
        if (source == "view") {
            p.source = Source::view;
        } else if (source == "layout") {
            p.source = Source::layout;
        } else if (source == "question_clock") {
            p.source = Source::question_clock;
        } else if (source == "review") {
            p.source = Source::review;
        } else if (source == "bar") {
            p.source = Source::bar;
        } else {
            fail("source must be \"view\", \"layout\", \"question_clock\", \"review\" or \"bar\"");
        }
        if (object.contains("text")) {
            if (!object["text"].is_string()) {
                fail("text must be a text");
            } else {
                p.fixed_text = object["text"].get<std::string>();
            }
        }
        if (object.contains("text_file")) {
            if (!object["text_file"].is_string() ||
                object["text_file"].get<std::string>().empty()) {
                fail("text_file must name a file under the assets folder");
            } else {
                p.text_file = object["text_file"].get<std::string>();
            }
        }
        if (object.contains("picture")) {
            if (!object["picture"].is_number_integer() || object["picture"].get<int>() < 1) {
                fail("picture must be a picture number from 1");
            } else {
                p.fixed_picture = object["picture"].get<int>();
            }
        }
        // A plain panel (a colour, no picture and no text) is fixed by its colour.
        const bool panel = object.contains("colour") && !object.contains("picture_set") &&
                           !object.contains("text_style");
        // This goes by the fields that are written, not by the values that were read. A text of
        // the wrong type is therefore reported once, without a second message that the piece has
        // no content.
        const bool fixed =
            object.contains("text") || object.contains("text_file") || object.contains("picture");
        if (fixed && p.source != Source::layout)
            fail("text, text_file and picture are only for pieces whose source is \"layout\"");
        if (p.source == Source::layout) {
            if (!fixed && !panel)
                fail(
                    "a piece whose source is \"layout\" needs a text, text_file, picture or, "
                    "as a plain panel, a colour");
            if ((object.contains("text") || object.contains("text_file")) && !p.text)
                fail("a fixed text needs a text_style");
            if (object.contains("picture") && p.picture_sets.empty())
                fail("a fixed picture needs a picture_set");
            if (p.takes_input())
                fail("a control is set by the engine, its source cannot be \"layout\"");
        }
        if (p.source == Source::review && !p.text)
            fail("the review list needs a text_style for its entries");
        if (p.source == Source::bar &&
            (!object.contains("colour") || p.text || !p.picture_sets.empty() || p.takes_input()))
            fail("a bar needs a colour and shows no text, picture or control");
        if (p.source == Source::question_clock && !object.contains("colour") && !p.text)
            fail(
                "the question clock needs a colour for its countdown or a text_style for its "
                "seconds");
    }

    static void read_overlay(const json& object, Piece& p, const Fail& fail) {
        if (!object.contains("overlay"))
            return;
        const json& v = object["overlay"];
        // A value that is not a string matches no overlay and ends at the same message as an
        // unknown name. dump() shows it there as it stands in the JSON.
        for (Overlay overlay : kOverlays) {
            if (v.is_string() && v.get<std::string>() == overlay_name(overlay)) {
                p.overlay = overlay;
                return;
            }
        }
        fail("overlay names an unknown overlay " + v.dump());
    }

    static void read_set_on(const json& object, Piece& p, Screen screen, const Fail& fail) {
        if (!object.contains("set_on"))
            return;
        const json& v = object["set_on"];
        // A value that is not a string gives nothing here and so shares the message for an unknown
        // screen.
        auto other = v.is_string() ? screen_named(v.get<std::string>()) : std::nullopt;
        if (!other) {
            fail("set_on names an unknown screen " + v.dump());
        } else if (*other == screen) {
            fail("set_on names its own screen");
        } else if (p.source != Source::view) {
            fail("set_on is only for pieces the engine sets");
        } else {
            p.set_on = other;
        }
    }

  public:
    // A screen's landscape placement: every piece of its portrait layout (`portrait`, in
    // drawing order) again, at a rectangle of the 800 x 480 landscape screen, optionally
    // with its own picture set or text style. Empty when the block has a problem.
    std::optional<ScreenLayout> landscape(const json& block, const ScreenLayout& portrait) {
        const std::string screen_text(screen_name(portrait.screen));
        const std::string where = "screen " + in_quotes(screen_text) + ", landscape";
        if (!block.is_object()) {
            problems.add(where, "a landscape placement is an object of the screen's pieces");
            return std::nullopt;
        }
        bool ok = true;
        // This pass finds names in the block that the screen does not have, and the next one finds
        // pieces that the block leaves out. Only when both find nothing do the two sets of names
        // agree.
        for (auto it = block.begin(); it != block.end(); ++it) {
            const bool known = std::any_of(portrait.pieces.begin(), portrait.pieces.end(),
                                           [&](const Piece& p) { return p.name == it.key(); });
            if (!known) {
                problems.add(where, "no piece " + in_quotes(it.key()) + " on this screen");
                ok = false;
            }
        }
        // The copy keeps the drawing order, the controls, the sources and whatever else the
        // portrait pieces say. place_wide then changes the placement and, where the entry says so,
        // the pictures and the text style.
        ScreenLayout wide = portrait;
        for (Piece& p : wide.pieces) {
            const std::string at = where + ", piece " + in_quotes(p.name);
            if (!block.contains(p.name)) {
                problems.add(at, "missing: every piece of the screen needs a landscape rect");
                ok = false;
                continue;
            }
            // The call stands before ok, so that it also runs for the pieces after one that
            // failed; the other way round, && would skip them and their problems would go
            // unreported.
            ok = place_wide(block[p.name], p, at) && ok;
        }
        return ok ? std::optional<ScreenLayout>(std::move(wide)) : std::nullopt;
    }

  private:
    // One piece's landscape entry: a rect, or {"rect", "picture_set", "text_style"}, and for
    // a piece with another form when it stands alone, {"rect", ..., "alone": {"rect", ...}}:
    // that form is placed in landscape too.
    bool place_wide(const json& entry, Piece& p, const std::string& where) {
        bool ok = true;
        const auto fail = [&](const std::string& what) {
            problems.add(where, what);
            ok = false;
        };
        if (p.alone) {
            const json* alone =
                entry.is_object() && entry.contains("alone") ? &entry["alone"] : nullptr;
            if (!alone) {
                fail(
                    "missing: a piece with an \"alone\" form needs its landscape \"alone\" "
                    "entry too");
            } else {
                // The shared form is constant and the portrait piece still points to it, so a copy
                // is placed and then put in its stead for landscape only.
                Piece other = *p.alone;
                if (place_wide(*alone, other, where + ", alone"))
                    p.alone = std::make_shared<const Piece>(std::move(other));
                else
                    ok = false;
            }
        } else if (entry.is_object() && entry.contains("alone")) {
            fail("alone is only for pieces whose portrait placement has an \"alone\" form");
        }
        // An array is the rectangle itself, while an object holds it under rect. Any other value
        // goes on to read_rect, which reports it.
        const json* rect_value = &entry;
        if (entry.is_object()) {
            constexpr std::array<std::string_view, 4> kWideFields{"rect", "picture_set",
                                                                  "text_style", "alone"};
            check_fields(entry, kWideFields, where, problems);
            if (!entry.contains("rect")) {
                fail("a landscape entry needs a rect");
                return false;
            }
            rect_value = &entry["rect"];
            if (entry.contains("picture_set")) {
                p.picture_sets.clear();
                read_pictures(entry, p, fail);
            }
            if (entry.contains("text_style")) {
                if (!p.text)
                    fail("text_style is only for pieces that show text");
                read_text_style(entry, p, where, fail);
            }
        }
        const auto rect = read_rect(*rect_value, where, problems, units_of(Orientation::landscape));
        if (!rect)
            return false;
        // The engine moves the piece in portrait units: the map from its portrait rectangle
        // to this one carries its positions (and its anchor) across.
        const double sx = rect->width / p.rect.width;
        const double sy = rect->height / p.rect.height;
        // Scale first, then offset. From x 100 and width 50 to x 300 and width 100, the scale is 2
        // and the offset 300 - 100 * 2 = 100, so portrait 100 lands on 300 and portrait 150 on
        // 400, the two edges of the landscape rectangle.
        p.motion_x = {sx, rect->x - p.rect.x * sx};
        p.motion_y = {sy, rect->y - p.rect.y * sy};
        // The anchor is a distance from the rectangle's corner, so it takes the scale but not the
        // offset: 10 at scale 2 becomes 20.
        p.anchor_x *= sx;
        p.anchor_y *= sy;
        // Replaced only now, because the scales and offsets above are worked out from the portrait
        // rectangle.
        p.rect = *rect;
        return ok;
    }

    // The coordinates the engine moves and the anchor that lands on its position.
    static void read_motion(const json& object, Piece& p, bool placed, const Fail& fail) {
        // moves may be left out, which leaves the piece where the layout puts it. A missing field
        // arrives as null and is told apart from a wrong value below.
        const json moves = object.value("moves", json());
        if (moves == "x") {
            p.moves = Moves::x;
        } else if (moves == "y") {
            p.moves = Moves::y;
        } else if (moves == "xy") {
            p.moves = Moves::xy;
        } else if (!moves.is_null()) {
            fail("moves must be \"x\", \"y\" or \"xy\"");
        }
        if (!object.contains("anchor"))
            return;
        const json& a = object["anchor"];
        if (!a.is_array() || a.size() != 2 || !is_number(a[0]) || !is_number(a[1])) {
            fail("anchor must be [x, y] from the rectangle's top-left corner");
            return;
        }
        p.anchor_x = a[0].get<double>();
        p.anchor_y = a[1].get<double>();
        if (p.moves == Moves::none)
            fail("anchor is only for pieces the engine moves");
        // If the rectangle was not read, there is nothing to measure against and the check is
        // passed over. The edges count as inside: on a piece 40 wide, 40 passes and 41 does not.
        if (placed && (p.anchor_x < 0 || p.anchor_y < 0 || p.anchor_x > p.rect.width ||
                       p.anchor_y > p.rect.height))
            fail("anchor lies outside the piece");
    }
};

// What holds between the pieces of one screen.
void check_screen(const ScreenLayout& layout, Problems& problems) {
    const std::string screen_text(screen_name(layout.screen));
    // The keys and pointers lead into layout.pieces, so they hold only while that list is
    // unchanged. parse() sorts it after this check, when the map is gone.
    std::map<std::string_view, const Piece*> by_name;
    // A pass of its own fills the map, so that a label or an unless may name a piece further down.
    // emplace keeps the first piece of a name and answers false for a second one.
    for (const Piece& p : layout.pieces) {
        if (!by_name.emplace(p.name, &p).second)
            problems.add(piece_place(screen_text, p.name), "the screen has this piece twice");
    }
    std::map<std::string_view, std::string_view> keys;
    std::map<std::string_view, std::string_view> roles;
    for (const Piece& p : layout.pieces) {
        const std::string where = piece_place(screen_text, p.name);
        for (const std::string& name : p.alone_unless) {
            if (!by_name.contains(name))
                problems.add(where + ", alone",
                             "unless names " + in_quotes(name) + ", no piece of this screen");
        }
        if (!p.label.empty()) {
            auto it = by_name.find(p.label);
            if (it == by_name.end()) {
                problems.add(where, "label " + in_quotes(p.label) + " is no piece of this screen");
            } else if (!it->second->text) {
                problems.add(where, "label " + in_quotes(p.label) + " has no text_style");
            }
        }
        // If two controls had the same key, their order would decide which one control_for_key
        // finds, so a screen may give a key only once. This holds for "any" too.
        if (!p.key.empty()) {
            auto [it, fresh] = keys.emplace(p.key, p.name);
            if (!fresh)
                problems.add(where, "key " + in_quotes(p.key) + " is already " +
                                        in_quotes(it->second) + "'s");
        }
        // control_with_role stops at the first match, so a second piece with the same role would
        // not be found.
        if (!p.role.empty()) {
            auto [it, fresh] = roles.emplace(p.role, p.name);
            if (!fresh)
                problems.add(where, "role " + in_quotes(p.role) + " is already " +
                                        in_quotes(it->second) + "'s");
        }
    }
}

}  // namespace

// Where a piece is at the moment. If the engine has not moved it, that is the rectangle of the
// layout. Otherwise the engine's position, in portrait units, goes through the motion map and the
// anchor is taken off, so that the anchor point lands on the position: mapped to 200 with an
// anchor of 10, the left edge is at 190. A coordinate the piece does not move in keeps its layout
// value, and the size stays the same.
Rect placed(const Piece& piece, const ::globequiz::Piece& state) {
    Rect r = piece.rect;
    if (!state.moved)
        return r;
    if (piece.moves == Moves::x || piece.moves == Moves::xy)
        r.x = piece.motion_x(state.x) - piece.anchor_x;
    if (piece.moves == Moves::y || piece.moves == Moves::xy)
        r.y = piece.motion_y(state.y) - piece.anchor_y;
    return r;
}

// Cuts a name at its last dot: a.b.c gives a.b, that gives a, and that gives an empty name, which
// ends the loop in shown(). The result points into the characters of the given name and is valid
// only as long as they are.
std::string_view parent_of(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
}

// Chooses the form in which a piece is drawn. One shown piece from its list is enough to keep its
// own form; the other form is used only when none of them shows. The result refers to the given
// piece or to the form it holds, so it must not be kept longer than the piece.
const Piece& arranged(const Piece& piece, const View& view) {
    if (!piece.alone)
        return piece;
    for (const std::string& name : piece.alone_unless) {
        if (shown(view, name))
            return piece;
    }
    return *piece.alone;
}

// A piece shows only if the view has both it and its parents visible: for menu.play, first
// menu.play and then menu are asked. Hiding a parent thus hides what is below it. An empty name
// asks nothing and counts as shown.
bool shown(const View& view, std::string_view name) {
    for (; !name.empty(); name = parent_of(name)) {
        if (!view.visible(name))
            return false;
    }
    return true;
}

// A text that is not JSON, or not an object, ends the reading at once; after that, problems are
// gathered to the end and put into error, one to a line. error is written only when nothing is
// returned, so a caller should look at the result and not at the text.
std::optional<Layouts> Layouts::parse(std::string_view text, std::string_view file_name,
                                      std::string& error) {
    Problems problems(file_name);
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // Report the line and column of the byte where reading stopped.
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = std::string(file_name) + ":" + std::to_string(line) + ":" + std::to_string(column) +
                ": not valid JSON (" + e.what() + ")";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = std::string(file_name) + ": the layout file is one JSON object";
        return std::nullopt;
    }
    // "world_map" is the map's projection, which the build writes into the engine.
    constexpr std::array<std::string_view, 5> kFileFields{"about", "units", "world_map", "styles",
                                                          "screens"};
    check_fields(doc, kFileFields, "", problems);
    // A missing field is compared as null and reported as well. The order counts, so [800, 480]
    // does not pass.
    if (doc.value("units", json()) != json::array({kWidth, kHeight}))
        problems.add("", "units must be [480, 800]");

    // Filled before any screen is read, because Reader looks names up while it reads the pieces. A
    // style that failed is left out, so the pieces that name it are reported too.
    std::map<std::string, TextStyle, std::less<>> styles;
    if (doc.contains("styles")) {
        if (!doc["styles"].is_object()) {
            problems.add("styles", "styles is an object of named text styles");
        } else {
            for (auto it = doc["styles"].begin(); it != doc["styles"].end(); ++it) {
                if (auto style = read_style(it.value(), "style " + in_quotes(it.key()), problems))
                    styles.emplace(it.key(), *style);
            }
        }
    }

    Placements file;
    const json screens = doc.value("screens", json());
    if (!screens.is_object()) {
        problems.add("", "\"screens\" must be an object with one entry per screen");
    } else {
        // This loop finds names that are no screen; the one below goes through the known screens
        // and finds those that are missing.
        for (auto it = screens.begin(); it != screens.end(); ++it) {
            if (!screen_named(it.key()))
                problems.add("screen " + in_quotes(it.key()), "unknown screen");
        }
        Reader reader{problems, styles};
        for (Screen s : kScreens) {
            const std::string name(screen_name(s));
            ScreenLayout layout{s, {}};
            const json entry = screens.value(name, json());
            if (entry.is_null()) {
                problems.add("screen " + in_quotes(name), "missing: every screen needs a layout");
            } else if (!entry.is_object() || !entry.contains("pieces") ||
                       !entry["pieces"].is_array()) {
                problems.add("screen " + in_quotes(name), "a screen is an object with \"pieces\"");
            } else {
                constexpr std::array<std::string_view, 2> kScreenFields{"pieces", "landscape"};
                check_fields(entry, kScreenFields, "screen " + in_quotes(name), problems);
                const json& pieces = entry["pieces"];
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    if (auto piece = reader.piece(pieces[i], s, i))
                        layout.pieces.push_back(std::move(*piece));
                }
                check_screen(layout, problems);
                // Sorting comes before landscape() copies the layout, so that both orientations
                // draw in the same order. As the sort is stable, pieces with z 0, 1 and 0 end up
                // as first, third, second.
                std::stable_sort(layout.pieces.begin(), layout.pieces.end(),
                                 [](const Piece& a, const Piece& b) { return a.z < b.z; });
                if (entry.contains("landscape")) {
                    if (auto wide = reader.landscape(entry["landscape"], layout)) {
                        file.landscape.push_back(std::move(*wide));
                        file.placed_landscape.push_back(s);
                    }
                }
            }
            // A screen left unplaced in landscape keeps its portrait placement there.
            if (file.landscape.size() == file.portrait.size())
                file.landscape.push_back(layout);
            // Portrait is added last. Until then the landscape list is longer by one exactly when
            // this screen got a landscape layout, which is what the test above relies on. After it
            // both lists are equally long again, and layout can be moved from because nothing
            // reads it any more.
            file.portrait.push_back(std::move(layout));
        }
    }
    Layouts layouts;
    // Copies of a Layouts share this constant block, so copying one does not copy the pieces.
    // Pointers that the lookups give out stay valid as long as some copy still holds the block.
    layouts.file_ = std::make_shared<const Placements>(std::move(file));
    // The gathered problems take effect here: a single one, even an unknown field, fails the whole
    // file.
    if (problems.any()) {
        error = problems.text();
        return std::nullopt;
    }
    return layouts;
}

// The path serves as the file name in the messages. An empty file can be read, so it fails in
// parse() as text that is not JSON and not here.
std::optional<Layouts> Layouts::load(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = file_text(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return parse(*text, file.string(), error);
}

// The original keeps its orientation; only the copy looks at the other list of the same shared
// pieces.
Layouts Layouts::oriented(Orientation orientation) const {
    Layouts out = *this;
    out.orientation_ = orientation;
    return out;
}

// The landscape list also holds portrait copies for screens without a landscape block, so being in
// that list proves nothing. placed_landscape names the screens whose block was really read.
bool Layouts::placed_in(Orientation orientation, Screen screen) const {
    if (orientation == Orientation::portrait)
        return true;
    const auto& placed = file_->placed_landscape;
    return std::find(placed.begin(), placed.end(), screen) != placed.end();
}

// A screen that kept its portrait placement has to be measured in portrait units even while the
// device is in landscape, so the answer depends on the screen and not on the orientation alone.
Units Layouts::units(Screen screen) const {
    return placed_in(orientation_, screen) ? units_of(orientation_) : Units{};
}

const std::vector<ScreenLayout>& Layouts::screens() const {
    return orientation_ == Orientation::portrait ? file_->portrait : file_->landscape;
}

const ScreenLayout& Layouts::screen(Screen screen) const {
    for (const ScreenLayout& layout : screens()) {
        if (layout.screen == screen)
            return layout;
    }
    // parse() gives every screen a layout, so this is a programming mistake.
    static const ScreenLayout none{};
    return none;
}

// Null means that the screen has no piece of this name. The search is in the current orientation,
// so the same name gives another pointer once the layouts are turned.
const Piece* Layouts::piece(Screen screen, std::string_view name) const {
    for (const Piece& p : this->screen(screen).pieces) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// Goes by the rectangles of the layout alone, whether or not a control is hidden or has been
// moved. The form that takes a View considers both.
const Piece* Layouts::control_at(Screen screen, double x, double y) const {
    const auto& pieces = this->screen(screen).pieces;
    // Pieces are in drawing order, so the last one that holds the point is on top.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it->takes_input() && it->rect.contains(x, y))
            return &*it;
    }
    return nullptr;
}

const Piece* Layouts::control_at(Screen screen, double x, double y, const View& view) const {
    const auto& pieces = this->screen(screen).pieces;
    // From the top down again, but controls hidden themselves or through a parent are passed over,
    // so a touch reaches the one below them. The rest are tested at the place they have moved to.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it->takes_input() && shown(view, it->name) &&
            placed(*it, view.get(it->name)).contains(x, y))
            return &*it;
    }
    return nullptr;
}

std::vector<const Piece*> Layouts::controls(Screen screen) const {
    std::vector<const Piece*> out;
    for (const Piece& p : this->screen(screen).pieces) {
        if (p.takes_input())
            out.push_back(&p);
    }
    // Reading order: from top to bottom and, at equal y, from left to right. A control at y 10, x
    // 50 comes after one at y 10, x 20 and before one at y 12, x 0. Those at the same corner keep
    // their drawing order.
    std::stable_sort(out.begin(), out.end(), [](const Piece* a, const Piece* b) {
        if (a->rect.y != b->rect.y)
            return a->rect.y < b->rect.y;
        return a->rect.x < b->rect.x;
    });
    return out;
}

const Piece* Layouts::control_with_role(Screen screen, std::string_view role) const {
    for (const Piece& p : this->screen(screen).pieces) {
        if (p.role == role)
            return &p;
    }
    return nullptr;
}

// If several pieces name the overlay, the first in drawing order is given; null means that none
// does.
const Piece* Layouts::overlay_piece(Screen screen, Overlay overlay) const {
    for (const Piece& p : this->screen(screen).pieces) {
        if (p.overlay == overlay)
            return &p;
    }
    return nullptr;
}

// An exact key wins over "any" wherever the two stand, so the control for "any" is only remembered
// and given back after the whole screen has been searched. Without either the result is null.
const Piece* Layouts::control_for_key(Screen screen, std::string_view key) const {
    const Piece* any = nullptr;
    for (const Piece& p : this->screen(screen).pieces) {
        if (!p.takes_input())
            continue;
        if (p.key == key)
            return &p;
        if (p.key == "any")
            any = &p;
    }
    return any;
}

}  // namespace globequiz::layout
