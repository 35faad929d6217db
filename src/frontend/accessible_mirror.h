#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout.h"
#include "layout/picture_descriptions.h"
#include "shell/host_interface.h"
#include "shell/view.h"

namespace globequiz::frontend {

// What a screen reader is given of the screen on show: the same pieces the canvas draws,
// from the same view and layout, as text and buttons. The browser build turns it into DOM
// elements placed over the drawn ones.
struct MirrorText {
    std::string piece;
    std::string text;
    layout::Rect rect;
    bool operator==(const MirrorText&) const = default;
};

struct MirrorControl {
    std::string name;   // the control's piece, as the engine names it
    std::string label;  // its label text as drawn, or the caption its artwork carries
    layout::Rect rect;  // where it is drawn now
    // Controls that switch something on and off (the category toggles): whether it is on.
    std::optional<bool> pressed;
    bool operator==(const MirrorControl&) const = default;
};

// A picture that is the subject of a question, and what it shows in words.
struct MirrorPicture {
    std::string piece;
    std::string label;
    layout::Rect rect;
    bool operator==(const MirrorPicture&) const = default;
};

struct Mirror {
    Screen screen = Screen::loading;
    // What the screen is, for its heading and the page's title ("Main menu").
    std::string heading;
    // Texts announced as each comes or changes: the question, the result of an answer and
    // the game-over summary's lines.
    std::vector<MirrorText> live;
    // Every other text on show, in reading order, labels of controls left out.
    std::vector<MirrorText> texts;
    // The question's picture, described (at most one).
    std::vector<MirrorPicture> pictures;
    // The visible controls in reading order, which is also the keyboard's order.
    std::vector<MirrorControl> controls;
    // The control with the keyboard focus; empty for none.
    std::string focus;
    // The units the rectangles are in (the screen's placement, portrait or landscape).
    double width = layout::kWidth;
    double height = layout::kHeight;
    // The review screen: every entry of its list as one text, in order, and where the list
    // is drawn.
    std::vector<std::string> review;
    layout::Rect review_rect;
    bool operator==(const Mirror&) const = default;
};

// The mirror of `screen` as `view` shows it. `text_files` holds the texts of the files that
// layout pieces show (the About screen's credits), by the file name the layout gives; a
// text piece whose text is empty is left out. `answering` is the canvas's own (the answer
// buttons take taps, SceneContext::answering): the result of the question before is then
// not drawn, so it is not in the mirror either. The clocks and the score are named as a
// listener needs them ("Game time 98 seconds", "Score 245"), not bare numbers. With
// `descriptions`, the question's picture is described.
Mirror mirror_of(const layout::Layouts& layouts, Screen screen, const View& view,
                 std::string_view focus,
                 const std::map<std::string, std::string, std::less<>>& text_files = {},
                 bool answering = false, const layout::PictureDescriptions* descriptions = nullptr,
                 const std::vector<ReviewEntry>* review = nullptr);

// A review entry as one text: the question, the answer, the right answer and the points.
std::string review_text(const ReviewEntry& entry);

// The heading of a screen in the mirror and the page's title.
std::string_view mirror_heading(Screen screen);

// The mirror as the page reads it: {"screen", "heading", "live", "texts", "pictures",
// "controls", "focus", "units"}, and on the review screen "review": {"rect", "entries"};
// each rectangle as [x, y, width, height] in layout units, "units" the [width, height]
// they span.
std::string mirror_json(const Mirror& mirror);

}  // namespace globequiz::frontend
