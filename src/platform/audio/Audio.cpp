#include "platform/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <SDL.h>

#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace plat {

namespace {

constexpr int kChannels = 16;

struct State {
    const MixerLibrary* mix = nullptr;  // set by the first open that finds the library
    bool opened = false;
    bool deviceKept = false;  // left open by close(), taken back by open()
    bool openOnFirstSound = false;
    bool ownsAudioSubsystem = false;
    bool failureLogged = false;
    bool paused = false;
    float master = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // null: failed to load, logged once
    std::array<uint64_t, kChannels> serialOnChannel{};
    uint64_t serial = 0;
    std::unordered_map<std::string, long> requests;
};

State& state() {
    static State s;
    return s;
}

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void applyMaster() {
    State& s = state();
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    s.mix->masterVolume(mixVolume(s.master));
#else
    // Without a master control the per-channel volume set at play time carries the master share.
    (void)s;
#endif
}

float channelVolume(float clipVolume) {
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    return clipVolume;
#else
    return clipVolume * state().master;
#endif
}

Mix_Chunk* chunk(const std::string& assetPath) {
    State& s = state();
    if (auto it = s.chunks.find(assetPath); it != s.chunks.end()) return it->second;
    Mix_Chunk* c = s.mix->loadWavRw(SDL_RWFromFile(SceneLoader::assetPath(assetPath).c_str(), "rb"), 1);
    if (!c) Log::warnf("audio: cannot load \"{}\": {}", assetPath, SDL_GetError());
    s.chunks.emplace(assetPath, c);
    return c;
}

}  // namespace

bool Audio::open() {
    State& s = state();
    s.openOnFirstSound = false;  // asked once: a missing device is not looked for again at every sound
    if (s.opened) return true;
    if (s.deviceKept) {
        s.opened = true;
        applyMaster();
        if (s.paused) s.mix->pause(-1);
        return true;
    }
    auto fail = [&s](const char* what) {
        if (!s.failureLogged) Log::warnf("audio: {} ({}); the game runs silent", what, SDL_GetError());
        s.failureLogged = true;
        return false;
    };
    s.mix = MixerLibrary::get();
    if (!s.mix) return fail("no audio mixer");
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio subsystem");
        s.ownsAudioSubsystem = true;
    }
    if (s.mix->openAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (s.ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.ownsAudioSubsystem = false;
        return fail("no audio device");
    }
    s.mix->allocateChannels(kChannels);
    s.opened = true;
    applyMaster();
    if (s.paused) s.mix->pause(-1);
    Log::infof("audio: device open ({})", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
    return true;
}

void Audio::openOnFirstSound() {
    if (!state().opened) state().openOnFirstSound = true;
}

bool Audio::isOpen() { return state().opened; }

// The device itself is not closed: SDL closes one only after its audio thread has slept out two
// buffers of drain (about a tenth of a second here), which every exit would wait through for
// sounds that have just been stopped. The mixer's lock keeps the audio thread out of the clips
// while they are halted and freed, so the thread mixes silence until the process ends.
void Audio::close() {
    State& s = state();
    if (!s.opened) return;
    s.mix->haltChannel(-1);
    for (auto& [path, c] : s.chunks)
        if (c) s.mix->freeChunk(c);
    s.chunks.clear();
    s.opened = false;
    s.deviceKept = true;
}

void Audio::playClip(const std::string& assetPath, float volume) {
    Ticket none;
    playClipRestarting(assetPath, volume, none);
}

void Audio::playClipRestarting(const std::string& assetPath, float volume, Ticket& ticket) {
    State& s = state();
    if (!assetPath.empty()) ++s.requests[assetPath];
    if (s.openOnFirstSound && !assetPath.empty()) open();
    // Effects asked for behind a pause menu are dropped, not saved up to burst out on resume.
    if (!s.opened || s.paused || assetPath.empty() || !std::isfinite(volume) || volume <= 0) return;
    Mix_Chunk* c = chunk(assetPath);
    if (!c) return;
    // A channel is reused once its sound ends: only the source's own sound, by its serial, is cut.
    if (ticket.channel >= 0 && ticket.channel < kChannels && s.serialOnChannel[ticket.channel] == ticket.serial &&
        s.mix->playing(ticket.channel))
        s.mix->haltChannel(ticket.channel);
    const int channel = s.mix->playChannelTimed(-1, c, 0, -1);
    ticket = {};
    if (channel < 0 || channel >= kChannels) return;
    s.mix->volume(channel, mixVolume(channelVolume(volume)));
    s.serialOnChannel[channel] = ++s.serial;
    ticket = {channel, s.serial};
}

void Audio::playClipAtPoint(const std::string& assetPath, Vec3 /*point*/, float volume) {
    // On one phone screen every point is in earshot; fall-off and panning would not be heard.
    playClip(assetPath, volume);
}

long Audio::requestsFor(const std::string& assetPath) {
    const auto& r = state().requests;
    const auto it = r.find(assetPath);
    return it == r.end() ? 0 : it->second;
}

void Audio::setPaused(bool paused) {
    State& s = state();
    if (s.paused == paused) return;
    s.paused = paused;
    if (!s.opened) return;
    if (paused) s.mix->pause(-1);
    else s.mix->resume(-1);
}

bool Audio::paused() { return state().paused; }

void Audio::setMasterVolume(float volume) {
    if (!std::isfinite(volume)) return;
    state().master = std::clamp(volume, 0.0f, 1.0f);
    if (state().opened) applyMaster();
}

float Audio::masterVolume() { return state().master; }

}  // namespace plat
