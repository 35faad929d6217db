#include "frontend/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "platform/png_image.h"

namespace globequiz::frontend {

namespace {

// The columns [x0, x1) of row y inside a rectangle with corners rounded by `radius`; false
// when the row misses it.
bool rounded_span(const SDL_Rect& box, int radius, int y, int& x0, int& x1) {
    if (y < box.y || y >= box.y + box.h)
        return false;
    radius = std::min({radius, box.w / 2, box.h / 2});
    const double centre = y + 0.5;
    const double top = box.y + radius, bottom = box.y + box.h - radius;
    const double dy = centre < top ? top - centre : centre > bottom ? centre - bottom : 0;
    const double inset =
        dy > 0 ? radius - std::sqrt(std::max(0.0, double(radius) * radius - dy * dy)) : 0;
    x0 = box.x + static_cast<int>(std::lround(inset));
    x1 = box.x + box.w - static_cast<int>(std::lround(inset));
    return x1 > x0;
}

// Fills the band between two rounded rectangles, `outer` less `inner`, a row at a time.
void fill_rounded_band(SDL_Renderer* renderer, const SDL_Rect& outer, int outer_radius,
                       const SDL_Rect& inner, int inner_radius) {
    for (int y = outer.y; y < outer.y + outer.h; ++y) {
        int ox0 = 0, ox1 = 0, ix0 = 0, ix1 = 0;
        if (!rounded_span(outer, outer_radius, y, ox0, ox1))
            continue;
        if (!rounded_span(inner, inner_radius, y, ix0, ix1)) {
            SDL_RenderDrawLine(renderer, ox0, y, ox1 - 1, y);
            continue;
        }
        if (ix0 > ox0)
            SDL_RenderDrawLine(renderer, ox0, y, ix0 - 1, y);
        if (ox1 > ix1)
            SDL_RenderDrawLine(renderer, ix1, y, ox1 - 1, y);
    }
}

}  // namespace

namespace {

SDL_Rect sdl_rect(const Letterbox::PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Characters that rightly draw no ink.
bool blank(char32_t c) {
    return c == 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Whether a rendered glyph has a pixel that is not wholly transparent.
bool inked(SDL_Surface& surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return false;
    bool ink = false;
    for (int y = 0; y < rgba->h && !ink; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && !ink; ++x)
            ink = row[x * 4 + 3] != 0;
    }
    SDL_FreeSurface(rgba);
    return ink;
}

}  // namespace

SDL_Surface* load_picture(const std::filesystem::path& file, std::string& error,
                          const FrontendAssets* assets) {
    std::optional<RgbaImage> image = assets ? assets->take_prepared(file) : std::nullopt;
    if (!image)
        image = read_png(file, &error);
    if (!image)
        return nullptr;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(image->rgba.data()), image->width, image->height, 32,
        image->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* converted =
        source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(source);
    if (!converted)
        error = file.string() + ": " + SDL_GetError();
    return converted;
}

TTF_Font* open_font(const std::string& bytes, int pixel_size) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return source ? TTF_OpenFontRW(source, 1, pixel_size) : nullptr;
}

bool check_font(const std::string& bytes, const std::string& shown, const CharacterSet& characters,
                std::string& error) {
    TTF_Font* font = open_font(bytes, kCheckedFontSize);
    if (!font) {
        error = shown + ": is not a font that can be read (" + TTF_GetError() + ")";
        return false;
    }
    // Outlines are what a damaged font loses; the hinting program need not run for them.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    std::u32string missing;
    for (char32_t c : characters) {
        // In the character map, its outline loads and it leaves ink: a damaged font may keep
        // its map and draw its outlines as nothing, which only drawing them finds.
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        bool ok = TTF_GlyphIsProvided32(font, c) != 0 &&
                  TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0;
        if (ok && !blank(c)) {
            SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
            ok = drawn != nullptr && inked(*drawn);
            SDL_FreeSurface(drawn);
        }
        if (!ok)
            missing += c;
    }
    TTF_CloseFont(font);
    if (missing.empty())
        return true;
    error = shown + ": is a font that cannot draw " + std::to_string(missing.size()) + " of the " +
            std::to_string(characters.size()) + " characters the game shows, " +
            describe_character(missing[0]) + " first";
    return false;
}

bool check_fonts(const FrontendAssets& assets, std::string& error) {
    for (std::string_view name : FrontendAssets::kFonts) {
        if (!check_font(assets.font_bytes(name), assets.font_file(name).string(),
                        assets.characters(), error))
            return false;
    }
    return true;
}

FontShelf::~FontShelf() {
    for (auto& [key, open] : fonts_)
        TTF_CloseFont(open.font);
}

TTF_Font* FontShelf::font(std::string_view name, int pixel_size, std::string* error) {
    // Enough for the sizes one screen writes in, with those the fitting tried on the way.
    constexpr std::size_t kKeep = 4;
    ++asked_;
    const auto key = std::make_pair(std::string(name), pixel_size);
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        found->second.used = asked_;
        return found->second.font;
    }
    if (fonts_.size() >= kKeep) {
        const auto oldest = std::min_element(
            fonts_.begin(), fonts_.end(),
            [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    TTF_Font* font = open_font(assets_.font_bytes(name), pixel_size);
    if (!font) {
        if (error)
            *error = assets_.font_file(name).string() + ": " + TTF_GetError();
        return nullptr;
    }
    fonts_.emplace(key, Open{font, asked_});
    return font;
}

int FontShelf::width(std::string_view name, int pixel_size, std::string_view text) {
    TTF_Font* f = font(name, pixel_size);
    int w = 0;
    int h = 0;
    if (!f || text.empty())
        return 0;
    const std::string copy(text);
    TTF_SizeUTF8(f, copy.c_str(), &w, &h);
    return w;
}

int FontShelf::line_height(std::string_view name, int pixel_size) {
    TTF_Font* f = font(name, pixel_size);
    return f ? TTF_FontLineSkip(f) : pixel_size;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const FrontendAssets& assets)
    : renderer_(renderer), assets_(assets), fonts_(assets) {
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    prescale_ = !known || (info.flags & SDL_RENDERER_SOFTWARE);
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlCanvas::~SdlCanvas() {
    if (decoder_)
        for (const std::filesystem::path& file : started_)
            decoder_->forget(file);
    if (layer_)
        SDL_DestroyTexture(layer_);
    for (auto& [key, picture] : pictures_)
        if (picture.texture)
            SDL_DestroyTexture(picture.texture);
    for (auto& [key, line] : lines_)
        SDL_DestroyTexture(line.texture);
}

SDL_Texture* SdlCanvas::picture(const std::vector<std::string>& sets, int index, int scale,
                                int width, int height) {
    const int readable = assets_.readable_scale(scale);
    if (!prescale_)
        width = height = 0;  // one texture for every size it is drawn at
    const PictureKey key{sets, index, readable, width, height};
    last_decoding_ = false;
    if (decoder_)
        last_key_ = key;  // for the piece's stand-in while another picture decodes
    if (const auto found = pictures_.find(key); found != pictures_.end()) {
        found->second.used = paints_;
        painted_broken_ = painted_broken_ || found->second.broken;
        return found->second.texture;
    }
    const auto file = assets_.file(sets, index, readable);
    if (file && assets_.may_arrive(readable)) {
        // Not there yet, and not a fault: drawn when it has come.
        std::error_code ignored;
        if (!std::filesystem::exists(*file, ignored)) {
            waiting_ = true;
            if (std::find(wanted_.begin(), wanted_.end(), *file) == wanted_.end())
                wanted_.push_back(*file);
            return nullptr;
        }
    }
    if (file && decoder_) {
        const bool may_wait = decode_budget_ > 0;
        const PictureDecoder::State state = decoder_->state(*file, may_wait);
        if (state == PictureDecoder::State::ready) {
            bool opaque = false;
            if (SDL_Texture* texture = decoder_->take(*file, renderer_, opaque)) {
                started_.erase(*file);
                SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                pictures_.emplace(key, Picture{texture, paints_, false});
                return texture;
            }
        } else if (state != PictureDecoder::State::failed && may_wait) {
            started_.insert(*file);
            decoding_ = true;
            last_decoding_ = true;
            return nullptr;
        }
        // Decoded here: the decoder's copy, should it come, is not wanted. (One it could not
        // decode is decoded here too, and so told as broken.)
        if (state != PictureDecoder::State::absent)
            decoder_->forget(*file);
        started_.erase(*file);
    }
    if (file && decode_budget_ > 0 && decoded_ >= decode_budget_) {
        deferred_ = true;
        return nullptr;
    }
    SDL_Texture* texture = nullptr;
    bool broken = false;
    if (file) {
        std::string error;
        SDL_Surface* source = load_picture(*file, error, &assets_);
        if (source)
            decoded_ += static_cast<long>(source->w) * source->h;
        if (!source) {
            // Start-up checks only a picture's frame, and pictures that came after it were
            // never checked at all: one that is damaged is left out and told, and a question
            // it belongs to is replaced.
            broken_.push_back(error);
            broken = true;
            painted_broken_ = true;
        } else {
            // A picture with no transparent pixel is copied without blending, and one with
            // nothing but (an animation at rest) is not drawn at all.
            bool opaque = true;
            bool empty = true;
            for (int y = 0; y < source->h && (opaque || empty); ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const unsigned char*>(source->pixels) + y * source->pitch);
                for (int x = 0; x < source->w; ++x) {
                    const std::uint32_t alpha = row[x] >> 24;
                    opaque = opaque && alpha == 0xff;
                    empty = empty && alpha == 0;
                }
            }
            // For the software renderer, scaled once to the size it is drawn at, so that
            // each frame copies it pixel for pixel; it would otherwise scale it every frame.
            // A graphics device scales as it draws. An opaque picture drawn larger than its
            // file (the full-screen background in a phone-sized window) is stretched as it
            // is copied instead, a plain copy with no blending: kept at its file's size, it
            // takes a fifth less memory.
            SDL_Surface* sized = source;
            const bool enlarged =
                static_cast<long>(width) * height > static_cast<long>(source->w) * source->h;
            if (width > 0 && height > 0 && (source->w != width || source->h != height) &&
                !(opaque && enlarged)) {
                sized =
                    SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
                if (sized && SDL_SoftStretchLinear(source, nullptr, sized, nullptr) != 0) {
                    SDL_FreeSurface(sized);
                    sized = nullptr;
                }
            }
            if (sized) {
                texture = SDL_CreateTextureFromSurface(renderer_, sized);
                if (texture && empty) {
                    SDL_DestroyTexture(texture);
                    texture = nullptr;
                }
                if (texture) {
                    SDL_SetTextureBlendMode(texture,
                                            opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                }
                if (sized != source)
                    SDL_FreeSurface(sized);
            }
            SDL_FreeSurface(source);
        }
    }
    pictures_.emplace(key, Picture{texture, paints_, broken});
    return texture;
}

void SdlCanvas::refresh() {
    layer_items_.clear();
    layer_waiting_ = false;
    layer_wanted_.clear();
}

SDL_Texture* SdlCanvas::stand_in(const std::string& piece) {
    const auto shown = shown_.find(piece);
    if (shown == shown_.end())
        return nullptr;
    const auto found = pictures_.find(shown->second);
    if (found == pictures_.end())
        return nullptr;
    found->second.used = paints_;
    return found->second.texture;
}

void SdlCanvas::drop_undrawn() {
    // What the screen before asked the decoder for and did not draw is not wanted now.
    if (decoder_)
        for (const std::filesystem::path& file : started_)
            decoder_->forget(file);
    started_.clear();
    shown_.clear();
    const auto drop = [&](auto& cache, auto keep) {
        std::erase_if(cache, [&](auto& entry) {
            if (entry.second.used == paints_ || keep(entry.second))
                return false;
            if (entry.second.texture)
                SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    };
    // A picture found broken stays known as broken, so that it is reported once.
    drop(pictures_, [](const Picture& p) { return p.broken; });
    drop(lines_, [](const Line&) { return false; });
}

void SdlCanvas::forget_unused() {
    // Pictures and text lines not drawn in the latest frames go, the longest unused first,
    // once they hold more than this: memory stays flat over a long session of changing
    // questions at any window size, where a count would not bound it (a button alone is
    // half a megabyte in a phone-sized window). What every screen shows stays.
    constexpr std::size_t kSpareBytes = std::size_t{512} << 10;
    struct Spare {
        std::uint64_t used;
        std::size_t bytes;
        SDL_Texture* texture;
        bool picture;
    };
    std::vector<Spare> spare;
    std::size_t bytes = 0;
    const auto size_of = [](SDL_Texture* t) {
        int w = 0;
        int h = 0;
        if (t)
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    };
    for (const auto& [key, p] : pictures_) {
        if (p.used + 2 < paints_) {
            spare.push_back({p.used, size_of(p.texture), p.texture, true});
            bytes += spare.back().bytes;
        }
    }
    for (const auto& [key, l] : lines_) {
        if (l.used + 2 < paints_) {
            spare.push_back({l.used, static_cast<std::size_t>(l.w) * l.h * 4, l.texture, false});
            bytes += spare.back().bytes;
        }
    }
    if (bytes > kSpareBytes) {
        std::sort(spare.begin(), spare.end(),
                  [](const Spare& a, const Spare& b) { return a.used < b.used; });
        std::set<SDL_Texture*> gone;
        for (const Spare& s : spare) {
            if (bytes <= kSpareBytes)
                break;
            bytes -= s.bytes;
            gone.insert(s.texture);
        }
        const auto forget = [&](auto& cache) {
            std::erase_if(cache, [&](auto& entry) {
                if (!gone.contains(entry.second.texture) || entry.second.used + 2 >= paints_)
                    return false;
                if (entry.second.texture)
                    SDL_DestroyTexture(entry.second.texture);
                return true;
            });
        };
        forget(pictures_);
        forget(lines_);
    }
    constexpr std::size_t kKeepFits = 80;
    if (fits_.size() > kKeepFits)
        fits_.clear();
}

SDL_Texture* SdlCanvas::line_texture(const std::string& font, int size, layout::Colour colour,
                                     const std::string& line, int& w, int& h) {
    const std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) |
                               (std::uint32_t{colour.b} << 8) | colour.a;
    LineKey key{font, size, rgba, line};
    if (const auto found = lines_.find(key); found != lines_.end()) {
        found->second.used = paints_;
        w = found->second.w;
        h = found->second.h;
        return found->second.texture;
    }
    std::string error;
    TTF_Font* f = fonts_.font(font, size, &error);
    if (!f) {
        if (fault_.empty())
            fault_ = error;
        return nullptr;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, colour.a});
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (texture)
        lines_.emplace(std::move(key), Line{texture, w, h, paints_});
    return texture;
}

void SdlCanvas::copy_with_look(SDL_Texture* texture, const SDL_Rect& to, const DrawItem& item) {
    const Uint8 alpha = static_cast<Uint8>(std::lround(std::clamp(item.alpha, 0.0, 1.0) * 255));
    if (alpha == 0)
        return;
    SDL_SetTextureAlphaMod(texture, alpha);
    // Held down: a shade darker.
    if (item.tint == DrawItem::Tint::pressed)
        SDL_SetTextureColorMod(texture, 200, 200, 200);
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    if (item.tint == DrawItem::Tint::hover) {
        // Under the mouse: the picture once more, added faintly, brightens its own shape.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha * 45 / 255));
        SDL_RenderCopy(renderer_, texture, nullptr, &to);
        SDL_SetTextureBlendMode(texture, mode);
    }
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlCanvas::paint_text(const DrawItem& paged, const Letterbox& box) {
    const Letterbox::PixelRect area = box.to_pixels(paged.rect);
    if (area.w < 1 || area.h < 1)
        return;
    DrawItem item = paged;
    if (item.page >= 0) {
        const std::vector<std::string> pages =
            paginate(item.text, item.style, area.w, area.h, box.scale(), fonts_);
        item.text = pages[static_cast<std::size_t>(item.page) % pages.size()];
        item.style.min_size = item.style.size;  // pages are cut to fit at the full size
    }
    const auto key =
        std::make_tuple(item.text, item.style.font,
                        std::make_tuple(item.style.size, item.style.min_size, item.style.wrap),
                        area.w, area.h, static_cast<int>(std::lround(box.scale() * 1000)));
    auto found = fits_.find(key);
    if (found == fits_.end()) {
        found =
            fits_.emplace(key, fit_text(item.text, item.style, area.w, area.h, box.scale(), fonts_))
                .first;
    }
    const FittedText& fitted = found->second;
    const int line_height = fonts_.line_height(item.style.font, fitted.pixel_size);
    int y = area.y + (area.h - fitted.height) / 2;
    SDL_Rect clip = sdl_rect(area);
    if (clip_ && !SDL_IntersectRect(&clip, &*clip_, &clip))
        return;
    SDL_RenderSetClipRect(renderer_, &clip);
    Letterbox::PixelRect ink{area.x + area.w, y, 0, fitted.height};
    const layout::Colour& colour = item.style.colour;
    const bool light = 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b > 180;
    const int offset = std::max(1, static_cast<int>(std::lround(box.scale() * 1.5)));
    for (const std::string& line : fitted.lines) {
        int w = 0;
        int h = 0;
        if (SDL_Texture* t = line.empty() ? nullptr
                                          : line_texture(item.style.font, fitted.pixel_size,
                                                         item.style.colour, line, w, h)) {
            int x = area.x;
            if (item.style.align == layout::Align::centre)
                x = area.x + (area.w - w) / 2;
            else if (item.style.align == layout::Align::right)
                x = area.x + area.w - w;
            const SDL_Rect to{x, y, w, h};
            if (light) {
                // Light text keeps a soft dark shadow, so that it reads over the bright
                // backgrounds too.
                int sw = 0;
                int sh = 0;
                if (SDL_Texture* shadow =
                        line_texture(item.style.font, fitted.pixel_size,
                                     layout::Colour{16, 24, 38, 190}, line, sw, sh)) {
                    for (const SDL_Point at :
                         {SDL_Point{offset, offset}, SDL_Point{0, offset}, SDL_Point{offset, 0}}) {
                        const SDL_Rect under{x + at.x, y + at.y, sw, sh};
                        copy_with_look(shadow, under, item);
                    }
                }
            }
            copy_with_look(t, to, item);
            const int right = std::max(ink.x + ink.w, x + w);
            ink.x = std::min(ink.x, x);
            ink.w = right - ink.x;
        }
        y += line_height;
    }
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    painted_.push_back({item.piece, item.text, fitted, area, ink});
}

void SdlCanvas::merge_wanted() {
    // The layer's pictures (the background first) lie under the moving ones: they lead.
    std::vector<std::filesystem::path> all = layer_wanted_;
    for (const std::filesystem::path& file : wanted_)
        if (std::find(all.begin(), all.end(), file) == all.end())
            all.push_back(file);
    wanted_ = std::move(all);
}

void SdlCanvas::paint(const std::vector<DrawItem>& items, const Letterbox& box) {
    ++paints_;
    painted_broken_ = false;
    waiting_ = false;
    decoded_ = 0;
    deferred_ = false;
    decoding_ = false;
    wanted_.clear();
    // While a question is open only its countdown bar moves, 25 times a second: the rest is
    // painted once, into a layer that each frame copies before painting the bar (or, with
    // the software renderer, into the window, where each frame paints the bar's rectangle
    // alone). This holds while nothing painted after the bar overlaps it.
    std::vector<DrawItem> still;
    std::vector<DrawItem> moving;
    bool layered = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind != DrawItem::Kind::countdown) {
            still.push_back(items[i]);
            continue;
        }
        moving.push_back(items[i]);
        const layout::Rect& a = items[i].rect;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const layout::Rect& b = items[j].rect;
            if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                b.y < a.y + a.height)
                layered = false;
        }
    }
    if (moving.empty() || !layered || !layering_) {
        painted_.clear();
        if (software_)
            layer_items_.clear();  // the window's pixels now hold this whole frame
        draw(items, box, true);
        forget_unused();
        return;
    }
    if (software_) {
        paint_in_place(still, moving, box);
        forget_unused();
        return;
    }
    if (!layer_ || layer_w_ != box.output_width() || layer_h_ != box.output_height() ||
        !(still == layer_items_)) {
        if (!layer_ || layer_w_ != box.output_width() || layer_h_ != box.output_height()) {
            if (layer_)
                SDL_DestroyTexture(layer_);
            layer_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  box.output_width(), box.output_height());
            layer_w_ = box.output_width();
            layer_h_ = box.output_height();
        }
        if (!layer_ || SDL_SetRenderTarget(renderer_, layer_) != 0) {
            painted_.clear();
            draw(items, box, true);
            forget_unused();
            return;
        }
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        painted_.clear();
        draw(still, box, true);
        SDL_SetRenderTarget(renderer_, nullptr);
        layer_items_ = std::move(still);
        layer_texts_ = painted_;
        layer_waiting_ = waiting_;
        layer_wanted_ = wanted_;
        layer_broken_ = painted_broken_;
    }
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    painted_ = layer_texts_;
    draw(moving, box, false);
    waiting_ = waiting_ || layer_waiting_;
    merge_wanted();
    painted_broken_ = painted_broken_ || layer_broken_;
    forget_unused();
}

void SdlCanvas::paint_in_place(std::vector<DrawItem>& still, const std::vector<DrawItem>& moving,
                               const Letterbox& box) {
    // The software renderer draws into the window's own pixels, which stay as painted from
    // one frame to the next: while the still part is unchanged, only the countdown's
    // rectangle is painted again, with what lies under it. That needs no second full-size
    // picture of the screen, which in a phone-sized window is 8 MB.
    if (!(still == layer_items_) || layer_w_ != box.output_width() ||
        layer_h_ != box.output_height()) {
        painted_.clear();
        draw(still, box, true);
        layer_items_ = std::move(still);
        layer_texts_ = painted_;
        layer_waiting_ = waiting_;
        layer_wanted_ = wanted_;
        layer_w_ = box.output_width();
        layer_h_ = box.output_height();
    } else {
        for (const DrawItem& bar : moving) {
            const SDL_Rect area = sdl_rect(box.to_pixels(bar.rect));
            std::vector<DrawItem> under;
            for (const DrawItem& item : layer_items_) {
                const SDL_Rect at = sdl_rect(box.to_pixels(item.rect));
                if (SDL_HasIntersection(&at, &area))
                    under.push_back(item);
            }
            clip_ = area;
            SDL_RenderSetClipRect(renderer_, &area);
            draw(under, box, true);
            SDL_RenderSetClipRect(renderer_, nullptr);
            clip_.reset();
        }
    }
    painted_ = layer_texts_;
    draw(moving, box, false);
    waiting_ = waiting_ || layer_waiting_;
    merge_wanted();
}

void SdlCanvas::draw(const std::vector<DrawItem>& items, const Letterbox& box, bool ground) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The bars, unless the layout fills the whole output; then the layout's ground, unless
    // an opaque picture covers it all (the backgrounds do).
    const SDL_Rect viewport = sdl_rect(box.viewport());
    if (ground && !clip_ &&
        (viewport.x > 0 || viewport.y > 0 || viewport.w < box.output_width() ||
         viewport.h < box.output_height())) {
        SDL_SetRenderDrawColor(renderer_, 16, 24, 38, 255);
        SDL_RenderClear(renderer_);
    }
    const bool covered =
        ground && !items.empty() && items.front().kind == DrawItem::Kind::picture &&
        items.front().rect == layout::Rect{0, 0, box.units().width, box.units().height} &&
        items.front().squeeze >= 1 && [&] {
            SDL_Texture* t = picture(items.front().sets, items.front().index, box.picture_scale(),
                                     viewport.w, viewport.h);
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            return t && SDL_GetTextureBlendMode(t, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
        }();
    if (ground && !covered) {
        SDL_SetRenderDrawColor(renderer_, 223, 231, 238, 255);
        SDL_RenderFillRect(renderer_, &viewport);
    }
    for (const DrawItem& item : items) {
        const SDL_Rect to = sdl_rect(box.to_pixels(item.rect));
        // An item of a scrolled list paints only inside the list.
        const std::optional<SDL_Rect> outer_clip = clip_;
        if (item.clip) {
            SDL_Rect inside = sdl_rect(box.to_pixels(*item.clip));
            if (clip_ && !SDL_IntersectRect(&inside, &*clip_, &inside))
                continue;
            clip_ = inside;
            SDL_RenderSetClipRect(renderer_, &inside);
        }
        switch (item.kind) {
            case DrawItem::Kind::picture: {
                if (to.w < 1 || to.h < 1)
                    break;
                SDL_Texture* t = picture(item.sets, item.index, box.picture_scale(), to.w, to.h);
                if (t && decoder_)
                    shown_.insert_or_assign(item.piece, last_key_);
                else if (last_decoding_)
                    t = stand_in(item.piece);
                if (t) {
                    SDL_Rect at = to;
                    if (item.squeeze < 1) {
                        at.w = static_cast<int>(std::lround(to.w * item.squeeze));
                        at.x = to.x + (to.w - at.w) / 2;
                    }
                    if (at.w > 0 && at.h > 0)
                        copy_with_look(t, at, item);
                }
                break;
            }
            case DrawItem::Kind::text:
                paint_text(item, box);
                break;
            case DrawItem::Kind::countdown: {
                // The bar shortens as the question clock runs down and turns red in its
                // last ten seconds; its length alone tells the time left.
                SDL_SetRenderDrawColor(renderer_, 29, 53, 87, 110);
                SDL_RenderFillRect(renderer_, &to);
                SDL_Rect left = to;
                left.w = static_cast<int>(std::lround(to.w * item.left));
                if (item.left > 1.0 / 3)
                    SDL_SetRenderDrawColor(renderer_, item.colour.r, item.colour.g, item.colour.b,
                                           item.colour.a);
                else
                    SDL_SetRenderDrawColor(renderer_, 230, 57, 70, 255);
                SDL_RenderFillRect(renderer_, &left);
                break;
            }
            case DrawItem::Kind::fill:
                SDL_SetRenderDrawColor(renderer_, item.colour.r, item.colour.g, item.colour.b,
                                       item.colour.a);
                SDL_RenderFillRect(renderer_, &to);
                break;
            case DrawItem::Kind::focus_ring: {
                // A bright ring with a dark edge on both sides: seen on any background. It
                // follows the control's rounded corners (a third of its height, as the
                // button faces are drawn; a square control is round).
                const int t = std::max(3, static_cast<int>(std::lround(5 * box.scale())));
                const int edge = std::max(1, t / 3);
                const int radius = std::abs(to.w - to.h) <= 1
                                       ? to.h / 2
                                       : static_cast<int>(std::lround(to.h * 0.34));
                const auto band = [&](int from, int width, Uint8 r, Uint8 g, Uint8 b) {
                    // `from` counts outward from the control's edge to the band's inside.
                    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
                    const int in = from, out = from + width;
                    fill_rounded_band(
                        renderer_, {to.x - out, to.y - out, to.w + 2 * out, to.h + 2 * out},
                        radius + out, {to.x - in, to.y - in, to.w + 2 * in, to.h + 2 * in},
                        radius + in);
                };
                band(t, edge, 16, 24, 38);
                band(edge, t - edge, 255, 214, 10);
                band(0, edge, 16, 24, 38);
                break;
            }
        }
        if (item.clip) {
            clip_ = outer_clip;
            SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
        }
    }
}

}  // namespace globequiz::frontend
