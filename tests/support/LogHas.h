#pragma once
// Log lines of scripts start with the object's path, so tests look for the part they care about.
#include <string>

#include "platform/core/Log.h"

inline bool logHas(const std::string& part) {
    for (const auto& line : plat::Log::recentLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}
