#include "platform/core/Log.h"

#include <algorithm>
#include <deque>
#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat {
namespace {

constexpr size_t kRecentCapacity = 4096;

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::deque<std::string> recent;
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
    auto& recent = state().recent;
    if (recent.size() == kRecentCapacity) recent.pop_front();
    recent.emplace_back(line);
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

std::vector<std::string> Log::recentLines() { return {state().recent.begin(), state().recent.end()}; }

bool Log::contains(std::string_view line) {
    const auto& recent = state().recent;
    return std::find(recent.begin(), recent.end(), line) != recent.end();
}

void Log::clearRecent() { state().recent.clear(); }

}  // namespace plat
