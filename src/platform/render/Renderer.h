#pragma once
// Draws a scene with SDL's 2D renderer: the world (sprites and particles, by sorting order) through
// the main camera, then the interface on top in hierarchy order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/core/DrawKind.h"
#include "platform/text/FontSet.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/SpriteDecoder.h"

namespace plat {

class AdsBannerView;
struct AdsCopy;
class AdsManager;
struct AssetPath;
class Camera;
class Component;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Scene;
class SceneObject;
class SpriteRenderer;
class TrailRenderer;
class Sprite;
class UiButton;
class UiImage;
class UiScrollbar;
class UiSlider;
class UiText;
struct Rect;
enum class TextAlign;

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Uses the SDL renderer without owning it. False when `r` is null; fonts that cannot be found
    // only disable text, they do not fail init.
    bool init(SDL_Renderer* r);
    // Frees every cached texture and lets go of the SDL renderer. Optional: destroying the SDL
    // renderer frees the textures as well, and this object may outlive it.
    void shutdown();
    // One frame into the current render target; does not present.
    void draw(Scene& scene);
    // The interface of another scene (the objects kept across scene loads) over what is drawn.
    void drawInterfaceLayer(Scene& scene);
    // The ad service's banners and, while an ad is on screen, its overlay, over everything.
    void drawAds(const AdsManager& ads);
    // A strip at the bottom centre that tells the player `line` (progress is not being saved), over
    // everything else; above the ad banners when `ads` shows any.
    void drawSaveNotice(const std::string& line, const AdsManager* ads);
    // Writes the current target's pixels as a PNG; call after draw and before present.
    bool saveScreenshot(const std::string& pngPath);

    SDL_Renderer* sdl() const { return sdl_; }
    // Whether consecutive draws of one texture go out as one call. On by init except on SDL's
    // software renderer, which has no calls to save and turns a copied sprite more smoothly.
    void setMergesDraws(bool merge) { batch_.begin(sdl_, merge); }
    bool mergesDraws() const { return batch_.merges(); }
    FontSet& fonts() { return fonts_; }
    // Drops loaded sprites and text (a scene change, or art changed on disk).
    void clearCaches();
    // Decodes sprite images ahead of their first draw, on threads of their own; callable before
    // init and from any thread (the decoder outlives the renderer while a caller holds it).
    const std::shared_ptr<SpriteDecoder>& spriteDecoder() const { return decoder_; }
    // The pages text is drawn from.
    GlyphAtlas& glyphs() { return glyphs_; }

    // What the last frame asked of the graphics chip (see DrawStats).
    using DrawStats = plat::DrawStats;
    const DrawStats& drawStats() const { return batch_.stats(); }
    static constexpr const char* kAtlasIndex = SpriteDecoder::kAtlasIndex;

private:
    struct WorldItem {
        int order;
        uint32_t seq;  // place in the scene, so equal orders keep the scene's order
        Component* part;
        DrawKind kind;
    };
    // What an interface element's object holds of what is drawn, the first of each kind.
    struct ElementParts {
        const RectTransform* rect = nullptr;
        const UiImage* image = nullptr;
        const UiButton* button = nullptr;
        const UiSlider* slider = nullptr;
        const UiScrollbar* scrollbar = nullptr;
        const ParticleSystem* particles = nullptr;
        const UiText* text = nullptr;
        bool masks = false;
    };
    // A label as it is laid out: its text (owned by the label or the ad copy), size, outline, and
    // the rect it is fitted to.
    struct LabelText {
        const std::string* text;
        int px;
        bool bold;
        int outline;
        TextAlign align;
        bool fit;
        Rect r;
    };
    // The ad banner's parts where they are drawn.
    struct BannerLayout {
        Rect banner, coin, play;
        LabelText pill, button, line;
    };
    // A glyph of the text being drawn, as it goes to the batch.
    struct GlyphQuad {
        GlyphAtlas::Glyph glyph;
        int x, y;  // the ink's top-left, from the text's top-left
        bool outline;
    };

    // A sprite's picture: its own texture, or its rectangle on an atlas page.
    struct SpriteImage {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        float textureW = 1, textureH = 1;
        bool ownTexture = false;  // a page is shared and freed with the pages
    };
    static uint32_t newCacheId();
    using ImageEntry = std::pair<const std::string, SpriteImage>;
    // The loaded (or failed) picture of a path, loaded on the first ask; null for no path.
    const ImageEntry* imageEntry(const std::string& assetPath);
    const SpriteImage* image(const std::string& assetPath);
    // The same through the handle the path keeps of its entry, so a path drawn every frame is
    // looked up once.
    const SpriteImage* image(const AssetPath& asset);
    SpriteImage fromAtlas(const std::string& assetPath);
    // An atlas page's texture, loaded on the first ask; null when it cannot be read.
    SDL_Texture* atlasPage(size_t page);
    // The page the interface's sprites are on, made taller for the glyph atlas to use.
    SDL_Texture* loadTextHost(const std::string& pagePath);
    SDL_Texture* loadSprite(const std::string& assetPath);
    // `dst` turned by `degrees` (clockwise, about its centre), tinted by `color`.
    void drawQuad(const SpriteImage& image, const SDL_FRect& dst, float degrees, int flip, SDL_Color color);
    // Lays out a label in `r` (shrunk to fit it when `fit`): the size it is drawn at, and its size
    // in pixels in `size`.
    int layoutText(const std::string& text, int px, bool bold, int outline, TextAlign align, bool fit, const Rect& r,
                   SDL_Point& size);
    // The glyphs of the laid-out text, outlines first, onto the pages; false when the pages filled up.
    bool collectGlyphs(int px, bool bold, int outline);
    void rasteriseLabels(Scene& scene);
    // The glyphs of labels_, drawn (not yet placed) into `inks`; uses the fonts, which nothing
    // else may use meanwhile.
    void drawInksAhead(std::unordered_map<uint64_t, GlyphAtlas::Ink>& inks);
    // The textures the first frame of a scene draws from.
    void loadStartImages();
    // What the scene draws through the camera this frame, by sorting order, into `items_`.
    void collectWorld(const Scene& scene);
    void drawLine(const LineRenderer& line, const Camera& cam);
    void countDraw(SDL_Texture* tex);
    void drawSprite(SpriteRenderer& sr, const Camera& cam);
    // A sprite a script made (a texture with a CPU-side copy): its rectangle, around its pivot.
    void drawScriptSprite(const SpriteRenderer& sr, const Sprite& sprite, const Camera& cam);
    void drawMesh(const MeshRenderer& mr, const Camera& cam);
    // The highlight of a material: a frame of `width` pixels along a closed quad (SDL pixels).
    void drawOutline(const SDL_FPoint (&corners)[4], float width, Color c);
    // World particles go through the camera; an interface element's particles (no camera) are in
    // canvas pixels, moved by `canvasOffset` from where the system emits them to where it shows.
    void drawParticles(const ParticleSystem& ps, const Camera* cam, Vec2 canvasOffset = {});
    // A ribbon through the trail's points and its object's current position, untextured.
    void drawTrail(const TrailRenderer& trail, const Camera& cam);
    // A turned element turns its children with it, each turn about the centre of the element's
    // laid-out rect (SDL pixels, clockwise degrees as SDL counts them).
    struct Turn {
        Vec2 pivot;
        float degrees;
    };
    // `parentRect` is the laid-out rect of the parent's element; null when the parent has none.
    void drawInterface(const SceneObject& object, const Rect* parentRect);
    static ElementParts partsOf(const SceneObject& object);
    // `laidOut` in SDL pixels, before the turns of the elements above.
    void drawElements(const SceneObject& object, const ElementParts& parts, const Rect& laidOut, float ownDegrees);
    // Where the turns of the elements above put a laid-out rect, and by how much it is turned.
    Rect placed(const Rect& laidOut, float ownDegrees, float& degrees) const;
    void pushClip(const Rect& r);
    void popClip();
    void drawScrollbar(const UiScrollbar& bar, const Rect& r);
    void fillRounded(const Rect& r, float radius, Color c);
    // `r` in SDL pixels (top-left origin); the text is centred vertically and placed by `align`.
    void drawText(const Rect& r, const std::string& text, int px, bool bold, Color fill, int outline,
                  Color outlineColor, TextAlign align, bool fit, float degrees = 0);
    void drawImage(const std::string& assetPath, const Rect& r);
    void drawLabel(const LabelText& label, Color fill, Color outlineColor);
    // The "Ad" pill's word at `r`, the pill widened to fit it.
    LabelText pillLabel(Rect r, const std::string& word, int px);
    void drawAdPill(const LabelText& word);
    BannerLayout bannerLayout(const AdsBannerView& view, const AdsCopy& copy);
    void drawAdBanner(const AdsBannerView& view, const AdsCopy& copy);
    void drawAdCard(const AdsManager& ads, const AdsCopy& copy);

    SDL_Renderer* sdl_ = nullptr;
    FontSet fonts_;
    bool fontsOk_ = false;
    std::unordered_map<std::string, SpriteImage> images_;  // null texture: failed, logged once
    // Tells the entries of images_ kept in asset paths from those of an earlier cache or another
    // renderer; a new number each time the cache is emptied.
    uint32_t cacheId_ = newCacheId();
    std::shared_ptr<SpriteDecoder> decoder_ = std::make_shared<SpriteDecoder>();
    std::vector<SDL_Texture*> pages_;  // of the decoder's atlas, by number; null until loaded or when it failed
    std::vector<bool> pageTried_;
    GlyphAtlas glyphs_;
    size_t glyphPagesWhite_ = 0;  // pages the batch knows the white square of
    bool textHostTried_ = false;
    const Scene* labelsRasterised_ = nullptr;  // the scene whose labels' glyphs went onto the pages before its first frame
    std::vector<LabelText> labels_;  // of the frame whose glyphs are drawn ahead
    std::vector<FontSet::PlacedGlyph> placed_;
    std::vector<GlyphQuad> glyphQuads_;
    std::vector<WorldItem> items_;
    std::vector<Turn> turns_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> verts_;
    std::vector<Vec2> lineTriangles_;
    std::vector<int> indices_;
    GeometryBatch batch_;
};

}  // namespace plat
