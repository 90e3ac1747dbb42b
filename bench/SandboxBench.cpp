// Sandbox costs: a hole punched into a small and into a large texture (only the changed rectangle
// travels to the graphics side, so the two should cost about the same), one step of a 100-vertex
// jelly, and a sandbox frame with 50 deforming props and the ragdoll against a bare Box2D step of
// the same world, with allocations per frame.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include <SDL.h>

#include "AllocationCounter.h"
#include "BareWorld.h"
#include "deform/SpriteDamage.h"
#include "deform/SpriteDeformer2.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/store/SaveStore.h"

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A scene of its own, run by the engine's frame loop like the game runs one.
plat::Scene* loadScene(const std::string& json, std::string& error) {
    plat::Time::reset();
    plat::Input::reset();
    plat::SaveStore::shared().clearAll();
    auto scene = std::make_unique<plat::Scene>("bench", 2);
    if (!plat::SceneLoader::loadText(*scene, json, "bench.json", error)) return nullptr;
    plat::Scene* raw = scene.get();
    plat::Engine::instance().setScene(std::move(scene));
    return raw;
}

void BM_HoleOnTexture(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    std::string error;
    plat::Scene* scene = loadScene(R"({"objects": [{"name": "Board", "components": [
        {"type": "SpriteRenderer"}, {"type": "SpriteDamage"}]}]})", error);
    if (!scene) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto tex = std::make_shared<plat::Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) tex->setPixel(x, y, {1, 1, 1, 1});
    plat::SceneObject* board = scene->find("Board");
    board->getComponent<plat::SpriteRenderer>()->setSprite(
        plat::Sprite::create(tex, {0, 0, side, side}, {0.5f, 0.5f}, static_cast<float>(side)));
    plat::Engine::instance().frame(0.02f);
    auto* damage = board->getComponent<SpriteDamage>();
    // A graphics side to upload to: the software renderer the headless game draws with.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    damage->writtenTexture()->gpuTexture(sdl);
    const uint64_t uploadedBefore = damage->writtenTexture()->uploadedPixels();
    int hit = 0;
    for (auto _ : state) {
        // Hits across the middle of the picture, so every one visits its whole box.
        const float x = -0.25f + 0.5f * static_cast<float>(hit % 16) / 16.0f;
        damage->ApplyDamage({x, 0.1f}, 5);
        ++hit;
    }
    state.counters["uploaded_px_per_hole"] =
        static_cast<double>(damage->writtenTexture()->uploadedPixels() - uploadedBefore) / static_cast<double>(hit);
    plat::Texture::releaseGpu(sdl, true);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    plat::Engine::instance().shutdown();
}
BENCHMARK(BM_HoleOnTexture)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

void BM_JellyStep(benchmark::State& state) {
    std::string error;
    plat::Scene* scene = loadScene(R"({"objects": [{"name": "Jelly", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "SpriteToGrid", "size": [1, 1]},
        {"type": "SpriteDeformer2"}]}]})", error);
    if (!scene) {
        state.SkipWithError(error.c_str());
        return;
    }
    plat::Engine::instance().frame(1.0f / 60);
    auto* jelly = scene->find("Jelly")->getComponent<SpriteDeformer2>();
    jelly->AddDeformingForce({0.1f, 0.1f, 0}, 200);
    for (auto _ : state) jelly->update();
    state.counters["vertices"] = static_cast<double>(jelly->vertices().size());
    plat::Engine::instance().shutdown();
}
BENCHMARK(BM_JellyStep)->Unit(benchmark::kMicrosecond);

// The sandbox scene with 50 more props that dent or wobble, dropped in rows onto the ground and
// each other, and the hanging ragdoll; weapons, bullets and the dropper are part of the scene as it is.
void BM_SandboxFrame(benchmark::State& state) {
    std::string error;
    auto scene = std::make_unique<plat::Scene>("sandbox", 2);
    plat::Time::reset();
    plat::Input::reset();
    plat::SaveStore::shared().clearAll();
    if (!plat::SceneLoader::loadFile(*scene, "scenes/sandbox.json", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    plat::Scene* s = scene.get();
    plat::Engine::instance().setScene(std::move(scene));
    plat::Engine::instance().frame(0.02f);
    for (int i = 0; i < 50; ++i) {
        const char* entry = i % 2 ? "Parking/Metal" : "Parking/Jelly";
        plat::SceneObject* e = s->find(entry);
        s->spawn(plat::Template{e->source, entry}, {-12.0f + static_cast<float>(i % 10) * 2.6f, 1.0f + static_cast<float>(i / 10) * 1.5f, 0}, 0);
    }
    for (int i = 0; i < 300; ++i) plat::Engine::instance().frame(0.02f);
    bench::BareWorld bare;
    if (!bare.copyFrom(s->physics().world(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double engineSeconds = 0, bareSeconds = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = bench::allocationCount();
        const double frameStart = threadSeconds();
        plat::Engine::instance().frame(0.02f);
        const double frameEnd = threadSeconds();
        allocations += bench::allocationCount() - allocationsBefore;
        bare.step();
        const double bareEnd = threadSeconds();
        engineSeconds += frameEnd - frameStart;
        bareSeconds += bareEnd - frameEnd;
        state.SetIterationTime(frameEnd - frameStart);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["vs_bare_box2d"] = engineSeconds / bareSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["bodies"] = bare.bodyCount();
    plat::Engine::instance().shutdown();
}
BENCHMARK(BM_SandboxFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
