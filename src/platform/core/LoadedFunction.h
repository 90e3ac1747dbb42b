#pragma once
// A function of a library opened at run time (SDL_LoadObject), typed as the library's header
// declares it. The libraries the start does not need (the mixer, SDL_image, fontconfig) are opened
// this way instead of linked.
#include <SDL.h>

#include <string>

namespace plat {

// Sets `fn` to the library's `name`; false (and `fn` null) when the library has no such function.
template <typename Fn>
bool loadFunction(void* library, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
    return fn != nullptr;
}

// A library's table of functions, opened on the first call (on whichever thread makes it) and never
// closed: `load` fills the table from the library's handle and says whether every function was
// found. The table, or null with SDL_GetError saying why.
template <typename Table>
const Table* openLibraryOnce(const char* path, bool (*load)(void* handle, Table& table)) {
    struct Opened {
        Table functions;
        bool complete = false;
        std::string error;
    };
    static const Opened opened = [&] {
        Opened o;
        void* handle = SDL_LoadObject(path);
        o.complete = handle && load(handle, o.functions);
        if (!o.complete) o.error = SDL_GetError();
        return o;
    }();
    if (opened.complete) return &opened.functions;
    SDL_SetError("cannot open %s: %s", path, opened.error.c_str());
    return nullptr;
}

}  // namespace plat
