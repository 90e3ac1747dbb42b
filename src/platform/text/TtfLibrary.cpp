/*
 * Fills a table of SDL_ttf function pointers by name from a library opened at run time, for
 * callers to share through get().
 */
#include "platform/text/TtfLibrary.h"

#include "platform/core/LoadedFunction.h"

namespace plat {

// The fonts are open until the process ends, and the library with them.
const TtfLibrary* TtfLibrary::get() {
    return openLibraryOnce<TtfLibrary>(RAGROOM_TTF_LIBRARY, [](void* handle, TtfLibrary& t) {
        // The chain stops at the first name not found, leaving later pointers null, so the table
        // is usable only if the whole chain holds. Names are plain strings: the compiler cannot
        // notice one paired with the wrong field.
        return loadFunction(handle, t.init, "TTF_Init") && loadFunction(handle, t.quit, "TTF_Quit") &&
               loadFunction(handle, t.openFontRw, "TTF_OpenFontRW") && loadFunction(handle, t.closeFont, "TTF_CloseFont") &&
               loadFunction(handle, t.setFontStyle, "TTF_SetFontStyle") &&
               loadFunction(handle, t.setFontOutline, "TTF_SetFontOutline") &&
               loadFunction(handle, t.faceStyleName, "TTF_FontFaceStyleName") &&
               loadFunction(handle, t.ascent, "TTF_FontAscent") && loadFunction(handle, t.height, "TTF_FontHeight") &&
               loadFunction(handle, t.lineSkip, "TTF_FontLineSkip") &&
               loadFunction(handle, t.glyphIsProvided, "TTF_GlyphIsProvided32") &&
               loadFunction(handle, t.glyphMetrics, "TTF_GlyphMetrics32") &&
               loadFunction(handle, t.renderGlyphBlended, "TTF_RenderGlyph32_Blended");
    });
}

}  // namespace plat
