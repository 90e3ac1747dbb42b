#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <thread>


#include "platform/services/Ads.h"
#include "platform/services/AdsCopy.h"
#include "platform/services/AdsManager.h"
#include "platform/services/AdsOverlayLayout.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace plat {

namespace {

// Whole pixels for SDL's integer rectangles and the caches' keys. A rect laid out from scene values
// may be huge or not a number, and turning those into an int is undefined.
int toPixel(float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)) : 0; }

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255)); }
SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// An interface rect (bottom-left origin, y up) in SDL's top-left, y-down pixels.
Rect toSdlRect(const Rect& r) { return {r.x, static_cast<float>(Screen::height()) - (r.y + r.h), r.w, r.h}; }

// The interface's sprites share an atlas page; this one of them tells which.
const std::string kInterfaceSprite = "sprites/ui/coin.svg";
// The page that holds them grows to this size for glyphs, where the renderer allows it.
constexpr int kTextHostHeight = 2048;
constexpr int kTextHostWidth = 1024;
constexpr int kTextBandGap = 4;
constexpr int kTextBandMin = 64;

constexpr float kPressedShade = 0.85f;
constexpr float kPressedScale = 0.95f;

}  // namespace

// Textures are not destroyed here: the program may already have destroyed the SDL renderer, which
// frees every texture it made. Call shutdown() first to give them back while the renderer lives.
Renderer::~Renderer() {
    if (sdl_) Texture::releaseGpu(sdl_, false);
}

bool Renderer::init(SDL_Renderer* r) {
    if (!r) return false;
    if (sdl_ && sdl_ != r) shutdown();
    sdl_ = r;
    // The logical screen has the output's shape (Screen::fitWindow), so this scales without bars.
    SDL_RenderSetLogicalSize(r, Screen::width(), Screen::height());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // The software renderer has no draw calls to save, and draws a turned copy more smoothly than
    // turned triangles: there every sprite is its own copy.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    batch_.begin(r, !software);
    glyphs_.begin(r);
    fontsOk_ = fonts_.init();
    return true;
}

void Renderer::shutdown() {
    clearCaches();
    if (sdl_) Texture::releaseGpu(sdl_, true);
    sdl_ = nullptr;
}

void Renderer::clearCaches() {
    for (auto& [path, img] : images_)
        if (img.ownTexture && img.texture) SDL_DestroyTexture(img.texture);
    images_.clear();
    cacheId_ = newCacheId();
    for (SDL_Texture* page : pages_)
        if (page) SDL_DestroyTexture(page);
    pages_.clear();
    pageTried_.clear();
    batch_.clearWhites();
    glyphs_.clear();
    glyphPagesWhite_ = 0;
    textHostTried_ = false;
    labelsRasterised_ = nullptr;
    decoder_->clear();
}

namespace {

void smoothBlended(SDL_Texture* tex) {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
}

}  // namespace

uint32_t Renderer::newCacheId() {
    static uint32_t made = 0;
    return ++made;
}

const Renderer::SpriteImage* Renderer::image(const AssetPath& asset) {
    if (asset.foundBy == cacheId_) {
        const auto* kept = static_cast<const ImageEntry*>(asset.found);
        if (kept->first == asset.path) return kept->second.texture ? &kept->second : nullptr;
    }
    const ImageEntry* entry = imageEntry(asset.path);
    asset.found = entry;
    asset.foundBy = entry ? cacheId_ : 0;
    return entry && entry->second.texture ? &entry->second : nullptr;
}

const Renderer::SpriteImage* Renderer::image(const std::string& assetPath) {
    const ImageEntry* entry = imageEntry(assetPath);
    return entry && entry->second.texture ? &entry->second : nullptr;
}

// The entries stay where they are until the cache is emptied, so asset paths may keep them.
const Renderer::ImageEntry* Renderer::imageEntry(const std::string& assetPath) {
    if (assetPath.empty()) return nullptr;
    if (auto it = images_.find(assetPath); it != images_.end()) return &*it;
    SpriteImage img = fromAtlas(assetPath);
    if (!img.texture) {
        if ((img.texture = loadSprite(assetPath))) {
            smoothBlended(img.texture);
            int w = 0, h = 0;
            SDL_QueryTexture(img.texture, nullptr, nullptr, &w, &h);
            img = {img.texture, {0, 0, w, h}, static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1)), true};
        } else {
            Log::warnf("renderer: cannot load sprite \"{}\": {}", assetPath, SDL_GetError());
        }
    }
    return &*images_.emplace(assetPath, img).first;
}

// The art tools pack most sprites into a few pages (tools/art/rasterize.sh): what a scene draws
// then comes from one or two textures, and consecutive sprites of a page go out in one draw call.
// A sprite the index does not have, or whose page cannot be read, comes from its own file.
Renderer::SpriteImage Renderer::fromAtlas(const std::string& assetPath) {
    const SpriteAtlas::Placement* placement = decoder_->atlas().find(assetPath);
    if (!placement) return {};
    SDL_Texture* tex = atlasPage(static_cast<size_t>(placement->page));
    int w = 0, h = 0;
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0) return {};
    const SDL_Rect& r = placement->rect;
    if (r.x + r.w > w || r.y + r.h > h) {
        Log::warnf("renderer: sprite \"{}\" lies outside its atlas page; drawn from its own file", assetPath);
        return {};
    }
    return {tex, r, static_cast<float>(w), static_cast<float>(h), false};
}

SDL_Texture* Renderer::atlasPage(size_t page) {
    const SpriteAtlas& atlas = decoder_->atlas();
    if (page >= atlas.pages().size()) return nullptr;
    if (pages_.size() != atlas.pages().size()) {
        pages_.assign(atlas.pages().size(), nullptr);
        pageTried_.assign(atlas.pages().size(), false);
    }
    if (pageTried_[page]) return pages_[page];
    pageTried_[page] = true;
    const SpriteAtlas::Placement* ui = atlas.find(kInterfaceSprite);
    const bool hostsText = ui && static_cast<size_t>(ui->page) == page;
    SDL_Texture* tex = pages_[page] = hostsText ? loadTextHost(atlas.pages()[page]) : loadSprite(atlas.pages()[page]);
    int w = 0, h = 0;
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0) {
        Log::warnf("renderer: cannot load atlas page \"{}\": {}", atlas.pages()[page], SDL_GetError());
        return nullptr;
    }
    smoothBlended(tex);
    if (const SDL_Rect* white = atlas.white(static_cast<int>(page)))
        batch_.setWhite(tex, {(static_cast<float>(white->x) + static_cast<float>(white->w) * 0.5f) / static_cast<float>(w),
                              (static_cast<float>(white->y) + static_cast<float>(white->h) * 0.5f) / static_cast<float>(h)});
    return tex;
}

// Labels sit on the interface's buttons and panels: with their glyphs on the same texture, in a
// band below the page's sprites, a label goes out in the draw call of what is under it.
SDL_Texture* Renderer::loadTextHost(const std::string& pagePath) {
    SDL_Surface* image = decoder_->take(pagePath);
    if (!image) image = SpriteDecoder::decode(pagePath);
    if (!image) return nullptr;
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(sdl_, &info) == 0;
    const int height = known && info.max_texture_height > 0 ? std::min(info.max_texture_height, kTextHostHeight) : kTextHostHeight;
    const int width = std::max(image->w, known && info.max_texture_width > 0 ? std::min(info.max_texture_width, kTextHostWidth) : kTextHostWidth);
    const int band = height - image->h - kTextBandGap;
    // Glyphs are white with their alpha in the top byte, the same pixels in either byte order.
    const Uint32 format = image->format->format;
    const bool alphaOnTop = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    SDL_Texture* tex = nullptr;
    if (alphaOnTop && band >= kTextBandMin) tex = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (tex) {
        const SDL_Rect top{0, 0, image->w, image->h};
        SDL_UpdateTexture(tex, &top, image->pixels, image->pitch);
        glyphs_.host(tex, {0, image->h + kTextBandGap, width, band});
    } else {
        // No room below the page: the page as it is, and the glyphs on pages of their own.
        tex = SDL_CreateTextureFromSurface(sdl_, image);
    }
    SDL_FreeSurface(image);
    return tex;
}

// Decoded ahead when the program asked for it (prefetchSprites), else now.
SDL_Texture* Renderer::loadSprite(const std::string& assetPath) {
    SDL_Surface* image = decoder_->take(assetPath);
    if (!image) image = SpriteDecoder::decode(assetPath);
    if (!image) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, image);
    SDL_FreeSurface(image);
    return tex;
}

void Renderer::draw(Scene& scene) {
    if (!sdl_) return;
    const Camera* cam = scene.mainCamera();
    const SDL_Color bg = cam ? toSdl(cam->background) : SDL_Color{0, 0, 0, 255};
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdl_);
    batch_.resetStats();
    if (&scene != labelsRasterised_) {
        labelsRasterised_ = &scene;
        rasteriseLabels(scene);
    }

    if (cam) {
        collectWorld(scene);
        for (const WorldItem& it : items_) {
            switch (it.kind) {
                case DrawKind::Sprite: drawSprite(*static_cast<SpriteRenderer*>(it.part), *cam); break;
                case DrawKind::Trail: drawTrail(*static_cast<const TrailRenderer*>(it.part), *cam); break;
                case DrawKind::Line: drawLine(*static_cast<const LineRenderer*>(it.part), *cam); break;
                case DrawKind::Mesh: drawMesh(*static_cast<const MeshRenderer*>(it.part), *cam); break;
                default: drawParticles(*static_cast<const ParticleSystem*>(it.part), cam); break;
            }
        }
    }

    for (const SceneObject* root : scene.roots()) drawInterface(*root, nullptr);
    batch_.flush();
}

namespace {

// The first component of `object` drawn as `kind` (of class T): found by the kind, as a type test of
// each component for every drawn thing of every frame would cost more than the drawing itself.
template <typename T>
const T* partOf(const SceneObject& object, DrawKind kind) {
    for (const auto& c : object.components())
        if (c->drawKind() == kind) return static_cast<const T*>(c.get());
    return nullptr;
}

int sortingOrderOf(const Component& c) {
    switch (c.drawKind()) {
        case DrawKind::Sprite: return static_cast<const SpriteRenderer&>(c).sortingOrder;
        case DrawKind::Trail: return static_cast<const TrailRenderer&>(c).sortingOrder;
        case DrawKind::Line: return static_cast<const LineRenderer&>(c).sortingOrder;
        case DrawKind::Mesh: return static_cast<const MeshRenderer&>(c).sortingOrder;
        default: return static_cast<const ParticleSystem&>(c).sortingOrder;
    }
}

}  // namespace

// The scene keeps what it draws in the world in its own order, switched-off parts included.
void Renderer::collectWorld(const Scene& scene) {
    items_.clear();
    const std::vector<Component*>& drawn = scene.drawnInWorld();
    for (size_t i = 0; i < drawn.size(); ++i) {
        Component* c = drawn[i];
        const SceneObject& o = *c->gameObject();
        if (!c->enabled() || !o.activeInHierarchy()) continue;
        if (c->drawKind() == DrawKind::Particles) {
            // A particle system on an interface element is drawn with the interface.
            if (static_cast<const ParticleSystem*>(c)->particles().empty() || partOf<RectTransform>(o, DrawKind::Rect))
                continue;
        }
        items_.push_back({sortingOrderOf(*c), static_cast<uint32_t>(i), c, c->drawKind()});
    }
    // Equal orders keep the scene's order. A stable sort would take a buffer from the heap every
    // frame; the place in the scene as the second key gives the same order in place.
    std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
}

void Renderer::countDraw(SDL_Texture* tex) {
    batch_.flush();
    batch_.count(tex);
}

void Renderer::drawQuad(const SpriteImage& img, const SDL_FRect& dst, float degrees, int flip, SDL_Color color) {
    if (!batch_.merges()) {
        countDraw(img.texture);
        SDL_SetTextureColorMod(img.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(img.texture, color.a);
        SDL_RenderCopyExF(sdl_, img.texture, &img.src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // The corners SDL would turn a copy to: about the centre, clockwise on a y-down screen.
    const float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f, hw = dst.w * 0.5f, hh = dst.h * 0.5f;
    const float hx[4] = {-hw, hw, hw, -hw}, hy[4] = {-hh, -hh, hh, hh};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {cx + hx[i] * cs - hy[i] * sn, cy + hx[i] * sn + hy[i] * cs};
    float u0 = static_cast<float>(img.src.x) / img.textureW, u1 = static_cast<float>(img.src.x + img.src.w) / img.textureW;
    float v0 = static_cast<float>(img.src.y) / img.textureH, v1 = static_cast<float>(img.src.y + img.src.h) / img.textureH;
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    batch_.addQuad(img.texture, corners, uv, color);
}

void Renderer::drawSprite(SpriteRenderer& sr, const Camera& cam) {
    if (const auto& own = sr.scriptSprite()) {
        drawScriptSprite(sr, *own, cam);
        return;
    }
    const SpriteImage* img = image(sr.sprite);
    if (!img) return;
    const Transform& t = sr.gameObject()->transform();
    const Vec3 scale = t.lossyScale();
    const float ppu = cam.pixelsPerUnit();
    const float w = sr.size.x * std::abs(scale.x) * ppu, h = sr.size.y * std::abs(scale.y) * ppu;
    if (!(w > 0 && h > 0)) return;
    const Vec3 centre = cam.worldToScreen(t.position());
    const float cx = centre.x, cy = static_cast<float>(Screen::height()) - centre.y;
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    int flip = SDL_FLIP_NONE;
    if (sr.flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    const Material* m = sr.material.get();
    const SDL_Color c = toSdl(m ? Color{sr.color.r * m->color.r, sr.color.g * m->color.g, sr.color.b * m->color.b,
                                        sr.color.a * m->color.a}
                                : sr.color);
    drawQuad(*img, dst, -(t.rotation() + sr.angle), flip, c);
    if (m && m->outlineWidth > 0 && m->outlineColor.a > 0) {
        const float r = -(t.rotation() + sr.angle) * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        SDL_FPoint corners[4];
        const float hx[4] = {-w / 2, w / 2, w / 2, -w / 2}, hy[4] = {-h / 2, -h / 2, h / 2, h / 2};
        for (int i = 0; i < 4; ++i) corners[i] = {cx + hx[i] * cs - hy[i] * sn, cy + hx[i] * sn + hy[i] * cs};
        drawOutline(corners, m->outlineWidth, m->outlineColor);
    }
}

void Renderer::drawScriptSprite(const SpriteRenderer& sr, const Sprite& sprite, const Camera& cam) {
    SDL_Texture* tex = sprite.texture()->gpuTexture(sdl_);
    if (!tex) return;
    const Transform& t = sr.gameObject()->transform();
    const Vec2 lo = sprite.boundsMin(), size = sprite.boundsSize();
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x + size.x, lo.y}, {lo.x + size.x, lo.y + size.y}, {lo.x, lo.y + size.y}};
    const PixelRect pr = sprite.rect();
    const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
    // Texture coordinates of the rectangle's corners; SDL's rows run from the top.
    const float u0 = pr.x / tw, u1 = (pr.x + pr.w) / tw, v0 = 1 - pr.y / th, v1 = 1 - (pr.y + pr.h) / th;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Material* m = sr.material.get();
    const SDL_Color c = toSdl(m ? Color{sr.color.r * m->color.r, sr.color.g * m->color.g, sr.color.b * m->color.b,
                                        sr.color.a * m->color.a}
                                : sr.color);
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 w = t.transformPoint({local[i].x * (sr.flipX ? -1.0f : 1.0f), local[i].y});
        const Vec3 s = cam.worldToScreen({w.x, w.y, 0});
        corners[i] = {s.x, static_cast<float>(Screen::height()) - s.y};
    }
    batch_.addQuad(tex, corners, uv, c);
    if (m && m->outlineWidth > 0 && m->outlineColor.a > 0) drawOutline(corners, m->outlineWidth, m->outlineColor);
}

void Renderer::drawMesh(const MeshRenderer& mr, const Camera& cam) {
    const Material* m = mr.material.get();
    const auto* filter = partOf<MeshFilter>(*mr.gameObject(), DrawKind::MeshFilter);
    if (!m || !m->mainTexture || !filter || !filter->mesh || !filter->mesh->isValid()) return;
    SDL_Texture* tex = m->mainTexture->gpuTexture(sdl_);
    if (!tex) return;
    const Mesh& mesh = *filter->mesh;
    const Transform& t = mr.gameObject()->transform();
    const SDL_Color c = toSdl(m->color);
    verts_.clear();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec2 w = t.transformPoint(mesh.vertices[i].xy());
        const Vec3 s = cam.worldToScreen({w.x, w.y, 0});
        verts_.push_back({{s.x, static_cast<float>(Screen::height()) - s.y}, c, {mesh.uv[i].x, 1 - mesh.uv[i].y}});
    }
    batch_.add(tex, verts_.data(), static_cast<int>(verts_.size()), mesh.triangles.data(),
               static_cast<int>(mesh.triangles.size()));
    if (m->outlineWidth > 0 && m->outlineColor.a > 0 && !verts_.empty()) {
        float x0 = verts_[0].position.x, x1 = x0, y0 = verts_[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : verts_) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        const SDL_FPoint corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
        drawOutline(corners, m->outlineWidth, m->outlineColor);
    }
}

void Renderer::drawOutline(const SDL_FPoint (&corners)[4], float width, Color color) {
    const SDL_Color c = toSdl(color);
    SDL_FPoint centre{0, 0};
    for (const SDL_FPoint& p : corners) {
        centre.x += p.x / 4;
        centre.y += p.y / 4;
    }
    // Each side becomes a band from the corner outwards by `width`, away from the centre.
    SDL_Vertex band[16];
    int idx[24];
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint in = corners[i];
        const float dx = in.x - centre.x, dy = in.y - centre.y, len = std::max(1e-3f, std::sqrt(dx * dx + dy * dy));
        const SDL_FPoint out{in.x + dx / len * width * 1.41f, in.y + dy / len * width * 1.41f};
        band[i * 2] = {in, c, {0, 0}};
        band[i * 2 + 1] = {out, c, {0, 0}};
    }
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const int a = i * 2, b = ((i + 1) % 4) * 2;
        for (int k : {a, a + 1, b + 1, a, b + 1, b}) idx[n++] = k;
    }
    batch_.addFill(band, 8, idx, n);
}

void Renderer::drawLine(const LineRenderer& line, const Camera& cam) {
    line.screenTriangles(cam, lineTriangles_);
    if (lineTriangles_.empty()) return;
    const SDL_Color c = toSdl(line.color);
    verts_.clear();
    for (Vec2 p : lineTriangles_) verts_.push_back({{p.x, p.y}, c, {0, 0}});
    batch_.addFill(verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
}

void Renderer::drawParticles(const ParticleSystem& ps, const Camera* cam, Vec2 canvasOffset) {
    const SpriteImage* img = image(ps.sprite);
    SDL_Texture* tex = img ? img->texture : nullptr;
    // The sprite's rectangle of its texture (all of it, or its place on an atlas page).
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    if (img) {
        u0 = static_cast<float>(img->src.x) / img->textureW;
        v0 = static_cast<float>(img->src.y) / img->textureH;
        du = static_cast<float>(img->src.w) / img->textureW;
        dv = static_cast<float>(img->src.h) / img->textureH;
    }
    verts_.clear();
    indices_.clear();
    const float H = static_cast<float>(Screen::height());
    static constexpr float kCorner[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};  // tl, tr, br, bl in world y-up
    static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& p : ps.particles()) {
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const SDL_Color c = toSdl(lerp(ps.startColor, ps.endColor, t));
        if (c.a == 0) continue;
        const float half = (ps.startSize + (ps.endSize - ps.startSize) * t) * 0.5f;
        if (!(half > 0)) continue;
        const int base = static_cast<int>(verts_.size());
        for (int k = 0; k < 4; ++k) {
            const Vec2 local = Vec2(kCorner[k][0] * half, kCorner[k][1] * half).rotated(p.rotation);
            const Vec2 at = p.position + local;
            const Vec2 sp = cam ? cam->worldToScreen(Vec3(at.x, at.y)).xy() : at + canvasOffset;
            verts_.push_back({{sp.x, H - sp.y}, c, {u0 + kUv[k][0] * du, v0 + kUv[k][1] * dv}});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (indices_.empty()) return;
    batch_.add(tex, verts_.data(), static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

void Renderer::drawTrail(const TrailRenderer& trail, const Camera& cam) {
    const auto& points = trail.points();
    if (points.empty()) return;
    verts_.clear();
    indices_.clear();
    const float H = static_cast<float>(Screen::height());
    const float ppu = cam.pixelsPerUnit();
    const Vec2 head = trail.transform().position().xy();
    const size_t n = points.size() + 1;
    auto at = [&](size_t i) { return i + 1 < n ? points[i].position : head; };
    for (size_t i = 0; i < n; ++i) {
        const float age = i + 1 < n ? points[i].age : 0.0f;
        const float f = trail.time > 0 ? std::clamp(age / trail.time, 0.0f, 1.0f) : 0.0f;
        const float half = (trail.startWidth + (trail.endWidth - trail.startWidth) * f) * 0.5f * ppu;
        const Vec2 along = at(std::min(i + 1, n - 1)) - at(i == 0 ? 0 : i - 1);
        const float len = along.length();
        const Vec2 side = len > 1e-6f ? Vec2(-along.y / len, along.x / len) * half : Vec2(0, half);
        const Vec2 sp = cam.worldToScreen(Vec3(at(i).x, at(i).y)).xy();
        const SDL_Color c = toSdl(lerp(trail.startColor, trail.endColor, f));
        verts_.push_back({{sp.x + side.x, H - (sp.y + side.y)}, c, {0, 0}});
        verts_.push_back({{sp.x - side.x, H - (sp.y - side.y)}, c, {0, 0}});
        if (i == 0) continue;
        const int b = static_cast<int>(2 * i);
        for (int k : {b - 2, b - 1, b, b - 1, b + 1, b}) indices_.push_back(k);
    }
    if (indices_.empty()) return;
    batch_.addFill(verts_.data(), static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

// Only down to where interface elements are: most of a scene's objects hold none, nor does
// anything below them (the weapons, the ragdoll). Each element is laid out in its parent's rect as
// the walk comes down to it.
void Renderer::drawInterface(const SceneObject& object, const Rect* parentRect) {
    if (object.elementsBelow() == 0 || !object.isAlive() || !object.activeInHierarchy()) return;
    const ElementParts parts = partsOf(object);
    const RectTransform* rt = parts.rect;
    // Our rotation is counter-clockwise with y up; SDL turns clockwise with y down.
    const float ownDegrees = rt ? -object.transform().localRotation() : 0.0f;
    const bool turns = rt && ownDegrees != 0;
    const bool masks = rt && parts.masks;
    Rect laidOut{};
    if (rt) {
        laidOut = rt->rectIn(parentRect ? *parentRect
                                        : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        const Rect sdlRect = toSdlRect(laidOut);
        drawElements(object, parts, sdlRect, ownDegrees);
        if (turns) turns_.push_back({sdlRect.center(), ownDegrees});
        if (masks) pushClip(sdlRect);
    }
    for (const SceneObject* child : object.transform().children()) drawInterface(*child, rt ? &laidOut : nullptr);
    if (turns) turns_.pop_back();
    if (masks) popClip();
}

Renderer::ElementParts Renderer::partsOf(const SceneObject& object) {
    ElementParts parts;
    for (const auto& c : object.components()) {
        const Component* p = c.get();
        switch (p->drawKind()) {
            case DrawKind::Rect: if (!parts.rect) parts.rect = static_cast<const RectTransform*>(p); break;
            case DrawKind::Image: if (!parts.image) parts.image = static_cast<const UiImage*>(p); break;
            case DrawKind::Button: if (!parts.button) parts.button = static_cast<const UiButton*>(p); break;
            case DrawKind::Slider: if (!parts.slider) parts.slider = static_cast<const UiSlider*>(p); break;
            case DrawKind::Scrollbar: if (!parts.scrollbar) parts.scrollbar = static_cast<const UiScrollbar*>(p); break;
            case DrawKind::Particles: if (!parts.particles) parts.particles = static_cast<const ParticleSystem*>(p); break;
            case DrawKind::Text: if (!parts.text) parts.text = static_cast<const UiText*>(p); break;
            case DrawKind::Mask: parts.masks = true; break;
            default: break;
        }
    }
    return parts;
}

Rect Renderer::placed(const Rect& laidOut, float ownDegrees, float& degrees) const {
    Vec2 centre = laidOut.center();
    degrees = ownDegrees;
    // Innermost turn first: each one is about a pivot laid out in its parent's unturned space.
    for (auto it = turns_.rbegin(); it != turns_.rend(); ++it) {
        centre = it->pivot + (centre - it->pivot).rotated(it->degrees);
        degrees += it->degrees;
    }
    return {centre.x - laidOut.w * 0.5f, centre.y - laidOut.h * 0.5f, laidOut.w, laidOut.h};
}

void Renderer::pushClip(const Rect& r) {
    // From its edges, so a rect that reaches past the pixel range on both sides still covers the screen.
    const int left = toPixel(std::floor(r.x)), top = toPixel(std::floor(r.y));
    SDL_Rect clip{left, top, toPixel(std::ceil(r.x + r.w)) - left, toPixel(std::ceil(r.y + r.h)) - top};
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &clip, &clip)) clip = {clip.x, clip.y, 0, 0};
    batch_.flush();
    clips_.push_back(clip);
    SDL_RenderSetClipRect(sdl_, &clips_.back());
}

void Renderer::popClip() {
    batch_.flush();
    clips_.pop_back();
    SDL_RenderSetClipRect(sdl_, clips_.empty() ? nullptr : &clips_.back());
}

void Renderer::drawScrollbar(const UiScrollbar& bar, const Rect& r) {
    fillRounded(r, std::min(r.w, r.h) * 0.5f, bar.trackColor);
    const float share = std::clamp(bar.handleShare, 0.05f, 1.0f);
    Rect handle = r;
    if (bar.vertical()) {
        handle.h = r.h * share;
        handle.y = r.y + (r.h - handle.h) * bar.value();
    } else {
        handle.w = r.w * share;
        handle.x = r.x + (r.w - handle.w) * bar.value();
    }
    fillRounded(handle, std::min(handle.w, handle.h) * 0.5f, bar.handleColor);
}

void Renderer::drawElements(const SceneObject& object, const ElementParts& parts, const Rect& laidOut,
                            float ownDegrees) {
    float degrees = 0;
    Rect r = placed(laidOut, ownDegrees, degrees);

    if (const UiImage* img = parts.image; img && img->enabled()) {
        Color c = img->color;
        Rect ir = r;
        if (const UiButton* button = parts.button; button && button->enabled() && button->pressed()) {
            c.r *= kPressedShade;
            c.g *= kPressedShade;
            c.b *= kPressedShade;
            ir = {r.x + r.w * (1 - kPressedScale) * 0.5f, r.y + r.h * (1 - kPressedScale) * 0.5f, r.w * kPressedScale,
                  r.h * kPressedScale};
        }
        if (!img->sprite.empty()) {
            if (const SpriteImage* picture = image(img->sprite))
                drawQuad(*picture, {ir.x, ir.y, ir.w, ir.h}, degrees, SDL_FLIP_NONE, toSdl(c));
        } else {
            fillRounded(ir, img->cornerRadius, c);
        }
    }

    if (const UiSlider* slider = parts.slider; slider && slider->enabled()) {
        fillRounded(r, slider->cornerRadius, slider->background);
        const float share = std::clamp(slider->normalized(), 0.0f, 1.0f);
        if (share * r.w >= 0.5f) fillRounded({r.x, r.y, r.w * share, r.h}, slider->cornerRadius, slider->fill);
        if (slider->interactable) {
            // A round knob that the finger drags, a little taller than the bar.
            const float k = r.h * 1.6f;
            const Rect knob{r.x + r.w * share - k * 0.5f, r.y + r.h * 0.5f - k * 0.5f, k, k};
            fillRounded({knob.x - 2, knob.y - 2, knob.w + 4, knob.h + 4}, k * 0.5f + 2, {0.11f, 0.14f, 0.25f, 1});
            fillRounded(knob, k * 0.5f, slider->handle);
        }
    }

    if (const auto* bar = parts.scrollbar; bar && bar->enabled()) drawScrollbar(*bar, r);

    if (const auto* ps = parts.particles; ps && ps->enabled() && !ps->particles().empty()) {
        const Vec2 centre{r.center().x, static_cast<float>(Screen::height()) - r.center().y};
        drawParticles(*ps, nullptr, centre - object.transform().position().xy());
    }

    if (const UiText* text = parts.text; text && text->enabled() && !text->text.empty())
        drawText(r, text->text, text->fontSize, text->bold, text->color, text->outline, text->outlineColor, text->align,
                 text->fitToRect, degrees);
}

void Renderer::drawText(const Rect& r, const std::string& text, int px, bool bold, Color fillColor, int outline,
                        Color outlineColor, TextAlign align, bool fit, float degrees) {
    if (!fontsOk_ || text.empty()) return;
    outline = std::clamp(outline, 0, 255);
    SDL_Point size{};
    px = layoutText(text, px, bold, outline, align, fit, r, size);
    if (size.x <= 2 * outline || size.y <= 2 * outline) return;
    SDL_Color fill = toSdl(fillColor);
    if (fill.a == 0) return;
    // The outline fades with the letters, and is not drawn under them (GlyphAtlas::ring): a fading
    // label fades whole.
    SDL_Color rim = toSdl(outlineColor);
    rim.a = fill.a;
    if (!collectGlyphs(px, bold, outline)) {
        // Every page is full: what is queued from them goes out before they are drawn over.
        batch_.flush();
        glyphs_.evict();
        if (!collectGlyphs(px, bold, outline)) return;
    }
    for (size_t p = glyphPagesWhite_; p < glyphs_.pageCount(); ++p)
        if (glyphs_.ownsPage(p)) batch_.setWhite(glyphs_.page(p), glyphs_.whiteUv());
    glyphPagesWhite_ = glyphs_.pageCount();

    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    // The outline may spill past the rect's side so the letters themselves line up with it.
    float x = r.x + (r.w - w) * 0.5f;
    if (align == TextAlign::Left) x = r.x - static_cast<float>(outline);
    else if (align == TextAlign::Right) x = r.x + r.w - w + static_cast<float>(outline);
    const float y = r.y + (r.h - h) * 0.5f;
    // Turned with its rect: the text's own centre goes round the rect's centre, each glyph round
    // the text's centre. Unturned, whole pixels keep glyphs sharp.
    const Vec2 centre = degrees != 0 ? r.center() + (Vec2(x + w * 0.5f, y + h * 0.5f) - r.center()).rotated(degrees)
                                     : Vec2(std::round(x) + w * 0.5f, std::round(y) + h * 0.5f);
    const float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    for (const GlyphQuad& q : glyphQuads_) {
        const GlyphAtlas::Glyph& g = q.glyph;
        const float left = static_cast<float>(q.x) - w * 0.5f, top = static_cast<float>(q.y) - h * 0.5f;
        const float right = left + static_cast<float>(g.w), bottom = top + static_cast<float>(g.h);
        const float hx[4] = {left, right, right, left}, hy[4] = {top, top, bottom, bottom};
        SDL_FPoint corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = {centre.x + hx[i] * cs - hy[i] * sn, centre.y + hx[i] * sn + hy[i] * cs};
        const SDL_FPoint uv[4] = {g.uv0, {g.uv1.x, g.uv0.y}, g.uv1, {g.uv0.x, g.uv1.y}};
        batch_.addQuad(g.page, corners, uv, q.outline ? rim : fill);
    }
}

namespace {

// The size a label is drawn at (shrunk to fit its rect when `fit`), its glyphs in `out`, its size in `size`.
int layOut(FontSet& fonts, std::string_view text, int px, bool bold, int outline, TextAlign align, bool fit,
           const Rect& r, std::vector<FontSet::PlacedGlyph>& out, SDL_Point& size) {
    px = std::max(1, px);
    if (fit) px = fonts.fitSize(text, px, bold, outline, r.w, r.h);
    size = fonts.layout(text, px, bold, outline, align, out);
    return px;
}

}  // namespace

int Renderer::layoutText(const std::string& text, int px, bool bold, int outline, TextAlign align, bool fit,
                         const Rect& r, SDL_Point& size) {
    if (!textHostTried_) {
        textHostTried_ = true;
        if (const SpriteAtlas::Placement* ui = decoder_->atlas().find(kInterfaceSprite)) atlasPage(static_cast<size_t>(ui->page));
    }
    return layOut(fonts_, text, px, bold, outline, align, fit, r, placed_, size);
}

// A glyph copied onto a page that a queued draw reads makes the driver finish that draw first
// (Mesa's llvmpipe waits for its rasteriser), and the first frame of a scene brings a few hundred
// new glyphs, the ad banner's among them: they go onto the pages before the frame draws anything.
// SDL_ttf draws them on a thread of their own while this one makes the frame's textures.
void Renderer::rasteriseLabels(Scene& scene) {
    if (!fontsOk_) return;
    labels_.clear();
    scene.forEachObject([&](SceneObject& o) {
        const UiText* text = o.getComponent<UiText>();
        const RectTransform* rt = text ? o.getComponent<RectTransform>() : nullptr;
        if (!rt || !text->enabled() || text->text.empty() || !o.activeInHierarchy()) return;
        labels_.push_back({&text->text, text->fontSize, text->bold, std::clamp(text->outline, 0, 255), text->align,
                           text->fitToRect, rt->screenRect()});
    });
    if (const AdsManager* ads = Ads::current()) {
        const AdsCopy& copy = AdsCopy::forLanguage(ads->language());
        for (const auto& view : ads->visibleBanners()) {
            const BannerLayout banner = bannerLayout(*view, copy);
            labels_.insert(labels_.end(), {banner.pill, banner.button, banner.line});
        }
    }
    std::unordered_map<uint64_t, GlyphAtlas::Ink> inks;
    std::thread drawing([this, &inks] { drawInksAhead(inks); });
    loadStartImages();
    drawing.join();
    glyphs_.adopt(std::move(inks));
    for (const LabelText& l : labels_) {
        SDL_Point size{};
        const int px = layoutText(*l.text, l.px, l.bold, l.outline, l.align, l.fit, l.r, size);
        if (!collectGlyphs(px, l.bold, l.outline)) break;
    }
}

void Renderer::drawInksAhead(std::unordered_map<uint64_t, GlyphAtlas::Ink>& inks) {
    std::vector<FontSet::PlacedGlyph> placed;
    for (const LabelText& l : labels_) {
        SDL_Point size{};
        const int px = layOut(fonts_, *l.text, l.px, l.bold, l.outline, l.align, l.fit, l.r, placed, size);
        for (const int outline : {l.outline, 0}) {
            for (const FontSet::PlacedGlyph& p : placed) {
                const uint64_t key = GlyphAtlas::key(p.face, px, l.bold, outline, p.cp);
                if (inks.contains(key)) continue;
                TTF_Font* f = fonts_.font(p.face, px, l.bold, outline);
                if (f) inks.emplace(key, GlyphAtlas::draw(f, p.cp));
            }
        }
    }
    SDL_TLSCleanup();  // SDL's error text of this thread: SDL frees it only for threads it made
}

// The interface's page, which the glyphs go onto, and what the decoder was asked to have ready for
// the scene's start.
void Renderer::loadStartImages() {
    const SpriteAtlas& atlas = decoder_->atlas();
    if (const SpriteAtlas::Placement* ui = atlas.find(kInterfaceSprite)) atlasPage(static_cast<size_t>(ui->page));
    for (const std::string& file : decoder_->waiting()) {
        const auto page = std::find(atlas.pages().begin(), atlas.pages().end(), file);
        if (page != atlas.pages().end()) atlasPage(static_cast<size_t>(page - atlas.pages().begin()));
        else image(file);
    }
}

// Outlines of every line first, then the letters, so no line's letters are covered by a
// neighbour's outline. The outline is the face drawn with SDL_ttf's outline, `outline` pixels up
// and left of the letters it surrounds.
bool Renderer::collectGlyphs(int px, bool bold, int outline) {
    glyphQuads_.clear();
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        const bool rim = pass == 0;
        const int shift = rim ? 0 : outline;
        for (const FontSet::PlacedGlyph& p : placed_) {
            const GlyphAtlas::Glyph* g = glyphs_.glyph(fonts_, p.face, px, bold, rim ? outline : 0, p.cp);
            if (!g) return false;
            if (g->page) glyphQuads_.push_back({*g, p.x + shift + g->dx, p.top + shift + g->dy, rim});
        }
    }
    return true;
}

void Renderer::fillRounded(const Rect& r, float radius, Color color) {
    if (!(r.w > 0 && r.h > 0)) return;
    const SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    radius = std::min({std::isfinite(radius) ? radius : 0.0f, r.w * 0.5f, r.h * 0.5f});
    if (radius < 1 && batch_.merges()) {
        const SDL_Vertex quad[4] = {{{r.x, r.y}, c, {0, 0}}, {{r.x + r.w, r.y}, c, {0, 0}},
                                    {{r.x + r.w, r.y + r.h}, c, {0, 0}}, {{r.x, r.y + r.h}, c, {0, 0}}};
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        batch_.addFill(quad, 4, kQuad, 6);
        return;
    }
    if (radius < 1) {
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        const SDL_FRect fr{r.x, r.y, r.w, r.h};
        countDraw(nullptr);
        SDL_RenderFillRectF(sdl_, &fr);
        return;
    }
    // A fan of triangles over the rounded outline, plus a one-pixel ring fading to transparent
    // around it: SDL's geometry has no anti-aliasing, and the ring hides the stair steps.
    const int segments = static_cast<int>(std::clamp(std::ceil(radius / 2), 3.0f, 16.0f));
    const SDL_Color clear{c.r, c.g, c.b, 0};
    const float inner = radius - 0.5f, outer = radius + 0.5f;
    const float cxs[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
    const float cys[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
    verts_.clear();
    indices_.clear();
    verts_.push_back({{r.x + r.w * 0.5f, r.y + r.h * 0.5f}, c, {0, 0}});
    for (int corner = 0; corner < 4; ++corner) {
        // Corners in turn: top-right, top-left, bottom-left, bottom-right (angles in y-down space).
        const float start = -90.0f * static_cast<float>(corner) * kDeg2Rad;
        for (int s = 0; s <= segments; ++s) {
            const float a = start - static_cast<float>(s) * (kPi * 0.5f) / static_cast<float>(segments);
            const float dx = std::cos(a), dy = std::sin(a);
            verts_.push_back({{cxs[corner] + dx * inner, cys[corner] + dy * inner}, c, {0, 0}});
            verts_.push_back({{cxs[corner] + dx * outer, cys[corner] + dy * outer}, clear, {0, 0}});
        }
    }
    const int ring = static_cast<int>(verts_.size() - 1) / 2;
    for (int i = 0; i < ring; ++i) {
        const int j = (i + 1) % ring;
        const int in0 = 1 + 2 * i, out0 = in0 + 1, in1 = 1 + 2 * j, out1 = in1 + 1;
        for (int k : {0, in0, in1, in0, out0, out1, in0, out1, in1}) indices_.push_back(k);
    }
    batch_.addFill(verts_.data(), static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

void Renderer::drawInterfaceLayer(Scene& scene) {
    if (!sdl_) return;
    for (const SceneObject* root : scene.roots()) drawInterface(*root, nullptr);
    batch_.flush();
}

void Renderer::drawImage(const std::string& assetPath, const Rect& r) {
    if (const SpriteImage* img = image(assetPath)) drawQuad(*img, {r.x, r.y, r.w, r.h}, 0, SDL_FLIP_NONE, {255, 255, 255, 255});
}

namespace {

const Color kAdInk{0.114f, 0.137f, 0.251f, 1};
const Color kAdWhite{1, 1, 1, 1};
const Color kNoticeRed{0.72f, 0.16f, 0.18f, 0.96f};
const Color kAdDim{0.05f, 0.06f, 0.14f, 0.78f};
const Color kAdGold{1.0f, 0.79f, 0.2f, 1};
const std::string kAdTitle = "RAGROOM";
// Sprite names made once: a name built from a literal on every frame of an ad would take the heap.
const std::string kBannerSprite = "sprites/ads/banner.svg";
const std::string& kCoinSprite = kInterfaceSprite;
const std::string kPlayButtonSprite = "sprites/ui/button_green.svg";
const std::string kCardSprite = "sprites/ads/card.svg";
const std::string kRocketSprite = "sprites/weapons/rocket.svg";
const std::string kBombSprite = "sprites/weapons/bomb.svg";
const std::string kCloseSprite = "sprites/ads/close.svg";
const std::string kBadgeSprite = "sprites/ads/badge.svg";
const std::string kAdCast[] = {"sprites/chars/boxer/preview.svg", "sprites/chars/ninja/preview.svg",
                               "sprites/chars/robot/preview.svg"};

// A rect of `w` x `h` centred on `c`'s middle, shifted by (dx, dy) in SDL pixels.
Rect centred(const Rect& c, float w, float h, float dx = 0, float dy = 0) {
    return {c.x + (c.w - w) * 0.5f + dx, c.y + (c.h - h) * 0.5f + dy, w, h};
}

}  // namespace

void Renderer::drawAds(const AdsManager& ads) {
    if (!sdl_) return;
    const AdsCopy& copy = AdsCopy::forLanguage(ads.language());
    for (const auto& view : ads.visibleBanners()) drawAdBanner(*view, copy);
    if (ads.showing() != AdKind::None) drawAdCard(ads, copy);
    batch_.flush();
}

void Renderer::drawSaveNotice(const std::string& line, const AdsManager* ads) {
    if (!sdl_) return;
    // The bottom edge is where the game's own controls end on every scene; a banner takes it there.
    float bottom = static_cast<float>(Screen::height());
    if (ads)
        for (const auto& view : ads->visibleBanners()) bottom = std::min(bottom, toSdlRect(AdsOverlayLayout::banner(*view)).y);
    const float w = std::min(static_cast<float>(Screen::width()) - 24, 780.0f);
    const Rect r{(static_cast<float>(Screen::width()) - w) * 0.5f, bottom - 46 - 10, w, 44};
    fillRounded(r, 12, kAdInk);
    fillRounded({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, 9, kNoticeRed);
    drawText({r.x + 14, r.y, r.w - 28, r.h}, line, 18, true, kAdWhite, 0, kAdInk, TextAlign::Center, true);
    batch_.flush();
}

void Renderer::drawLabel(const LabelText& l, Color fill, Color outlineColor) {
    drawText(l.r, *l.text, l.px, l.bold, fill, l.outline, outlineColor, l.align, l.fit);
}

// The "Ad" pill grows to its word ("Ad", "Реклама", "Anuncio") rather than shrinking the word.
Renderer::LabelText Renderer::pillLabel(Rect r, const std::string& word, int px) {
    if (fontsOk_) r.w = std::max(r.w, static_cast<float>(fonts_.measure(word, px, true).x) + r.h * 0.7f);
    return {&word, px, true, 0, TextAlign::Center, false, r};
}

void Renderer::drawAdPill(const LabelText& word) {
    const Rect& r = word.r;
    fillRounded(r, r.h * 0.35f, kAdInk);
    fillRounded({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, r.h * 0.35f - 3, kAdGold);
    drawLabel(word, kAdInk, kAdInk);
}

Renderer::BannerLayout Renderer::bannerLayout(const AdsBannerView& view, const AdsCopy& copy) {
    BannerLayout b;
    const Rect r = b.banner = toSdlRect(AdsOverlayLayout::banner(view));
    b.pill = pillLabel({r.x + 12, r.y + (r.h - 28) * 0.5f - 1, 44, 28}, copy.adLabel, 15);
    const Rect& pill = b.pill.r;
    b.coin = {pill.x + pill.w + 8, r.y + (r.h - 36) * 0.5f - 1, 36, 36};
    const Rect play = b.play = {r.x + r.w - 104, r.y + (r.h - 38) * 0.5f - 1, 92, 38};
    b.button = {&copy.play, 17, true, 2, TextAlign::Center, true, {play.x + 6, play.y, play.w - 12, play.h * 0.85f}};
    const float lineX = b.coin.x + b.coin.w + 10;
    b.line = {&copy.bannerLine, 20, true, 0, TextAlign::Left, true, {lineX, r.y, play.x - lineX - 8, r.h - 4}};
    return b;
}

void Renderer::drawAdBanner(const AdsBannerView& view, const AdsCopy& copy) {
    const BannerLayout b = bannerLayout(view, copy);
    drawImage(kBannerSprite, b.banner);
    drawAdPill(b.pill);
    drawImage(kCoinSprite, b.coin);
    drawImage(kPlayButtonSprite, b.play);
    drawLabel(b.button, kAdWhite, kAdInk);
    drawLabel(b.line, kAdInk, kAdInk);
}

void Renderer::drawAdCard(const AdsManager& ads, const AdsCopy& copy) {
    fillRounded({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, 0, kAdDim);
    const Rect card = toSdlRect(AdsOverlayLayout::card());
    drawImage(kCardSprite, card);
    // The house ad's cast stands on the card's meadow and bobs a little, in real time.
    const float t = static_cast<float>(Time::realtimeSinceStartup());
    for (int i = 0; i < 3; ++i) {
        const float bob = std::sin(t * 3.0f + static_cast<float>(i) * 2.1f) * 5.0f;
        drawImage(kAdCast[i], {card.x + card.w * (0.3f + 0.2f * static_cast<float>(i)) - 64, card.y + 112 + bob, 128, 160});
    }
    drawImage(kRocketSprite, {card.x + 70, card.y + 150, 120, 48});
    drawImage(kBombSprite, {card.x + card.w - 170, card.y + 190, 64, 64});

    drawAdPill(pillLabel(toSdlRect(AdsOverlayLayout::adLabel()), copy.adLabel, 20));
    const Rect close = toSdlRect(AdsOverlayLayout::closeButton());
    drawImage(kCloseSprite, close);

    const bool video = ads.showing() == AdKind::Rewarded;
    const Rect footer{card.x + 30, card.y + 336, card.w - 60, card.h - 336 - 20};
    const std::string& title = ads.showing() == AdKind::ReturnToApp ? copy.welcomeBack : kAdTitle;
    const std::string& line = video ? copy.videoLine : copy.breakLine;
    drawText({footer.x, footer.y, footer.w, footer.h * 0.55f}, title, 44, true, kAdInk, 0, kAdInk, TextAlign::Center, true);
    drawText({footer.x, footer.y + footer.h * 0.55f, footer.w, footer.h * 0.45f}, line, 22, false, kAdInk, 0, kAdInk,
             TextAlign::Center, true);
    if (!video) return;

    const Rect badge = toSdlRect(AdsOverlayLayout::countdown());
    drawImage(kBadgeSprite, badge);
    drawText(centred(badge, badge.w, badge.h, 0, -2), std::to_string(ads.rewardedSecondsLeft()), 28, true, kAdInk, 0,
             kAdInk, TextAlign::Center, false);
    const Rect track{card.x + 40, card.y + 296, card.w - 80, 12};
    fillRounded(track, 6, {kAdInk.r, kAdInk.g, kAdInk.b, 0.55f});
    const float done = std::clamp(ads.rewardedProgress(), 0.0f, 1.0f);
    if (done * track.w >= 12) fillRounded({track.x, track.y, track.w * done, track.h}, 6, kAdGold);
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    if (!sdl_) return false;
    batch_.flush();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    SDL_FillRect(shot, nullptr, 0xFF000000u);
    // The whole output, in output pixels: a letterboxed viewport lands where it is on screen and
    // cannot write past the buffer.
    const SDL_Rect all{0, 0, w, h};
    bool ok = SDL_RenderReadPixels(sdl_, &all, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) ok = ImageFile::writePng(shot, pngPath);
    if (!ok) Log::warnf("renderer: cannot save screenshot \"{}\": {}", pngPath, SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace plat
