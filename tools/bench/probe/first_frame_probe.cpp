// Preloaded into a program, this stops it once it has presented a frame. The game and the yardstick are thus
// timed from outside, in the same way and as they are shipped.

#include <csignal>

#include <dlfcn.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::raise(SIGSTOP);
}
