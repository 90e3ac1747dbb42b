#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat {
namespace {

constexpr size_t kRecentCapacity = 4096;

// The latest lines in a ring whose strings are written over in place: a line no longer than the
// one it replaces costs no allocation, so a script that logs every frame does not churn the heap.
struct RecentLines {
    std::vector<std::string> slots;
    size_t first = 0, count = 0;

    void add(std::string_view line) {
        if (slots.empty()) slots.resize(kRecentCapacity);
        slots[(first + count) % slots.size()].assign(line);
        if (count < slots.size()) ++count;
        else first = (first + 1) % slots.size();
    }
    const std::string& at(size_t i) const { return slots[(first + i) % slots.size()]; }
};

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    // Threads log too (the save opens on one while SDL starts, the first scene is read on another),
    // and spdlog's own sinks are locked already; the recent lines are not.
    std::mutex recentMutex;
    RecentLines recent;
};

LogState& state() {
    static LogState s;
    if (!s.logger) {
        s.logger = std::make_shared<spdlog::logger>("ragroom", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        s.logger->set_level(spdlog::level::info);
    }
    return s;
}

void remember(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.recentMutex);
    s.recent.add(line);
}

}  // namespace

void Log::configure(const std::string& filePath, bool quietConsole) {
    std::vector<spdlog::sink_ptr> sinks;
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    if (quietConsole) console->set_level(spdlog::level::warn);
    sinks.push_back(console);
    if (!filePath.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, true));
        } catch (const spdlog::spdlog_ex& e) {
            console->log(spdlog::details::log_msg("ragroom", spdlog::level::err,
                                                  std::string("cannot open log file: ") + e.what()));
        }
    }
    auto logger = std::make_shared<spdlog::logger>("ragroom", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::info);
    state().logger = logger;
}

void Log::info(std::string_view line) {
    remember(line);
    state().logger->info(line);
}

void Log::warn(std::string_view line) {
    remember(line);
    state().logger->warn(line);
}

void Log::error(std::string_view line) {
    remember(line);
    state().logger->error(line);
}

std::vector<std::string> Log::recentLines() {
    std::lock_guard lock(state().recentMutex);
    const RecentLines& recent = state().recent;
    std::vector<std::string> lines;
    lines.reserve(recent.count);
    for (size_t i = 0; i < recent.count; ++i) lines.push_back(recent.at(i));
    return lines;
}

bool Log::contains(std::string_view line) {
    std::lock_guard lock(state().recentMutex);
    const RecentLines& recent = state().recent;
    for (size_t i = 0; i < recent.count; ++i)
        if (recent.at(i) == line) return true;
    return false;
}

void Log::clearRecent() {
    std::lock_guard lock(state().recentMutex);
    RecentLines& recent = state().recent;
    recent.first = recent.count = 0;
}

}  // namespace plat
