// Ragroom: the program. Reads the command line, opens the window (or runs headless), and drives the
// engine's frames until the player quits or the asked-for number of frames has run.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/Replay.h"
#include "app/SoakStats.h"
#include "app/PrintMoment.h"
#include "app/StateHash.h"
#include "platform/services/Ads.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/text/DeviceLanguage.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/store/SaveNotice.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Screen.h"
#include "platform/core/Time.h"

namespace {

struct Options {
    int scene = 0;
    std::string assets = RAGROOM_SOURCE_ASSETS;
    std::string save;
    bool headless = false;
    long frames = -1;
    double dt = 0;
    uint64_t seed = 1;
    std::string replay;
    std::string screenshot;
    std::string logFile;
    std::string commitLog;
    bool printState = false;
    bool printFirstFrame = false;
    bool printQuit = false;
    double now = -1;
    std::string ads = "local";
    std::string lang;
    double statsEvery = 0;
    std::string window = "1280x720";
    int width = 1280, height = 720;
};

// "WxH" with each side 160 to 8192 pixels; false for anything else.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x') return false;
    if (w < 160 || h < 160 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

const CLI::Validator windowSize(
    [](std::string& text) {
        int w = 0, h = 0;
        return parseWindowSize(text, w, h) ? std::string() : "expected WxH with sides of 160 to 8192 pixels";
    },
    "WxH");

std::string defaultSavePath() {
    char* pref = SDL_GetPrefPath("Ragroom", "ragroom");
    std::string path = pref ? std::string(pref) + "save.db" : "ragroom-save.db";
    SDL_free(pref);
    return path;
}

std::string keyName(SDL_Keycode code) {
    std::string name = SDL_GetKeyName(code);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Fingers: the first one down is the pointer (and touch 0); the others are further touches, for
// gestures such as a pinch. SDL gives finger positions as fractions of the window.
void pushTouch(const SDL_TouchFingerEvent& f) {
    static SDL_FingerID pointerFinger = -1;
    const float x = f.x * static_cast<float>(plat::Screen::width());
    const float y = f.y * static_cast<float>(plat::Screen::height());
    const int kind = f.type == SDL_FINGERDOWN ? 0 : f.type == SDL_FINGERMOTION ? 1 : 2;
    if (kind == 0 && pointerFinger < 0) pointerFinger = f.fingerId;
    if (f.fingerId == pointerFinger) {
        plat::Input::pushPointerMove(x, y);
        if (kind != 1) plat::Input::pushPointer(kind == 0, x, y);
        if (kind == 2) pointerFinger = -1;
        return;
    }
    plat::Input::pushFinger(static_cast<int>(f.fingerId & 0x7FFFFFFF), kind, x, y);
}

// Window, mouse and touch events into the engine; false when the player closed the window.
bool pumpEvents(plat::Engine& engine) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // On a touch screen the first finger is the pointer; SDL's mouse copy of it is dropped.
                if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
                    float x = static_cast<float>(ev.button.x), y = static_cast<float>(ev.button.y);
                    plat::Input::pushPointerMove(x, y);
                    plat::Input::pushPointer(ev.type == SDL_MOUSEBUTTONDOWN, x, y);
                } else if (ev.button.button == SDL_BUTTON_RIGHT) {
                    plat::Input::pushKey(plat::Input::kMouseButton1, ev.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID)
                    plat::Input::pushPointerMove(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: pushTouch(ev.tfinger); break;
            case SDL_MOUSEWHEEL: plat::Input::pushWheel(static_cast<float>(ev.wheel.y)); break;
            case SDL_KEYDOWN:
                if (!ev.key.repeat) plat::Input::pushKey(keyName(ev.key.keysym.sym), true);
                break;
            case SDL_KEYUP: plat::Input::pushKey(keyName(ev.key.keysym.sym), false); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.appFocus(true);
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.appFocus(false);
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.appPause(true);
                if (ev.window.event == SDL_WINDOWEVENT_RESTORED) engine.appPause(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND: engine.appPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.appPause(false); break;
            case SDL_APP_TERMINATING: engine.appQuit(); break;
            default: break;
        }
    }
    return true;
}

// Appends "frame N money M" after every save commit that reached the file, handed to the kernel at
// once but never synced: a process killed at any moment leaves a record of what its save file must
// hold from then on, which is what the kill test checks the file against.
bool logCommitsTo(const std::string& path) {
    std::FILE* opened = std::fopen(path.c_str(), "a");
    if (!opened) return false;
    std::shared_ptr<std::FILE> file(opened, [](std::FILE* f) { std::fclose(f); });
    // The listener runs on the save's writer thread and follows "money" through what reaches the file.
    plat::SaveStore::shared().setCommitListener([file, money = int32_t{0}](const plat::SaveStore::Commit& commit) mutable {
        for (const plat::SaveStore::Change& change : commit.changes) {
            if (change.key != "money") continue;
            const auto* held = std::get_if<int32_t>(&change.value);
            money = change.written && held ? *held : 0;
        }
        if (commit.opened) return;
        std::fprintf(file.get(), "frame %lld money %d\n", static_cast<long long>(commit.frame), money);
        std::fflush(file.get());
    });
    return true;
}

// `--lang` stands in for the device's language for this run, as if the device were set to it; the
// number formats follow the device's language as well.
void useDeviceLanguage(const std::string& code) {
    if (!code.empty()) {
        if (std::optional<plat::LocaleTag> tag = plat::DeviceLanguage::parse(code)) {
            plat::DeviceLanguage::setOverride(*tag);
        } else {
            plat::Log::warnf("--lang \"{}\" is not a language code (such as de, ja or pt_BR); the device's own language is used",
                             code);
        }
    }
    const plat::LocaleTag device = plat::DeviceLanguage::current();
    plat::NumberFormat::setCulture(device.empty() ? "en" : device.icuName());
}

// NaN passes every range check (no comparison with it is true), so finiteness is checked first.
const CLI::Validator kFinite(
    [](const std::string& text) {
        double value = 0;
        return CLI::detail::lexical_cast(text, value) && std::isfinite(value) ? std::string()
                                                                               : "not a finite number: " + text;
    },
    "FINITE");

const CLI::Validator kNotADirectory(
    [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::is_directory(path, ec) ? "names a directory, not a file: " + path : std::string();
    },
    "FILE");

// The graphics driver is by far the largest library of the start: Mesa's, with LLVM, takes tens of
// milliseconds to map and relocate, and the renderer's window would load it on the main thread.
// Loaded on a thread of its own while SDL connects to the display and reads the input method's
// tables, it is in memory when the renderer asks for it, and the loader hands back the same copy.
// Nothing else may load a library or start a thread meanwhile without waiting for the loader's
// lock, so this starts once SDL's own library loads are done. An empty path loads nothing.
std::jthread preloadGraphicsDriver(const char* path) {
    if (path[0] == '\0') return {};
    return std::jthread([path] {
        // Never closed: the renderer keeps the driver until the process ends.
        if (!SDL_LoadObject(path)) plat::Log::infof("graphics driver not loaded ahead: {}", SDL_GetError());
    });
}

// The longest frame the engine plays in full: it runs at most this many physics steps per frame,
// and game time beyond them would pass with the world standing still.
constexpr double kLongestFrame = plat::Engine::kMaxPhysicsStepsPerFrame * static_cast<double>(plat::Time::kFixedStep);

const CLI::Validator kFrameTime(
    [](const std::string& text) {
        double value = 0;
        CLI::detail::lexical_cast(text, value);
        if (value < 0.0001) return "a frame takes at least 0.0001 s, not " + text;
        if (value > kLongestFrame + 1e-6)
            return fmt::format("a frame takes at most {:g} s ({} physics steps of {:g} s), not {}", kLongestFrame,
                               plat::Engine::kMaxPhysicsStepsPerFrame, plat::Time::kFixedStep, text);
        return std::string();
    },
    "SECONDS");

// The latest clock the game accepts: the last second of the year 9999.
constexpr double kLatestClock = 253402300799.0;

}  // namespace

int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
    Options opt;
    std::string error;
    CLI::App cli{"Ragroom: a ragdoll arena and more"};
    cli.add_option("--scene", opt.scene, "scene index to start with (0 is the main menu)");
    cli.add_option("--assets", opt.assets, "assets folder");
    cli.add_option("--save", opt.save, "save file (default: the user's data folder)");
    cli.add_flag("--headless", opt.headless, "run with no window");
    cli.add_option("--frames", opt.frames, "run this many frames, then quit (-1: until the window is closed)")
        ->check(CLI::Range(-1L, std::numeric_limits<long>::max()));
    cli.add_option("--dt", opt.dt, "fixed frame time in seconds (default: real time)")
        ->check(kFinite)
        ->check(kFrameTime);
    cli.add_option("--seed", opt.seed, "seed of the random source");
    cli.add_option("--replay", opt.replay, "JSON Lines file of timed input events")->check(kNotADirectory);
    cli.add_option("--screenshot", opt.screenshot, "PNG file of the last frame");
    cli.add_option("--log-file", opt.logFile, "also write the log to this file");
    cli.add_option("--commit-log", opt.commitLog, "append \"frame N money M\" to this file after every save commit");
    cli.add_flag("--print-state", opt.printState, "print a hash of every body's position at exit");
    cli.add_flag("--print-first-frame", opt.printFirstFrame,
                 "print the steady clock (ns) when the first frame is presented, and at each start step before it "
                 "(scripts/startup.py)");
    cli.add_flag("--print-quit", opt.printQuit,
                 "print the steady clock (ns) when the game stops running frames and starts to quit (scripts/startup.py)");
    cli.add_option("--now", opt.now, "the clock of this run, in seconds since 1970-01-01 UTC")        ->check(kFinite)
        ->check(CLI::Range(0.0, kLatestClock));
    cli.add_option("--ads", opt.ads, "ad service: local (house ads), scripted (outcomes from the replay) or none")
        ->check(CLI::IsMember({"local", "scripted", "none"}));
    cli.add_option("--stats-every", opt.statsEvery, "log bodies, objects and memory every this many real seconds")
        ->check(kFinite)
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--lang", opt.lang, "the device language of this run (de, ja, pt_BR, ...); C means none");
    cli.add_option("--window", opt.window, "window (or headless picture) size WxH, such as 1560x720 or 1024x768")
        ->check(windowSize);
    cli.set_version_flag("--version", std::string("Ragroom ") + RAGROOM_VERSION);
    CLI11_PARSE(cli, argc, argv);
    parseWindowSize(opt.window, opt.width, opt.height);
    // The way to the first frame, step by step, for scripts/startup.py's phase table.
    const auto reached = [&opt](const char* step) {
        if (opt.printFirstFrame) printMoment(step);
    };
    if (opt.printFirstFrame) printMoment("start main", entered);

    plat::Log::configure(opt.logFile, opt.headless);
    if (opt.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // The game takes no typed text, so the X input method's compose table (some six thousand lines
    // of the locale's sequences, which it parses twice while SDL starts) would go unused: it reads
    // an empty one instead, unless the player has named a file of their own.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (!opt.commitLog.empty() && !logCommitsTo(opt.commitLog)) {
        std::fprintf(stderr, "cannot open the commit log %s\n", opt.commitLog.c_str());
        return 1;
    }
    // A broken replay is refused before anything starts, so nothing needs shutting down.
    Replay replay;
    if (!opt.replay.empty() && !replay.load(opt.replay, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // The save opens (a new one is created and synced to the disk) while SDL starts, which mostly
    // waits for the display. Nothing reads the save before the join, and neither loads a library;
    // the save's own thread (its checkpointer) may start only once the graphics driver is loaded.
    const std::string savePath = opt.save.empty() ? defaultSavePath() : opt.save;
    std::jthread saveOpening([&savePath] { plat::SaveStore::shared().open(savePath); });
    // SDL's events start first: they open D-Bus, the one library SDL's start loads. Its video then
    // only talks to the display while the graphics driver loads, and holds a reference of its own
    // to the events.
    bool sdlStarted = SDL_Init(SDL_INIT_EVENTS) == 0;
    const std::jthread driverLoading = preloadGraphicsDriver(sdlStarted && !opt.headless ? RAGROOM_GL_DRIVER_LIBRARY : "");
    sdlStarted = sdlStarted && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (!sdlStarted) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        saveOpening.join();
        plat::SaveStore::shared().close();
        return 1;
    }
    reached("start sdl");
    saveOpening.join();
    reached("start save");
    if (plat::SaveStore::shared().heldByAnotherGame()) {
        // Two copies on one save would each write their own balance over the other's.
        const std::string message = "The save file " + savePath +
                                    " is in use by another copy of Ragroom. Close that one first, then start again.";
        std::fprintf(stderr, "%s\n", message.c_str());
        if (!opt.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Ragroom", message.c_str(), nullptr);
        SDL_Quit();
        return 3;
    }
    plat::Random::seed(opt.seed);
    useDeviceLanguage(opt.lang);
    if (opt.now >= 0) plat::Clock::set(opt.now);
    plat::AdsMode adsMode = plat::AdsMode::Local;
    plat::Ads::parseMode(opt.ads, adsMode);
    plat::Ads::setMode(adsMode);
    plat::Screen::fitWindow(opt.width, opt.height);
    plat::SceneLoader::setAssetsDir(opt.assets);

    plat::Engine& engine = plat::Engine::instance();
    if (!engine.init(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        plat::SaveStore::shared().close();
        SDL_Quit();
        return 2;
    }
    // The first scene's file is parsed, and the images its first frame shows are decoded, while
    // the window and its renderer are made.
    plat::Renderer renderer;
    const bool drawn = !opt.headless || !opt.screenshot.empty();
    engine.prefetchScene(opt.scene, drawn ? [decoder = renderer.spriteDecoder()](std::vector<std::string> sprites) {
        decoder->start(sprites);
    } : std::function<void(std::vector<std::string>)>());
    plat::Audio::openOnFirstSound();

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Surface* canvas = nullptr;
    if (opt.headless) {
        // Drawn only when a screenshot is asked for, with the software renderer.
        canvas = SDL_CreateRGBSurfaceWithFormat(0, opt.width, opt.height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    } else {
        window = SDL_CreateWindow("Ragroom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width, opt.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            std::fprintf(stderr, "cannot open a window: %s (try --headless)\n", SDL_GetError());
            return 1;
        }
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    reached("start window");
    if (!sdlRenderer || !renderer.init(sdlRenderer)) {
        std::fprintf(stderr, "cannot create a renderer: %s\n", SDL_GetError());
        return 1;
    }
    reached("start fonts");

    if (!engine.loadSceneNow(opt.scene, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        engine.shutdown();
        plat::SaveStore::shared().close();
        return 2;
    }
    reached("start scene");
    long frame = 0;
    bool drawThisFrame = !opt.headless;
    engine.setDrawCallback([&] {
        if (!drawThisFrame || !engine.scene()) return;
        if (frame == 0) reached("start frame");
        renderer.draw(*engine.scene());
        if (plat::Scene* kept = engine.keptScene()) renderer.drawInterfaceLayer(*kept);
        if (plat::AdsManager* ads = plat::Ads::current()) renderer.drawAds(*ads);
        if (plat::SaveStore::shared().writesFailing())
            renderer.drawSaveNotice(plat::SaveNotice::line(plat::SaveNotice::languageOfPlayer()), plat::Ads::current());
        if (!opt.screenshot.empty() && opt.frames >= 0 && frame == opt.frames - 1) {
            if (!renderer.saveScreenshot(opt.screenshot)) plat::Log::errorf("cannot write screenshot {}", opt.screenshot);
        }
        if (!window) return;
        if (frame == 0) reached("start drawn");
        SDL_RenderPresent(sdlRenderer);
        if (opt.printFirstFrame && frame == 0) printMoment("first frame presented");
    });

    SoakStats stats(opt.statsEvery);
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running && (opt.frames < 0 || frame < opt.frames)) {
        // The first frame is on screen: the sound device, which it did not need, opens now.
        if (frame == 1) plat::Audio::open();
        running = pumpEvents(engine);
        const Uint64 now = SDL_GetPerformanceCounter();
        double realDelta = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        if (opt.dt > 0) realDelta = opt.dt;
        else if (realDelta > kLongestFrame) realDelta = kLongestFrame;  // a stall (a dragged window) is not a leap in game time
        replay.feed(plat::Time::realtimeSinceStartup() + realDelta, engine.scene());
        drawThisFrame = !opt.headless || (!opt.screenshot.empty() && frame == opt.frames - 1);
        engine.frame(static_cast<float>(realDelta));
        stats.frame(frame, plat::Time::realtimeSinceStartup(), engine.scene());
        ++frame;
    }
    if (opt.printQuit) printMoment("quit requested");
    engine.appQuit();
    if (opt.printState && engine.scene()) std::printf("%s\n", stateHashLine(*engine.scene()).c_str());
    engine.shutdown();
    plat::SaveStore::shared().close();
    plat::Audio::close();
    SDL_DestroyRenderer(sdlRenderer);
    if (canvas) SDL_FreeSurface(canvas);
    if (window) SDL_DestroyWindow(window);
    // Not SDL_Quit: that closes the audio device, waiting out its drain (Audio::close); everything
    // that must survive is saved by now, and the device ends with the process.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}
