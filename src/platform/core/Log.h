#pragma once
// The developer log. Lines the game writes for its developers go through here, to the console and,
// when asked for, to a file. Tests read the recent lines back through `recentLines`.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace plat {

class Log {
public:
    // Sends lines to the console (stderr) and, when `filePath` is not empty, to that file too.
    static void configure(const std::string& filePath, bool quietConsole);
    static void info(std::string_view line);
    static void warn(std::string_view line);
    static void error(std::string_view line);

    // Formatted on the stack: a line of a script that logs every frame costs no allocation.
    template <typename... Args>
    static void infof(fmt::format_string<Args...> f, Args&&... args) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
        info({line.data(), line.size()});
    }
    template <typename... Args>
    static void warnf(fmt::format_string<Args...> f, Args&&... args) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
        warn({line.data(), line.size()});
    }
    template <typename... Args>
    static void errorf(fmt::format_string<Args...> f, Args&&... args) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
        error({line.data(), line.size()});
    }

    // The last lines written (all levels), oldest first; kept so tests can check what was logged.
    static std::vector<std::string> recentLines();
    static bool contains(std::string_view line);
    static void clearRecent();
};

}  // namespace plat
