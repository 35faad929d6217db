#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frontend/frontend_assets.h"
#include "frontend/letterbox.h"
#include "frontend/scene.h"
#include "frontend/text_fit.h"

namespace globequiz::frontend {

// A picture file decoded into a new surface (ARGB8888), or null with "file: reason" in
// `error`. It reads through the game's own PNG reader: only a regular file, read whole and
// checked before any pixel is decoded, so a damaged file is an error and never a wait. A
// picture `assets` prepared at start-up is taken from there instead.
SDL_Surface* load_picture(const std::filesystem::path& file, std::string& error,
                          const FrontendAssets* assets = nullptr);

// A font opened from its file's bytes (which must outlive it) at a pixel size; null, with
// the reason in TTF_GetError(), when they are no font.
TTF_Font* open_font(const std::string& bytes, int pixel_size);

// The size a font is checked at: where its outlines load, every size does.
inline constexpr int kCheckedFontSize = 24;

// Whether the font in `bytes` draws every one of `characters`; when not, false with
// "`shown`: reason" in `error`, naming the first character it cannot draw. A font whose
// file was cut short or damaged, or a subset that lacks a character, is refused here
// rather than drawing a text as nothing.
bool check_font(const std::string& bytes, const std::string& shown, const CharacterSet& characters,
                std::string& error);

// check_font() on every font of the assets, against every character they can show.
bool check_fonts(const FrontendAssets& assets, std::string& error);

// Fonts opened by name and pixel size. Measures text for the fitting and renders it. The
// fitting tries many sizes, and each open font keeps its glyphs: the shelf keeps the
// latest used few, and a font it let go is opened again when asked for.
class FontShelf final : public TextMeasure {
  public:
    explicit FontShelf(const FrontendAssets& assets) : assets_(assets) {}
    ~FontShelf() override;
    FontShelf(const FontShelf&) = delete;
    FontShelf& operator=(const FontShelf&) = delete;

    // Null, with the reason in `error`, when the font file does not open. The font stays
    // open until the shelf is next asked for one.
    TTF_Font* font(std::string_view name, int pixel_size, std::string* error = nullptr);

    int width(std::string_view font, int pixel_size, std::string_view text) override;
    int line_height(std::string_view font, int pixel_size) override;

  private:
    const FrontendAssets& assets_;
    struct Open {
        TTF_Font* font;
        std::uint64_t used;
    };
    std::map<std::pair<std::string, int>, Open> fonts_;
    std::uint64_t asked_ = 0;
};

// What a painted text ended up as, for tests that check texts stay inside their pieces.
struct PaintedText {
    std::string piece;
    std::string text;
    FittedText fitted;
    Letterbox::PixelRect box;  // the piece in output pixels
    Letterbox::PixelRect ink;  // the lines as drawn
};

// Pictures the platform decodes itself, away from the frame's thread (a browser's image
// decoder). A paint that may leave pictures out (one with a decoding budget) asks for the
// ones it lacks and draws them once they are decoded, where decoding them itself would hold
// its frame; the platform then says pictures have arrived (SdlCanvas::refresh) for the next
// paint.
class PictureDecoder {
  public:
    enum class State { absent, decoding, ready, failed };
    virtual ~PictureDecoder() = default;
    // What has become of the picture in `file`; with `start`, an absent one is begun.
    virtual State state(const std::filesystem::path& file, bool start) = 0;
    // A ready picture as a new texture of its file's size, which the decoder then lets go
    // of, and whether it has no transparent pixel; null when the renderer cannot take it.
    virtual SDL_Texture* take(const std::filesystem::path& file, SDL_Renderer* renderer,
                              bool& opaque) = 0;
    // The picture in `file` is no longer wanted, decoded or not.
    virtual void forget(const std::filesystem::path& file) = 0;
};

// Paints draw items onto an SDL renderer: pictures by set and index at the scale the output
// needs, texts fitted into their pieces, the countdown and the focus ring.
class SdlCanvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, const FrontendAssets& assets);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Clears the output (bars in a dark colour) and paints the items.
    void paint(const std::vector<DrawItem>& items, const Letterbox& box);

    const std::vector<PaintedText>& painted_texts() const { return painted_; }
    // The first font that failed to load while painting, if any.
    const std::string& fault() const { return fault_; }
    FontShelf& fonts() { return fonts_; }
    // Whether the still part of a frame may be kept as a layer (on unless a test compares).
    void set_layering(bool on) { layering_ = on; }
    // Whether the latest frame lacked a picture that has not arrived yet.
    bool waiting() const { return waiting_; }
    // The most picture pixels a paint decodes once it has decoded one (0: no limit). The
    // pictures over it are left out of that paint and decoded by the ones after it, so that
    // a screen of newly arrived pictures does not hold a phone's processor for one long
    // frame.
    void set_decode_budget(long pixels) { decode_budget_ = pixels; }
    // Whether the latest paint left out a picture that is there, for the budget.
    bool deferred() const { return deferred_; }
    // The platform's own decoder (null: none), which must outlive the canvas. A picture it
    // has yet to decode is left out of a paint with a decoding budget; a piece that showed
    // another picture of the screen goes on showing that one meanwhile. Paints with no
    // budget (the game's) take what it has decoded and decode the rest themselves.
    void set_picture_decoder(PictureDecoder* decoder) { decoder_ = decoder; }
    // Whether the latest paint left out a picture the decoder has yet to decode.
    bool decoding() const { return decoding_; }
    // The files of those pictures, in the order they are drawn (the ground first).
    const std::vector<std::filesystem::path>& wanted() const { return wanted_; }
    // The pictures that would not decode since the last call, each once, as "file: reason";
    // they are drawn as nothing from then on.
    std::vector<std::string> take_broken() { return std::exchange(broken_, {}); }
    // Whether the latest paint met such a picture (drawn as nothing).
    bool painted_broken() const { return painted_broken_; }
    // Pictures have arrived: the next paint draws everything afresh.
    void refresh();
    // Lets go at once of every picture and text line the latest paint did not draw, for the
    // first paint of another screen: what the screen before showed is not drawn again soon,
    // and in a phone-sized window it is megabytes. (Within a screen, what recent frames drew
    // stays, as looks and answers come and go.)
    void drop_undrawn();

  private:
    // Picture `index` of the first of `sets` that has it, at the file scale given (or the
    // one that stands in for it), sized to `width` x `height` pixels for the software
    // renderer; null when it has not arrived yet.
    SDL_Texture* picture(const std::vector<std::string>& sets, int index, int scale, int width,
                         int height);
    // The picture `piece` showed last on this screen, while the one it shows now is being
    // decoded; null when there is none.
    SDL_Texture* stand_in(const std::string& piece);
    void forget_unused();
    void merge_wanted();
    // Paints items onto the current target; with `ground`, the bars and the layout's
    // ground first.
    void draw(const std::vector<DrawItem>& items, const Letterbox& box, bool ground);
    // The software renderer's way to a frame whose countdown moves: see the definition.
    void paint_in_place(std::vector<DrawItem>& still, const std::vector<DrawItem>& moving,
                        const Letterbox& box);
    void paint_text(const DrawItem& item, const Letterbox& box);
    // Copies a texture as the item's look asks: its opacity, and the hover or pressed tint.
    void copy_with_look(SDL_Texture* texture, const SDL_Rect& to, const DrawItem& item);
    SDL_Texture* line_texture(const std::string& font, int size, layout::Colour colour,
                              const std::string& line, int& w, int& h);

    SDL_Renderer* renderer_;
    const FrontendAssets& assets_;
    FontShelf fonts_;
    using PictureKey = std::tuple<std::vector<std::string>, int, int, int, int>;
    struct Picture {
        SDL_Texture* texture;
        std::uint64_t used;   // the paint that last drew it
        bool broken = false;  // would not decode
    };
    std::map<PictureKey, Picture> pictures_;
    std::uint64_t paints_ = 0;
    bool prescale_ = true;  // pictures scaled to their drawn size before they become textures
    bool waiting_ = false;
    long decode_budget_ = 0;
    long decoded_ = 0;  // picture pixels the latest paint decoded
    bool deferred_ = false;
    PictureDecoder* decoder_ = nullptr;
    bool decoding_ = false;
    bool last_decoding_ = false;  // the latest picture() left its picture to the decoder
    PictureKey last_key_;         // the latest picture() drew this one
    std::set<std::filesystem::path> started_;  // asked of the decoder and not taken
    std::map<std::string, PictureKey> shown_;  // by piece, the picture it showed last
    std::vector<std::filesystem::path> wanted_;
    std::vector<std::filesystem::path> layer_wanted_;
    std::vector<std::string> broken_;
    bool painted_broken_ = false;
    bool layer_waiting_ = false;
    bool layer_broken_ = false;
    // What stays still while the countdown runs, painted once: into a layer on a graphics
    // device, into the window's own pixels with the software renderer.
    bool layering_ = true;
    bool software_ = false;         // the window's own pixels are painted, and stay
    std::optional<SDL_Rect> clip_;  // where a frame painted in place is painted
    SDL_Texture* layer_ = nullptr;
    int layer_w_ = 0;
    int layer_h_ = 0;
    std::vector<DrawItem> layer_items_;
    std::vector<PaintedText> layer_texts_;
    struct Line {
        SDL_Texture* texture;
        int w, h;
        std::uint64_t used;
    };
    using LineKey = std::tuple<std::string, int, std::uint32_t, std::string>;
    std::map<LineKey, Line> lines_;
    using FitKey =
        std::tuple<std::string, std::string, std::tuple<double, double, bool>, int, int, int>;
    std::map<FitKey, FittedText> fits_;
    std::vector<PaintedText> painted_;
    std::string fault_;
};

}  // namespace globequiz::frontend
