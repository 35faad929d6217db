#include "terminal_screen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "names/answer_slots.h"
#include "names/piece_names.h"

namespace globequiz::sim {

namespace {

// Characters as the terminal counts them: UTF-8 continuation bytes take no column.
int columns_of(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) == 0x80 ? 0 : 1;
    return n;
}

// The text's paragraphs (split at blank lines) wrapped to `width` columns, a blank line
// between paragraphs.
std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> paragraphs;
    std::istringstream in(text);
    std::string line, paragraph;
    while (std::getline(in, line)) {
        if (line.empty()) {
            if (!paragraph.empty())
                paragraphs.push_back(paragraph);
            paragraph.clear();
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    if (!paragraph.empty())
        paragraphs.push_back(paragraph);

    std::vector<std::string> out;
    for (const std::string& p : paragraphs) {
        if (!out.empty())
            out.emplace_back();
        std::istringstream words(p);
        std::string word, current;
        while (words >> word) {
            if (!current.empty() && columns_of(current) + 1 + columns_of(word) > width) {
                out.push_back(current);
                current.clear();
            }
            current += (current.empty() ? "" : " ") + word;
        }
        out.push_back(current);
    }
    return out;
}

std::string indented(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += (line.empty() ? "" : "  ") + line + '\n';
    return out;
}

int text_width(int columns) {
    return std::max(20, columns - 4);
}

// Lines per page of the about text: the screen keeps six lines for its title and keys.
int about_page(int rows) {
    return std::max(4, rows - 6);
}

}  // namespace

TerminalScreen::TerminalScreen(const layout::Layouts& layouts, const std::filesystem::path& assets,
                               std::optional<ScreenArt> art, ColourDepth depth,
                               layout::PictureDescriptions descriptions)
    : layouts_(layouts),
      assets_(assets),
      art_(std::move(art)),
      descriptions_(std::move(descriptions)),
      depth_(depth) {}

std::string TerminalScreen::control_line(const Engine& engine, const layout::Piece& control) const {
    std::string name = control.label.empty() ? std::string() : engine.view().text(control.label);
    if (name.empty())
        name = control.caption;
    if (control.key == "any")
        return "  " + name + "  (any key)";
    return "  " + control.key + "  " + name;
}

std::string TerminalScreen::control_lines(const Engine& engine) const {
    std::string out;
    for (const layout::Piece* c : layouts_.controls(engine.screen())) {
        if (c->touch_down ? engine.takes_touch_down(c->name) : engine.takes(c->name))
            out += control_line(engine, *c) + '\n';
    }
    return out;
}

namespace {
// The longest bar of the statistics chart, in columns.
constexpr double kStatisticsBarColumns = 40;
}  // namespace

std::string TerminalScreen::fixed_text(const layout::Piece& piece) const {
    if (piece.text_file.empty())
        return piece.fixed_text;
    std::ifstream in(assets_ / piece.text_file);
    if (!in)
        return (assets_ / piece.text_file).string() + " is missing.";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TerminalScreen::lines_of(const RgbaImage& canvas) const {
    std::string out;
    for (const std::string& line : half_blocks(canvas, "  ", depth_))
        out += line + '\n';
    return out + '\n';
}

std::string TerminalScreen::picture_block(const View& v, int rows, int columns,
                                          const std::string& question) {
    // Everything else on the question screen takes 15 lines (the last newline among them),
    // plus the question itself.
    const int question_lines = 1 + static_cast<int>(question.size()) / text_width(columns);
    const int lines = std::min(14, rows - 15 - question_lines);
    if (art_ && lines >= 4) {
        // The picture is printed after a two-column indent.
        if (auto canvas = art_->draw_question(v, 2 * lines, columns - 2))
            return lines_of(*canvas);
    }
    // What the phone would show, in words.
    const auto described = descriptions_.describe(v);
    return described ? "  [" + described->text + "]\n\n" : "";
}

std::string TerminalScreen::decoration(const Engine& e, int rows, int columns) {
    if (!art_ || rows < 24 || columns < 80)
        return "";
    // Splash tiles are 4:3, five to a row, as large as the width allows.
    const int tile_height = std::clamp((columns - 8) / 5 * 3 / 4, 8, 16);
    const RgbaImage canvas = e.screen() == Screen::main_menu
                                 ? art_->draw_banners(e.view(), 6)
                                 : art_->draw_splash(e.view(), tile_height);
    return lines_of(canvas);
}

std::vector<std::string> TerminalScreen::about_lines(int width) const {
    std::vector<std::string> out;
    for (const layout::Piece& p : layouts_.screen(Screen::about).pieces) {
        if (p.source == layout::Source::layout && p.text && p.name != piece::title) {
            if (!out.empty())
                out.emplace_back();
            const auto lines = wrapped(fixed_text(p), width);
            out.insert(out.end(), lines.begin(), lines.end());
        }
    }
    return out;
}

std::vector<std::string> TerminalScreen::review_lines(const Engine& engine, int width) const {
    std::vector<std::string> out;
    for (const ReviewEntry& entry : engine.review()) {
        if (!out.empty())
            out.emplace_back();
        for (const std::string* text :
             {&entry.question, &entry.answer, &entry.right, &entry.points}) {
            if (text->empty())
                continue;
            const auto lines = wrapped(*text, width);
            out.insert(out.end(), lines.begin(), lines.end());
        }
    }
    return out;
}

std::string TerminalScreen::render_paged(const Engine& engine, const std::vector<std::string>& all,
                                         int rows) const {
    // A wider terminal since the last page may hold the text in fewer lines.
    const int first = std::min(first_line_, static_cast<int>(all.size()));
    const int last = std::min(static_cast<int>(all.size()), first + about_page(rows));
    std::string out = indented({all.begin() + first, all.begin() + last}) + '\n';
    if (last < static_cast<int>(all.size()))
        out += "  space  more\n";
    return out + control_lines(engine);
}

std::vector<std::string> TerminalScreen::paged_lines(const Engine& engine, int width) const {
    return engine.screen() == Screen::review ? review_lines(engine, width) : about_lines(width);
}

std::string TerminalScreen::render(const Engine& e, int rows, int columns) {
    const Screen screen = e.screen();
    const View& v = e.view();
    std::ostringstream out;
    // The screen's title from its layout heads the terminal's page.
    out << "\x1b[H\x1b[2J  GLOBE QUIZ";
    const layout::Piece* title = layouts_.piece(screen, piece::title);
    if (title && title->source == layout::Source::layout && screen != Screen::main_menu)
        out << "  -  " << title->fixed_text;
    out << "\n\n";
    // The other texts the layout fixes on this screen (the how-to-play explanation, the
    // close-app question); the about text is paged below.
    if (screen != Screen::about) {
        for (const layout::Piece& p : layouts_.screen(screen).pieces) {
            // A dialog's question is said under the screen it covers, while it shows.
            if (p.source == layout::Source::layout && p.text && &p != title &&
                (e.overlay() == Overlay::none || screen != Screen::game) &&
                layout::shown(v, p.name))
                out << indented(wrapped(fixed_text(p), text_width(columns))) << '\n';
        }
    }

    if (screen == Screen::loading) {
        out << "  Loading...\n";
    } else if (screen == Screen::splash || screen == Screen::splash_animation) {
        out << decoration(e, rows, columns);
        out << (screen == Screen::splash ? control_lines(e) : "  ...\n");
    } else if (screen == Screen::main_menu) {
        out << decoration(e, rows, columns) << control_lines(e);
    } else if (screen == Screen::game) {
        out << "  Time " << v.text(piece::TimerMovXB_timer) << "    Score "
            << v.text(piece::totalscoreX_score) << "\n\n";
        if (v.visible(piece::QuestionXX)) {
            out << "  " << v.text(kQuestionText) << "\n\n"
                << picture_block(v, rows, columns, v.text(kQuestionText));
        }
        for (int slot = 1; slot <= 4; ++slot) {
            if (!v.visible(kAnswerButtons[slot]))
                continue;
            const layout::Piece* button = layouts_.piece(screen, kAnswerButtons[slot]);
            const int look = v.picture(kAnswerButtons[slot]);
            const char* mark = look == 6 ? "  <- right" : "";
            const bool tapped = v.visible(kAnswerGlows[slot]) && look != 1;
            out << "  " << (button ? button->key : "?") << "  " << v.text(kAnswerTexts[slot])
                << mark << (tapped && look != 6 ? "  <- yours" : "") << '\n';
        }
        out << "\n  " << v.text(piece::displayxxx_displayit) << "\n\n";
        if (const layout::Piece* dialog = layouts_.overlay_piece(screen, e.overlay())) {
            // The game stands still under the dialog: its question, then its two choices.
            for (const layout::Piece& p : layouts_.screen(screen).pieces) {
                if (p.source == layout::Source::layout && p.text &&
                    p.name.rfind(dialog->name + ".", 0) == 0)
                    out << "  " << fixed_text(p) << "\n\n";
            }
            out << control_lines(e);
        } else if (const layout::Piece* menu =
                       layouts_.control_with_role(screen, layout::kMenuRole)) {
            out << control_line(e, *menu) << " (asks before leaving the game)\n";
        }
    } else if (screen == Screen::game_over) {
        for (std::string_view line : piece::numbered::line)
            out << "  " << v.text(line) << '\n';
        for (std::string_view line : piece::numbered::newbest) {
            if (!v.text(line).empty())
                out << "  " << v.text(line) << '\n';
        }
        if (v.visible(piece::medalwon))
            out << "  " << v.text(piece::medalwon_medalcaption) << '\n';
        out << '\n' << control_lines(e);
    } else if (screen == Screen::achievements) {
        for (const layout::Piece* c : layouts_.controls(screen)) {
            if (!e.takes(c->name))
                continue;
            out << control_line(e, *c);
            // A medal's picture is its level plus one.
            if (c->picture_set == "medals")
                out << ": level " << v.picture(c->name) - 1;
            out << '\n';
        }
    } else if (screen == Screen::medal_detail) {
        out << "  " << v.text(piece::medaltitle_medaltitletextx_medaltitletexty) << "\n\n  "
            << v.text(kQuestionText) << "\n\n"
            << control_lines(e);
    } else if (screen == Screen::how_to_play) {
        out << "  Time " << v.text(piece::TimerMovXB_timer) << "    Score "
            << v.text(piece::totalscoreX_score) << "\n\n"
            << control_lines(e);
    } else if (screen == Screen::about) {
        out << render_paged(e, about_lines(text_width(columns)), rows);
    } else if (screen == Screen::close_app) {
        out << control_lines(e);
    } else if (screen == Screen::review) {
        out << "  " << v.text(piece::reviewsummary) << "\n\n"
            << render_paged(e, review_lines(e, text_width(columns)), rows);
    } else if (screen == Screen::statistics) {
        // The chart's bars lie on their side: one line a game, oldest first, as long as the
        // engine filled the bar.
        for (std::size_t i = 0; i < piece::numbered::statbarx.size(); ++i) {
            const std::string& score = v.text(piece::numbered::statscorex[i]);
            if (score.empty())
                continue;
            const auto length = static_cast<std::size_t>(
                std::lround(v.get(piece::numbered::statbarx[i]).fill * kStatisticsBarColumns));
            out << "  " << std::string(6 - std::min<std::size_t>(6, score.size()), ' ') << score
                << "  " << std::string(length, '#') << '\n';
        }
        out << '\n';
        for (std::string_view line : piece::numbered::statline)
            out << "  " << v.text(line) << '\n';
        out << '\n' << control_lines(e);
    } else if (screen == Screen::categories) {
        for (const layout::Piece* c : layouts_.controls(screen)) {
            if (!e.takes(c->name))
                continue;
            if (c->label.empty()) {
                // A subject group's toggle: picture 1 on, 2 off.
                out << "  " << c->key << "  [" << (v.picture(c->name) == 1 ? "on " : "off") << "] "
                    << c->caption << '\n';
            } else {
                out << '\n' << control_line(e, *c) << '\n';
            }
        }
    }
    return out.str();
}

bool TerminalScreen::press(Engine& engine, int key, int rows, int columns) {
    const Screen screen = engine.screen();
    if ((screen == Screen::about || screen == Screen::review) && key == ' ') {
        const int total = static_cast<int>(paged_lines(engine, text_width(columns)).size());
        first_line_ += about_page(rows);
        if (first_line_ >= total)
            first_line_ = 0;
        return true;
    }
    const layout::Piece* control =
        layouts_.control_for_key(screen, std::string(1, static_cast<char>(key)));
    if (control == nullptr)
        return false;
    const bool took =
        control->touch_down ? engine.touch_down(control->name) : engine.tap(control->name);
    if (engine.screen() != screen)
        first_line_ = 0;
    return took;
}

}  // namespace globequiz::sim
