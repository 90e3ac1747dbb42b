#include "platform/render/SpriteAtlas.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace plat {

bool SpriteAtlas::load(const std::string& file, std::string& error) {
    pages_.clear();
    sprites_.clear();
    if (!std::filesystem::exists(file)) return true;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    if (!parse(text.str(), error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

bool SpriteAtlas::parse(const std::string& text, std::string& error) {
    pages_.clear();
    sprites_.clear();
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    const auto pages = j.find("pages");
    const auto sprites = j.find("sprites");
    if (pages == j.end() || !pages->is_array() || sprites == j.end() || !sprites->is_object()) {
        error = "needs a \"pages\" list and a \"sprites\" object";
        return false;
    }
    std::vector<std::string> files;
    for (const auto& p : *pages) {
        if (!p.is_string()) {
            error = "a page is not a file name";
            return false;
        }
        files.push_back(p.get<std::string>());
    }
    std::unordered_map<std::string, Placement> placed;
    for (const auto& [name, v] : sprites->items()) {
        // [page, x, y, w, h], every one a whole number; a sprite on no page or with no area is refused.
        bool ok = v.is_array() && v.size() == 5;
        for (size_t i = 0; ok && i < 5; ++i) ok = v[i].is_number_integer();
        if (ok) {
            const Placement p{v[0].get<int>(), {v[1].get<int>(), v[2].get<int>(), v[3].get<int>(), v[4].get<int>()}};
            ok = p.page >= 0 && static_cast<size_t>(p.page) < files.size() && p.rect.x >= 0 && p.rect.y >= 0 &&
                 p.rect.w > 0 && p.rect.h > 0;
            if (ok) placed.emplace(name, p);
        }
        if (!ok) {
            error = "sprite \"" + name + "\" needs [page, x, y, w, h] on a listed page";
            return false;
        }
    }
    pages_ = std::move(files);
    sprites_ = std::move(placed);
    return true;
}

const SpriteAtlas::Placement* SpriteAtlas::find(const std::string& sprite) const {
    const auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace plat
