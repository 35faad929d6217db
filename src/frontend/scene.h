#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "layout/layout.h"
#include "shell/view.h"

namespace globequiz::frontend {

// One thing to paint, in layout units. The window paints these with SDL; tests read them.
struct DrawItem {
    enum class Kind { picture, text, countdown, fill, focus_ring };
    Kind kind = Kind::picture;
    std::string piece;  // the layout piece it comes from
    layout::Rect rect;
    // Pictures: the sets to look the index up in (the first that holds it wins) and the
    // index; `squeeze` narrows the picture about its centre (1 = full width), for the
    // splash tiles turning over.
    std::vector<std::string> sets;
    int index = 1;
    double squeeze = 1;
    // Texts.
    std::string text;
    layout::TextStyle style;
    // Texts of a file (the About credits) are shown a page at a time: this page, counted
    // from 0 and taken modulo the number of pages; -1 for texts that are not paged.
    int page = -1;
    // Countdown: the part of the question clock left, 0 to 1, and the bar's colour.
    double left = 0;
    layout::Colour colour;
    // How a control's picture answers the pointer: brighter under the mouse, darker held
    // down; and how opaque the item is drawn (a question fading out).
    enum class Tint { none, hover, pressed };
    Tint tint = Tint::none;
    double alpha = 1;

    bool operator==(const DrawItem& other) const;
};

// What besides the view decides what a screen shows.
struct SceneContext {
    // Whether the answer buttons take taps: the question is open, so the result of the
    // one before (its marks, star burst and result line) is not drawn.
    bool answering = false;
    // Pictures the front end plays over the view's (animation frames), by piece.
    std::map<std::string, int, std::less<>> frame_of;
    // Pieces caught turning over, by piece: how wide they are drawn (0 to 1) and the
    // picture shown meanwhile.
    std::map<std::string, std::pair<double, int>, std::less<>> turning;
    // The control with keyboard focus, if any.
    std::string focus;
    Engine::ClockReading question_clock;
    // Label colour of each look of a button picture set (look 1 first), by set.
    const std::map<std::string, std::vector<layout::Colour>, std::less<>>* label_colours = nullptr;
    // The page of file texts on show.
    int page = 0;
    // Texts of the files the layout names (the About screen's credits), by file name.
    const std::map<std::string, std::string, std::less<>>* text_files = nullptr;
};

// The question clock's seconds at the start of a question.
inline constexpr double kQuestionSeconds = 30;

// Whether a game-screen piece belongs to the assessment and answer pause only (the result
// line, the tick and cross marks, the star burst).
bool shows_result(std::string_view piece);

// Where a piece is drawn now: where the game has moved it, or where the piece it is nested
// in has been moved to, else where the layout puts it.
layout::Rect current_rect(const layout::ScreenLayout& screen, const layout::Piece& piece,
                          const View& view);

// Every item to paint for `screen`, in painting order: only visible pieces, the game
// screen's question pictures only for the question on show, then the focus ring.
std::vector<DrawItem> compose(const layout::ScreenLayout& screen, const View& view,
                              const SceneContext& context);

}  // namespace globequiz::frontend
