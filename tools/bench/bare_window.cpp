// The yardstick for the game's start-up, memory and idle figures: a bare window of the size the
// game opens, with sound opened as the game opens it, and a tune playing when one is given. It
// draws a plain frame whenever the window asks to be drawn, and does nothing else.
//   bare-window [TUNE.mp3]
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    // The same size as the game's window: the usable area less a title bar, in the phone's shape.
    constexpr int titleBar = 40;
    SDL_Rect usable{0, 0, 540, 960 + titleBar};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(16, std::min(usable.h - titleBar, usable.w * 16 / 9));
    const int width = std::max(9, height * 9 / 16);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;

    Mix_Music* tune = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            std::fprintf(stderr, "no sound: %s\n", Mix_GetError());
        } else if (argc > 1) {
            tune = Mix_LoadMUS(argv[1]);
            if (tune && Mix_PlayMusic(tune, -1) == 0) Mix_VolumeMusic(MIX_MAX_VOLUME * 4 / 10);
        }
    } else {
        std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    }

    bool draw = true;
    for (bool running = true; running;) {
        if (draw) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            draw = false;
        }
        SDL_Event e;
        if (SDL_WaitEvent(&e) == 0) break;
        if (e.type == SDL_QUIT) running = false;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            draw = true;
    }
    if (tune) Mix_FreeMusic(tune);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
