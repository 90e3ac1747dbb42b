/*
 * Turns a JSON index into page names, optional white squares and a map from sprite name to
 * placement. load reads the file and hands its text to parse, which builds everything in local
 * containers and moves them into the members only after the whole text has passed, so a refused
 * index leaves the atlas empty. The pointers that find and white return lead into those members
 * and must not be kept across another load or parse.
 */
#include "platform/render/SpriteAtlas.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace plat {

namespace {

// [x, y, w, h] of whole numbers, inside the page's positive quarter and not empty.
bool readRect(const nlohmann::json& v, size_t first, SDL_Rect& out) {
    // `first` counts the values ahead of the rectangle: 0 for a white square, 1 for a sprite,
    // whose page number leads, so a sprite needs exactly 5 values.
    if (!v.is_array() || v.size() != first + 4) return false;
    for (size_t i = first; i < v.size(); ++i)
        if (!v[i].is_number_integer()) return false;
    out = {v[first].get<int>(), v[first + 1].get<int>(), v[first + 2].get<int>(), v[first + 3].get<int>()};
    return out.x >= 0 && out.y >= 0 && out.w > 0 && out.h > 0;
}

}  // namespace

bool SpriteAtlas::load(const std::string& file, std::string& error) {
    pages_.clear();
    whites_.clear();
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
    whites_.clear();
    sprites_.clear();
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into an error.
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
    std::vector<SDL_Rect> whites;
    if (const auto w = j.find("whites"); w != j.end()) {
        bool ok = w->is_array() && w->size() == files.size();
        // emplace_back returns the new rectangle for readRect to fill; a wrong count or the first
        // bad entry ends the loop.
        for (size_t i = 0; ok && i < w->size(); ++i) ok = readRect((*w)[i], 0, whites.emplace_back());
        if (!ok) {
            error = "\"whites\" needs one [x, y, w, h] per page";
            return false;
        }
    }
    std::unordered_map<std::string, Placement> placed;
    for (const auto& [name, v] : sprites->items()) {
        // [page, x, y, w, h], every one a whole number; a sprite on no page or with no area is refused.
        Placement p;
        // readRect must run first: it proves that v is an array of five, so v[0] can then be
        // looked at.
        bool ok = readRect(v, 1, p.rect) && v[0].is_number_integer();
        if (ok) {
            p.page = v[0].get<int>();
            ok = p.page >= 0 && static_cast<size_t>(p.page) < files.size();
            if (ok) placed.emplace(name, p);
        }
        if (!ok) {
            error = "sprite \"" + name + "\" needs [page, x, y, w, h] on a listed page";
            return false;
        }
    }
    pages_ = std::move(files);
    whites_ = std::move(whites);
    sprites_ = std::move(placed);
    return true;
}

const SDL_Rect* SpriteAtlas::white(int page) const {
    return page >= 0 && static_cast<size_t>(page) < whites_.size() ? &whites_[static_cast<size_t>(page)] : nullptr;
}

const SpriteAtlas::Placement* SpriteAtlas::find(const std::string& sprite) const {
    const auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace plat
