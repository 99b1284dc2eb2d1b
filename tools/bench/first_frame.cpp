// Loaded ahead of a program (LD_PRELOAD), it ends the program as soon as its first frame is on
// the screen, so that a timer run around the program measures the start to the first frame.
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    void* found = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    Present present = nullptr;
    std::memcpy(&present, &found, sizeof present);
    if (present) present(renderer);
    _exit(0);
}
