#pragma once
// A function of a library opened at run time (SDL_LoadObject), typed as the library's header
// declares it. The libraries the start does not need (the mixer, SDL_image, fontconfig) are opened
// this way instead of linked.
#include <SDL.h>

namespace plat {

// Sets `fn` to the library's `name`; false (and `fn` null) when the library has no such function.
template <typename Fn>
bool loadFunction(void* library, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    return fn != nullptr;
}

}  // namespace plat
