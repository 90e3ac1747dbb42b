#pragma once
// SDL_ttf, opened when the fonts are first needed instead of linked. With freetype, harfbuzz and
// what those pull in (glib, graphite2, pcre2, brotli) it is eight of the libraries the dynamic
// linker would otherwise map and bind before main, and each of them would lengthen every symbol
// lookup of the start, the graphics driver's above all. Opened on their own (RTLD_LOCAL), they
// only serve the fonts.
#include <SDL_ttf.h>

namespace plat {

class TtfLibrary {
public:
    // The functions the game calls, with SDL_ttf's own signatures.
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFontRW) openFontRw = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontStyle) setFontStyle = nullptr;
    decltype(&TTF_SetFontOutline) setFontOutline = nullptr;
    decltype(&TTF_FontFaceStyleName) faceStyleName = nullptr;
    decltype(&TTF_FontAscent) ascent = nullptr;
    decltype(&TTF_FontHeight) height = nullptr;
    decltype(&TTF_FontLineSkip) lineSkip = nullptr;
    decltype(&TTF_GlyphIsProvided32) glyphIsProvided = nullptr;
    decltype(&TTF_GlyphMetrics32) glyphMetrics = nullptr;
    decltype(&TTF_RenderGlyph32_Blended) renderGlyphBlended = nullptr;

    // The library with every function found (opened on the first call, on whichever thread makes
    // it), or null with SDL_GetError saying why.
    static const TtfLibrary* get();
};

}  // namespace plat
