#pragma once
// A private copy of the assets folder for a test that breaks or changes a scene or template before
// the program loads it (--assets). Scene objects are found by their path of names, the way the
// scene files name them, so an edit survives objects being added to the scene.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TempDir.h"

// An object node of a scene file and its JSON path, the way the loader's messages write it.
struct SceneNode {
    nlohmann::json* node = nullptr;
    std::string jsonPath;
};

class AssetsCopy {
  public:
    AssetsCopy() {
        std::filesystem::copy(RAGROOM_SOURCE_ASSETS, dir_.path(), std::filesystem::copy_options::recursive);
    }

    std::string dir() const { return dir_.path().string(); }

    std::string readText(const std::string& relative) const {
        std::ifstream in(dir_.file(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeText(const std::string& relative, const std::string& text) const {
        std::ofstream(dir_.file(relative), std::ios::binary | std::ios::trunc) << text;
    }
    nlohmann::json readJson(const std::string& relative) const {
        return nlohmann::json::parse(readText(relative));
    }
    void writeJson(const std::string& relative, const nlohmann::json& doc) const {
        writeText(relative, doc.dump(1));
    }

    // The object at a path of names ("Canvas/Inventory/Weapons/Slot0") in a scene document.
    static SceneNode find(nlohmann::json& scene, const std::string& path) {
        SceneNode at{&scene, ""};
        const char* listKey = "objects";
        size_t start = 0;
        while (at.node && start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            nlohmann::json* list = at.node->contains(listKey) ? &(*at.node)[listKey] : nullptr;
            at.node = nullptr;
            for (size_t i = 0; list && i < list->size(); ++i)
                if ((*list)[i].value("name", "") == name) {
                    at = {&(*list)[i], at.jsonPath + "/" + listKey + "/" + std::to_string(i)};
                    break;
                }
            listKey = "children";
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }

    // The first component of `type` on an object node, with its JSON path.
    static SceneNode component(const SceneNode& object, const std::string& type) {
        nlohmann::json& list = (*object.node)["components"];
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].value("type", "") == type)
                return {&list[i], object.jsonPath + "/components/" + std::to_string(i)};
        return {};
    }

  private:
    TempDir dir_{"ragroom-assets"};
};
