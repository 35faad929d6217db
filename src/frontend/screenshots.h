#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "frontend/frontend_assets.h"

namespace globequiz::frontend {

// The seed the screenshots are taken at, so that they come out the same every time.
inline constexpr std::uint64_t kScreenshotSeed = 2;

// The folder under the screenshots' folder that holds the landscape ones.
inline constexpr const char* kLandscapeFolder = "landscape";

// Plays through every screen at a fixed seed on virtual time, with the software renderer
// and no window, and writes each screen into `folder` as PNG files at 480 x 800 and at
// twice that ("name@2x.png"); then plays the same walk in a wide window and writes each
// screen in its landscape placement into `folder`/landscape at 1280 x 720 and 1920 x 1080
// ("name-1280x720.png", "name-1920x1080.png"). SDL_ttf and SDL_image must be initialised.
// Returns false with the reason in `error`.
bool take_screenshots(const FrontendAssets& assets, const std::filesystem::path& folder,
                      std::uint64_t seed, std::string& error);

}  // namespace globequiz::frontend
