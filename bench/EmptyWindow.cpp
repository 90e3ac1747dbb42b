// empty_window: the baseline of the game's cold start. It does what any SDL program must before
// its first picture (start SDL's video, open a window of the game's size and flags, make a renderer
// the way the game makes one), presents one cleared frame, prints the steady clock at that moment as
// the game does with --print-first-frame (with the start steps the two share), and exits.
// scripts/startup.py times both under one X server.
#include <SDL.h>

#include <cstdio>

#include "app/PrintMoment.h"

int main(int, char**) {
    printMoment("start main");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    printMoment("start sdl");
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "cannot open a window with a renderer: %s\n", SDL_GetError());
        return 1;
    }
    printMoment("start window");
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    printMoment("start drawn");
    SDL_RenderPresent(renderer);
    printMoment("first frame presented");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
