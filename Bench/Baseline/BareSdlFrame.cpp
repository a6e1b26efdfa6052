// The floor the game's start is measured against: SDL opens an offscreen surface of the game's
// size, clears it with the software renderer and presents one frame, as the headless game does.
#include <SDL2/SDL.h>

#include <cstdio>

int main() {
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "bare frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare frame: %s\n", SDL_GetError());
        SDL_FreeSurface(surface);
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 24, 24, 32, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
