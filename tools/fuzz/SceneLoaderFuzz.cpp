// libFuzzer target for the scene loader: any bytes handed to it as a scene file must be refused
// with a message or built into a scene, never crash, leak or trip the sanitizers. Each input is
// loaded twice into a fresh scene: once only checked (no hook runs), once activated, so the
// scripts' creation and enable hooks meet whatever field values the loader let through.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are the normal outcome here; only warnings and errors reach the console.
    plat::Log::configure("", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool activate : {false, true}) {
        plat::Scene scene("fuzz", 1);
        std::string error;
        plat::SceneLoader::loadText(scene, text, "fuzz.json", error, activate);
        plat::Log::clearRecent();
    }
    return 0;
}
