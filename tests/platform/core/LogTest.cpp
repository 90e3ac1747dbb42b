// The log keeps its latest lines in one buffer that wraps around; what it hands back must be the
// newest lines, whole and in order, however often the buffer has wrapped.
#include "platform/core/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Log, RecentLinesAreTheNewestWholeLinesAfterTheirTextWrapsAround) {
    plat::Log::clearRecent();
    std::vector<std::string> written;
    for (int i = 0; i < 3000; ++i) {
        written.push_back("line " + std::to_string(i) + " " + std::string(static_cast<size_t>(i * 37 % 401), 'x'));
        plat::Log::info(written.back());
    }
    const std::vector<std::string> recent = plat::Log::recentLines();
    ASSERT_FALSE(recent.empty());
    ASSERT_LT(recent.size(), written.size()) << "the lines' text was meant to outgrow the buffer";
    EXPECT_EQ(recent, std::vector<std::string>(written.end() - static_cast<std::ptrdiff_t>(recent.size()), written.end()));
    EXPECT_TRUE(plat::Log::contains(written.back()));
    EXPECT_FALSE(plat::Log::contains(written.front()));
    plat::Log::clearRecent();
}

}  // namespace
