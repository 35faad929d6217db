/*
 * Turns a screen's layout and the engine's view of it into a flat list of things to paint. compose
 * walks the pieces in layout order, skips those not shown, places each through current_rect and
 * picks its content by the piece's source, then by whether it has a colour, pictures or text.
 * Painting order is the order of the list, so a later piece lies over an earlier one and the focus
 * ring comes last. Nothing is kept between calls: what varies comes in through the view and the
 * context.
 */
#include "frontend/scene.h"
#include "names/piece_names.h"

#include <algorithm>
#include <string>

namespace globequiz::frontend {

namespace {

// The control a label text belongs to: "ButtonA.Buttontext.AnswerText" names ButtonA.
std::string_view root_of(std::string_view name) {
    // A name without a dot is its own root: find then gives npos, and substr takes the whole name.
    return name.substr(0, name.find('.'));
}

}  // namespace

// Judged by the root, so pieces nested inside one of these three count as well.
bool shows_result(std::string_view piece) {
    const std::string_view root = root_of(piece);
    return root == piece::displayxxx || root == piece::answeranimy || root == piece::starsx;
}

// Field by field, the text style included. A field not compared here makes two items that differ
// only in it count as equal, so this list has to grow with DrawItem and TextStyle.
bool DrawItem::operator==(const DrawItem& o) const {
    const auto same_style = [](const layout::TextStyle& a, const layout::TextStyle& b) {
        return a.font == b.font && a.size == b.size && a.min_size == b.min_size &&
               a.colour == b.colour && a.align == b.align && a.wrap == b.wrap;
    };
    return kind == o.kind && piece == o.piece && rect == o.rect && sets == o.sets &&
           index == o.index && squeeze == o.squeeze && text == o.text &&
           same_style(style, o.style) && page == o.page && left == o.left && colour == o.colour &&
           tint == o.tint && alpha == o.alpha && clip == o.clip;
}

// Where a piece stands now: its own move comes first, then the move of the nearest outer piece
// that has one, else its place in the layout.
layout::Rect current_rect(const layout::ScreenLayout& screen, const layout::Piece& piece,
                          const View& view) {
    const Piece& state = view.get(piece.name);
    if (state.moved)
        return layout::placed(piece, state);
    // A piece inside a moved one travels with it.
    for (std::string_view outer = layout::parent_of(piece.name); !outer.empty();
         outer = layout::parent_of(outer)) {
        // The first moved piece on the way out settles it; moves further out are not added.
        const Piece& outer_state = view.get(outer);
        if (!outer_state.moved)
            continue;
        const auto found = std::find_if(screen.pieces.begin(), screen.pieces.end(),
                                        [&](const layout::Piece& p) { return p.name == outer; });
        // The shift is measured from the outer piece's laid-out place, so without that piece on
        // this screen there is none to apply.
        if (found == screen.pieces.end())
            break;
        const layout::Rect moved = layout::placed(*found, outer_state);
        // Only the shift is passed on, not a change of size: an outer piece laid out at x 100 and
        // now at 130 carries a piece from 110 to 140.
        layout::Rect r = piece.rect;
        r.x += moved.x - found->rect.x;
        r.y += moved.y - found->rect.y;
        return r;
    }
    return piece.rect;
}

std::vector<DrawItem> compose(const layout::ScreenLayout& screen, const View& view,
                              const SceneContext& context) {
    const bool game = screen.screen == Screen::game;
    std::vector<DrawItem> items;
    const layout::Piece* focused = nullptr;
    for (const layout::Piece& own : screen.pieces) {
        // Noted before the checks below, which may skip the piece; whether it is shown is asked
        // again before the ring is drawn.
        if (own.takes_input() && own.name == context.focus)
            focused = &own;
        if (!layout::shown(view, own.name))
            continue;
        const layout::Piece& p = layout::arranged(own, view);
        // While an answer is awaited on the game screen, the pieces that show a result stay out of
        // the picture even if the view has them shown.
        if (game && context.answering && shows_result(p.name))
            continue;
        const layout::Rect rect = current_rect(screen, p, view);
        if (p.source == layout::Source::question_clock) {
            // A stopped clock paints neither its number nor its countdown.
            if (!context.question_clock.running)
                continue;
            if (p.text) {
                // The seconds left: the points a right answer scores now.
                DrawItem item;
                item.kind = DrawItem::Kind::text;
                item.piece = p.name;
                item.rect = rect;
                item.text = std::to_string(context.question_clock.seconds);
                item.style = *p.text;
                items.push_back(std::move(item));
                continue;
            }
            DrawItem item;
            item.kind = DrawItem::Kind::countdown;
            item.piece = p.name;
            item.rect = rect;
            // Taking off the part of the current second already gone makes the countdown shrink
            // smoothly between whole seconds: 7 seconds with 0.25 gone leave 6.75 of
            // kQuestionSeconds.
            const double left =
                (context.question_clock.seconds - context.question_clock.second_gone) /
                kQuestionSeconds;
            item.left = std::clamp(left, 0.0, 1.0);
            item.colour = p.colour.value_or(layout::Colour{255, 210, 63, 255});
            items.push_back(std::move(item));
            continue;
        }
        const Piece& state = view.get(p.name);
        if (p.source == layout::Source::bar) {
            // The bar grows upward from its bottom edge: at y 100, 200 high and filled to 0.25, it
            // covers 250 to 300. An empty bar adds no item.
            const double bottom = rect.y + rect.height;
            const double top = bottom - rect.height * std::clamp(state.fill, 0.0, 1.0);
            if (top >= bottom)
                continue;
            DrawItem item;
            item.kind = DrawItem::Kind::fill;
            item.piece = p.name;
            item.rect = {rect.x, top, rect.width, bottom - top};
            item.colour = p.colour.value_or(layout::Colour{20, 33, 61, 255});
            items.push_back(std::move(item));
            continue;
        }
        // Only a piece with neither pictures nor text is painted as a plain fill; below this point
        // the piece's own colour is not used.
        if (p.colour && p.picture_sets.empty() && !p.text) {
            // A plain panel: the dimming under a dialog, the dialog's face.
            DrawItem item;
            item.kind = DrawItem::Kind::fill;
            item.piece = p.name;
            item.rect = rect;
            item.colour = *p.colour;
            items.push_back(std::move(item));
            continue;
        }
        if (!p.picture_sets.empty()) {
            DrawItem item;
            item.kind = DrawItem::Kind::picture;
            item.piece = p.name;
            item.rect = rect;
            item.sets = p.picture_sets;
            // Later choices win: the layout's fixed picture or the view's, then an animation
            // frame, then a turn, which also sets the squeeze. Pictures count from 1, so an index
            // below that paints none.
            item.index = p.source == layout::Source::layout ? p.fixed_picture : state.picture;
            if (const auto frame = context.frame_of.find(p.name); frame != context.frame_of.end())
                item.index = frame->second;
            if (const auto turn = context.turning.find(p.name); turn != context.turning.end()) {
                item.squeeze = turn->second.first;
                item.index = turn->second.second;
            }
            if (item.index >= 1)
                items.push_back(std::move(item));
        }
        // Not an alternative to the picture: a piece with both adds its picture first, so that the
        // text lies over it.
        if (p.text) {
            std::string text;
            if (p.source == layout::Source::layout) {
                text = p.fixed_text;
                // The file's text replaces the fixed text when it was loaded; otherwise the fixed
                // text stands.
                if (!p.text_file.empty() && context.text_files) {
                    if (const auto file = context.text_files->find(p.text_file);
                        file != context.text_files->end())
                        text = file->second;
                }
            } else {
                text = state.text;
            }
            if (text.empty())
                continue;
            DrawItem item;
            item.kind = DrawItem::Kind::text;
            item.piece = p.name;
            item.rect = rect;
            item.text = std::move(text);
            item.style = *p.text;
            // Only text tied to a file turns pages; other items keep their default page.
            if (p.source == layout::Source::layout && !p.text_file.empty())
                item.page = context.page;
            // A button's label takes the colour that goes with the button's look.
            if (context.label_colours) {
                if (const layout::Piece* owner = [&]() -> const layout::Piece* {
                        for (const layout::Piece& q : screen.pieces)
                            if (q.takes_input() && q.label == p.name)
                                return &q;
                        return nullptr;
                    }()) {
                    // Colours are listed by the control's picture set, one for each look, with
                    // looks counted from 1: look 2 takes the entry at index 1. A set not listed,
                    // or a look outside the list, leaves the label's own colour. The look comes
                    // from the layout or the view, so frames and turns in the context do not
                    // change it.
                    const auto colours = context.label_colours->find(owner->picture_set);
                    const int look = owner->source == layout::Source::layout
                                         ? owner->fixed_picture
                                         : view.picture(owner->name);
                    if (colours != context.label_colours->end() && look >= 1 &&
                        look <= static_cast<int>(colours->second.size()))
                        item.style.colour = colours->second[static_cast<std::size_t>(look - 1)];
                }
            }
            items.push_back(std::move(item));
        }
    }
    // Added after the loop so that no piece covers the ring; a focused control that is hidden gets
    // none.
    if (focused && layout::shown(view, focused->name)) {
        DrawItem item;
        item.kind = DrawItem::Kind::focus_ring;
        item.piece = focused->name;
        item.rect = current_rect(screen, *focused, view);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace globequiz::frontend
