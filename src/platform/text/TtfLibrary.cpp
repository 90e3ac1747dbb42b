#include "platform/text/TtfLibrary.h"

#include <SDL.h>

#include <string>

#include "platform/core/LoadedFunction.h"

namespace plat {

namespace {

struct Opened {
    TtfLibrary functions;
    bool complete = false;
    std::string error;
};

// The handle is never closed: fonts are open until the process ends.
Opened open() {
    Opened o;
    void* handle = SDL_LoadObject(RAGROOM_TTF_LIBRARY);
    TtfLibrary& t = o.functions;
    o.complete = handle && loadFunction(handle, t.init, "TTF_Init") && loadFunction(handle, t.quit, "TTF_Quit") &&
                 loadFunction(handle, t.openFontRw, "TTF_OpenFontRW") &&
                 loadFunction(handle, t.closeFont, "TTF_CloseFont") &&
                 loadFunction(handle, t.setFontStyle, "TTF_SetFontStyle") &&
                 loadFunction(handle, t.setFontOutline, "TTF_SetFontOutline") &&
                 loadFunction(handle, t.faceStyleName, "TTF_FontFaceStyleName") &&
                 loadFunction(handle, t.ascent, "TTF_FontAscent") && loadFunction(handle, t.height, "TTF_FontHeight") &&
                 loadFunction(handle, t.lineSkip, "TTF_FontLineSkip") &&
                 loadFunction(handle, t.glyphIsProvided, "TTF_GlyphIsProvided32") &&
                 loadFunction(handle, t.glyphMetrics, "TTF_GlyphMetrics32") &&
                 loadFunction(handle, t.renderGlyphBlended, "TTF_RenderGlyph32_Blended");
    if (!o.complete) o.error = SDL_GetError();
    return o;
}

}  // namespace

const TtfLibrary* TtfLibrary::get() {
    static const Opened opened = open();
    if (opened.complete) return &opened.functions;
    SDL_SetError("cannot open %s: %s", RAGROOM_TTF_LIBRARY, opened.error.c_str());
    return nullptr;
}

}  // namespace plat
