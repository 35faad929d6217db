#pragma once

#include <SDL.h>

#include <filesystem>

#include "frontend/sdl_canvas.h"

namespace globequiz::frontend::web {

// The browser's own image decoder, through the page (tools/web/site/page.js): it decodes a
// picture file of the module's file system away from the page's thread, and the game copies
// the decoded picture straight into its texture. Where the game's decoder would hold a frame
// for tens of milliseconds on a phone, this holds it for one.
class BrowserPictureDecoder final : public PictureDecoder {
  public:
    // Decodes for `renderer` from now on, if it draws with WebGL (the copy goes through
    // it); with any other, every picture is left to the canvas.
    void use(SDL_Renderer* renderer);

    State state(const std::filesystem::path& file, bool start) override;
    SDL_Texture* take(const std::filesystem::path& file, SDL_Renderer* renderer,
                      bool& opaque) override;
    void forget(const std::filesystem::path& file) override;

  private:
    bool webgl_ = false;
};

}  // namespace globequiz::frontend::web
