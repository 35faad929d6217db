#include "frontend/accessible_mirror.h"
#include "names/piece_names.h"

#include <algorithm>
#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "frontend/scene.h"

namespace globequiz::frontend {
namespace {

// The texts a player waits for: the question as it comes, and the line that says how the
// answer went.
constexpr std::array<std::string_view, 2> kLivePieces{piece::QuestionXX_questiontexx,
                                                      piece::displayxxx_displayit};

// Game over reads out its whole summary: every text of that screen is announced.
bool is_live(Screen screen, std::string_view piece) {
    return screen == Screen::game_over ||
           std::find(kLivePieces.begin(), kLivePieces.end(), piece) != kLivePieces.end();
}

// Numbers the canvas shows bare, beside a picture that says what they are.
std::string named(std::string_view name, std::string text) {
    if (name == piece::TimerMovXB_timer)
        return "Game time " + text + (text == "1" ? " second" : " seconds");
    if (name == piece::totalscoreX_score)
        return "Score " + text;
    return text;
}

// The category toggles and the sound switch show picture 1 while on and picture 2 while off.
bool is_toggle(const layout::Piece& piece) {
    return piece.picture_set.starts_with("togglex") || piece.picture_set == "soundswitch";
}

// The text a piece shows, as the canvas draws it.
std::string text_of(const layout::Piece& piece, const View& view,
                    const std::map<std::string, std::string, std::less<>>& text_files) {
    if (piece.source != layout::Source::layout)
        return view.text(piece.name);
    if (!piece.text_file.empty()) {
        if (const auto file = text_files.find(piece.text_file); file != text_files.end())
            return file->second;
    }
    return piece.fixed_text;
}

bool reading_order(const MirrorText& a, const MirrorText& b) {
    if (a.rect.y != b.rect.y)
        return a.rect.y < b.rect.y;
    return a.rect.x < b.rect.x;
}

// The overlay the view shows over the screen, if any: its pieces are then all that is read
// out, as the rest stands still beneath it.
const layout::Piece* shown_overlay(const layout::Layouts& layouts, Screen screen,
                                   const View& view) {
    for (Overlay overlay : kOverlays) {
        const layout::Piece* p = layouts.overlay_piece(screen, overlay);
        if (p && layout::shown(view, p->name))
            return p;
    }
    return nullptr;
}

bool inside(const layout::Piece* overlay, std::string_view name) {
    return !overlay || (name.starts_with(overlay->name) &&
                        (name.size() == overlay->name.size() || name[overlay->name.size()] == '.'));
}

nlohmann::json rect_json(const layout::Rect& r) {
    return nlohmann::json::array({r.x, r.y, r.width, r.height});
}

}  // namespace

std::string review_text(const ReviewEntry& entry) {
    std::string text = entry.question;
    for (const std::string* line : {&entry.answer, &entry.right, &entry.points}) {
        if (!line->empty())
            text += ". " + *line;
    }
    return text;
}

std::string_view mirror_heading(Screen screen) {
    switch (screen) {
        case Screen::loading:
            return "Loading";
        case Screen::splash:
        case Screen::splash_animation:
            return "Globe Quiz";
        case Screen::main_menu:
            return "Main menu";
        case Screen::game:
            return "Question";
        case Screen::game_over:
            return "Game over";
        case Screen::achievements:
            return "Achievements";
        case Screen::medal_detail:
            return "Medal";
        case Screen::how_to_play:
            return "How to play";
        case Screen::about:
            return "About";
        case Screen::close_app:
            return "Close app";
        case Screen::categories:
            return "Categories";
        case Screen::review:
            return "Review";
        case Screen::statistics:
            return "Statistics";
    }
    return "Globe Quiz";
}

Mirror mirror_of(const layout::Layouts& layouts, Screen screen, const View& view,
                 std::string_view focus,
                 const std::map<std::string, std::string, std::less<>>& text_files, bool answering,
                 const layout::PictureDescriptions* descriptions,
                 const std::vector<ReviewEntry>* review) {
    Mirror mirror;
    mirror.screen = screen;
    mirror.heading = std::string(mirror_heading(screen));
    mirror.width = layouts.units(screen).width;
    mirror.height = layouts.units(screen).height;
    const layout::ScreenLayout& pieces = layouts.screen(screen);
    const layout::Piece* overlay = shown_overlay(layouts, screen, view);

    std::set<std::string, std::less<>> labels;
    for (const layout::Piece* control : layouts.controls(screen)) {
        if (!layout::shown(view, control->name) || !inside(overlay, control->name))
            continue;
        MirrorControl out;
        out.name = control->name;
        if (!control->label.empty()) {
            labels.insert(control->label);
            if (const layout::Piece* label = layouts.piece(screen, control->label))
                out.label = text_of(*label, view, text_files);
        }
        if (out.label.empty())
            out.label = control->caption;
        out.rect = layout::placed(*control, view.get(control->name));
        if (is_toggle(*control))
            out.pressed = view.picture(control->name) == 1;
        mirror.controls.push_back(std::move(out));
        if (control->name == focus)
            mirror.focus = control->name;
    }

    for (const layout::Piece& piece : pieces.pieces) {
        if (!piece.text || labels.contains(piece.name) || !layout::shown(view, piece.name) ||
            !inside(overlay, piece.name))
            continue;
        if (screen == Screen::game && answering && shows_result(piece.name))
            continue;
        std::string text = text_of(piece, view, text_files);
        // The screen's own title is its heading, said once.
        if (text.empty() || text == mirror.heading)
            continue;
        // Where it is drawn: a question with no picture writes its text in the picture's room.
        MirrorText out{piece.name, named(piece.name, std::move(text)),
                       layout::placed(layout::arranged(piece, view), view.get(piece.name))};
        (is_live(screen, piece.name) ? mirror.live : mirror.texts).push_back(std::move(out));
    }
    std::stable_sort(mirror.texts.begin(), mirror.texts.end(), reading_order);

    if (review) {
        for (const layout::Piece& piece : pieces.pieces) {
            if (piece.source != layout::Source::review)
                continue;
            mirror.review_rect = layout::placed(piece, view.get(piece.name));
            for (const ReviewEntry& entry : *review)
                mirror.review.push_back(review_text(entry));
        }
    }

    if (descriptions && screen == Screen::game && !overlay) {
        if (auto described = descriptions->describe(view)) {
            if (const layout::Piece* piece = layouts.piece(screen, described->piece)) {
                mirror.pictures.push_back({described->piece, std::move(described->text),
                                           layout::placed(*piece, view.get(piece->name))});
            }
        }
    }
    return mirror;
}

std::string mirror_json(const Mirror& mirror) {
    nlohmann::json out;
    out["screen"] = std::string(screen_name(mirror.screen));
    out["heading"] = mirror.heading;
    auto texts = [](const std::vector<MirrorText>& list) {
        nlohmann::json array = nlohmann::json::array();
        for (const MirrorText& t : list)
            array.push_back({{"name", t.piece}, {"text", t.text}, {"rect", rect_json(t.rect)}});
        return array;
    };
    out["live"] = texts(mirror.live);
    out["texts"] = texts(mirror.texts);
    nlohmann::json pictures = nlohmann::json::array();
    for (const MirrorPicture& p : mirror.pictures)
        pictures.push_back({{"name", p.piece}, {"label", p.label}, {"rect", rect_json(p.rect)}});
    out["pictures"] = std::move(pictures);
    nlohmann::json controls = nlohmann::json::array();
    for (const MirrorControl& c : mirror.controls) {
        nlohmann::json control{{"name", c.name}, {"label", c.label}, {"rect", rect_json(c.rect)}};
        if (c.pressed)
            control["pressed"] = *c.pressed;
        controls.push_back(std::move(control));
    }
    out["controls"] = std::move(controls);
    out["focus"] = mirror.focus;
    out["units"] = {mirror.width, mirror.height};
    if (!mirror.review.empty())
        out["review"] = {{"rect", rect_json(mirror.review_rect)}, {"entries", mirror.review}};
    // Texts of the content may hold any UTF-8; nothing that is not is ever shown.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace globequiz::frontend
