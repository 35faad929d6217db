#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace globequiz {

// What the front end needs to paint one named piece of a layout. The engine only sets
// these; drawing belongs to the front end.
struct Piece {
    std::string text;  // for text fields
    int picture = 1;   // for picture sets and buttons (looks), numbered from 1
    bool visible = true;
    double x = 0;  // layout units of the 480 x 800 screen, for pieces the game moves
    double y = 0;
    bool moved = false;  // true once the game has placed the piece itself
    int plays = 0;       // times an animation was started from its picture; 0 = never
    double fill = 0;     // for the bars of a chart: the share of its height filled, 0 to 1

    bool operator==(const Piece&) const = default;
};

// Every named piece of every screen, by instance name. Nested pieces use dotted paths, as
// "ButtonA.glowx" or "QuestionXX.questiontexx". A piece never touched reads as the default.
class View {
  public:
    Piece& operator[](std::string_view name);
    const Piece& get(std::string_view name) const;

    void set_text(std::string_view name, std::string text) { (*this)[name].text = std::move(text); }
    void show(std::string_view name) { (*this)[name].visible = true; }
    void hide(std::string_view name) { (*this)[name].visible = false; }
    void set_picture(std::string_view name, int picture) { (*this)[name].picture = picture; }
    void move_to(std::string_view name, double x, double y);
    // Fills a bar to `share` of its height (kept from 0 to 1).
    void set_fill(std::string_view name, double share);
    // Restarts an animation from the given picture.
    void play(std::string_view name, int from_picture);

    const std::string& text(std::string_view name) const { return get(name).text; }
    bool visible(std::string_view name) const { return get(name).visible; }
    int picture(std::string_view name) const { return get(name).picture; }

    // Counts the calls that could have changed a piece, so a host can tell an unchanged
    // view without comparing it.
    std::uint64_t revision() const { return revision_; }
    // The pieces written after the view stood at `revision`, by name: what one step of the
    // engine set, even where it left a value as it was.
    std::vector<std::string_view> written_since(std::uint64_t revision) const;

  private:
    struct Entry {
        Piece piece;
        std::uint64_t written = 0;  // the revision of its last write
    };
    std::map<std::string, Entry, std::less<>> pieces_;
    std::uint64_t revision_ = 0;
};

}  // namespace globequiz
