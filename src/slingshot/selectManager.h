#pragma once
// The level-select screen's second lock: covers that come off once the level before is complete
// (entry i + 1 of `BlockPanel` goes when level i is won). Here they are the chains on the road
// between neighbouring level buttons.
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

class selectManager : public plat::Script {
  public:
    struct StarLevel {
        std::vector<plat::Ref<plat::SceneObject>> Stars;
    };

    std::vector<plat::Ref<plat::SceneObject>> BlockPanel;
    std::vector<StarLevel> starLevels;

    void Dostup();

    void start() override { Dostup(); }
};

template <>
struct plat::FieldCodec<selectManager::StarLevel> {
    static bool read(const nlohmann::json& j, selectManager::StarLevel& out, LoadContext& ctx, const std::string& path) {
        return FieldCodec<std::vector<Ref<SceneObject>>>::read(j, out.Stars, ctx, path);
    }
};
