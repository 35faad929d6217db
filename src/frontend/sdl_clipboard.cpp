#include "frontend/sdl_clipboard.h"

#include <SDL.h>

#include <string>

namespace globequiz::frontend {

ShareTarget::Result SdlClipboard::share(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0 ? Result::copied : Result::failed;
}

}  // namespace globequiz::frontend
