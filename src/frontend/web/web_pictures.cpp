/*
 * Lets the page decode picture files and copies the results into SDL textures through WebGL. use()
 * has to come first, since state() reports failed until a fitting renderer is set. Then state()
 * passes on how far the page has got with a file, take() turns a finished picture into a texture,
 * and forget() has the page let go of one. The file's path is the key in the calls to the page.
 */
#include "frontend/web/web_pictures.h"

#include <emscripten.h>

#include <array>
#include <cstring>
#include <string>

namespace globequiz::frontend::web {

void BrowserPictureDecoder::use(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // SDL names its OpenGL ES 2 renderer opengles2, and in the browser that one runs on WebGL. A
    // null renderer or a failed query leaves the decoder switched off.
    webgl_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
             std::strcmp(info.name, "opengles2") == 0;
}

PictureDecoder::State BrowserPictureDecoder::state(const std::filesystem::path& file, bool start) {
    if (!webgl_)
        return State::failed;
    const int state =
        EM_ASM_INT({ return Module.globequizPictureState(UTF8ToString($0), Boolean($1)); },
                   file.c_str(), start ? 1 : 0);
    switch (state) {
        case 1:
            return State::decoding;
        case 2:
            return State::ready;
        case 3:
            return State::failed;
        default:
            return State::absent;
    }
}

SDL_Texture* BrowserPictureDecoder::take(const std::filesystem::path& file, SDL_Renderer* renderer,
                                         bool& opaque) {
    // Its size and whether it has transparent pixels, as the page read them.
    std::array<int, 3> shape{};
    // The shift turns a byte address into an index of 32-bit integers: address 1024 is index 256
    // of HEAP32. Without a picture the sizes become 0, and no texture is made below.
    EM_ASM(
        {
            const picture = Module.globequizPicture(UTF8ToString($0));
            HEAP32[$1 >> 2] = picture ? picture.width : 0;
            HEAP32[($1 >> 2) + 1] = picture ? picture.height : 0;
            HEAP32[($1 >> 2) + 2] = picture && picture.opaque ? 1 : 0;
        },
        file.c_str(), shape.data());
    SDL_Texture* texture = nullptr;
    // ABGR8888 names a packed value; on this little-endian target its bytes lie in memory as R, G,
    // B, A, the order GLctx.RGBA means.
    if (shape[0] > 0 && shape[1] > 0)
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                    shape[0], shape[1]);
    // The texture is bound for the copy through SDL, which then knows what is bound.
    bool copied = false;
    if (texture && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
        copied = EM_ASM_INT(
                     {
                         const bitmap = Module.globequizTakePicture(UTF8ToString($0));
                         if (!bitmap)
                             return 0;
                         GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, 0, 0, GLctx.RGBA,
                                             GLctx.UNSIGNED_BYTE, bitmap);
                         bitmap.close();
                         return 1;
                     },
                     file.c_str()) != 0;
        SDL_GL_UnbindTexture(texture);
    }
    // Taken, the page has let go of it; else it is let go of here.
    if (!copied) {
        forget(file);
        if (texture)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    opaque = shape[2] != 0;
    return texture;
}

void BrowserPictureDecoder::forget(const std::filesystem::path& file) {
    EM_ASM({ Module.globequizForgetPicture(UTF8ToString($0)); }, file.c_str());
}

}  // namespace globequiz::frontend::web
