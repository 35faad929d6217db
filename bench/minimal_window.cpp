// For comparison with the game's start-up: the least an SDL2 program does to show a window
// of the game's size (one clear, one present) with the software renderer, then exit. It
// prints when the frame was presented as the game's --report-first-frame does.
#include <SDL.h>

#include <chrono>
#include <iostream>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          480, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::cout << "first frame presented at "
              << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << " us"
              << std::endl;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
