#pragma once
// A spawn template: the description of an object (with its children and components) that
// spawning copies into the scene. Comes from a template file or from an object of the scene.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plat {

struct Template {
    std::shared_ptr<const nlohmann::json> node;
    std::string source;  // file or object path, for messages
    explicit operator bool() const { return node != nullptr; }
};

}  // namespace plat
