#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "layout/layout.h"
#include "layout/picture_descriptions.h"
#include "screen_art.h"

namespace globequiz::sim {

// What the terminal game shows of the screen on show, and which key reaches which control.
// The keys, the controls' names and the screens' fixed texts come from the layout file, the
// rest from the engine's view.
class TerminalScreen {
  public:
    // `art` draws the pictures; without it they are described in words, from
    // `descriptions` (without them, by their kind alone).
    TerminalScreen(const layout::Layouts& layouts, const std::filesystem::path& assets,
                   std::optional<ScreenArt> art, ColourDepth depth,
                   layout::PictureDescriptions descriptions = {});

    // The whole screen as text for a terminal of `rows` x `columns`.
    std::string render(const Engine& engine, int rows, int columns);

    // Hands a key to the control the layout binds it to on the screen on show (the about
    // screen's space turns its page). Returns whether anything took it.
    bool press(Engine& engine, int key, int rows, int columns);

  private:
    // "1  New game": a control's key and its name, as the view labels it or the layout
    // captions it.
    std::string control_line(const Engine& engine, const layout::Piece& control) const;
    // The lines of the screen's controls that take input now, in reading order.
    std::string control_lines(const Engine& engine) const;
    // A fixed text of the layout; a text file's text for pieces that name one.
    std::string fixed_text(const layout::Piece& piece) const;

    std::string picture_block(const View& view, int rows, int columns, const std::string& question);
    std::string decoration(const Engine& engine, int rows, int columns);
    std::string lines_of(const RgbaImage& canvas) const;
    std::vector<std::string> about_lines(int width) const;
    // The review's entries, each wrapped to `width`, a blank line between them.
    std::vector<std::string> review_lines(const Engine& engine, int width) const;
    // The about text or the review, whichever is on show.
    std::vector<std::string> paged_lines(const Engine& engine, int width) const;
    // A page of `all` from first_line_, with "more" when it goes on, then the keys.
    std::string render_paged(const Engine& engine, const std::vector<std::string>& all,
                             int rows) const;

    const layout::Layouts& layouts_;
    std::filesystem::path assets_;
    std::optional<ScreenArt> art_;
    layout::PictureDescriptions descriptions_;
    ColourDepth depth_;
    int first_line_ = 0;  // of the page of the about text or the review on show
};

}  // namespace globequiz::sim
