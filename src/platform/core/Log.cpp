#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat {
namespace {

constexpr size_t kRecentCapacity = 4096;    // lines
constexpr size_t kRecentBytes = 512 * 1024;  // their text

// The latest lines, their text kept end to end in one buffer made once, so a script that logs every
// frame costs no allocation. The oldest lines give way when the new one needs their bytes or when
// the ring of lines is full.
struct RecentLines {
    struct Line {
        size_t start = 0, size = 0;
    };
    std::vector<char> bytes;
    std::vector<Line> lines;
    size_t first = 0, count = 0, end = 0;

    void add(std::string_view line) {
        if (bytes.empty()) {
            bytes.resize(kRecentBytes);
            lines.resize(kRecentCapacity);
        }
        line = line.substr(0, bytes.size());
        if (end + line.size() > bytes.size()) end = 0;
        // Lines ahead of the write position are in the order they were written, oldest first.
        while (count > 0 && (count == lines.size() || overlaps(lines[first], end, line.size()))) {
            first = (first + 1) % lines.size();
            --count;
        }
        std::copy(line.begin(), line.end(), bytes.begin() + static_cast<std::ptrdiff_t>(end));
        lines[(first + count) % lines.size()] = {end, line.size()};
        ++count;
        end += line.size();
    }
    static bool overlaps(Line l, size_t start, size_t size) { return l.start < start + size && start < l.start + l.size; }
    std::string_view at(size_t i) const {
        const Line& l = lines[(first + i) % lines.size()];
        return {bytes.data() + l.start, l.size};
    }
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
    // A quiet console with no file wants no info line: the logger then drops them before stamping
    // and flushing each one, which scripts that log on every hit would pay for nothing. The recent
    // lines keep them all the same.
    logger->set_level(quietConsole && sinks.size() == 1 ? spdlog::level::warn : spdlog::level::info);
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
    for (size_t i = 0; i < recent.count; ++i) lines.emplace_back(recent.at(i));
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
