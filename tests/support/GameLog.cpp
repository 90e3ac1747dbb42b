/*
 * Turns the text files left by a run of the game into values a test can compare. Log lines are
 * first stripped of their time and level by readLogLines, and the other log functions work on that
 * result, so they must not be given raw lines. The commit log has a format of its own and is read
 * separately into records, which firstFrameWith then searches.
 */
#include "support/GameLog.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

std::vector<std::string> readLogLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    // When getline meets the end of the file before a line end, it still returns the text but sets
    // eof. Testing eof as well drops that torn line.
    while (std::getline(in, line) && !in.eof()) {
        // "[time] [level] text": the text starts after the second "] ".
        const size_t first = line.find("] ");
        // If the first mark is missing, npos is passed on, and such a line is kept whole.
        const size_t second = first == std::string::npos ? first : line.find("] ", first + 2);
        lines.push_back(second == std::string::npos ? line : line.substr(second + 2));
    }
    return lines;
}

long countLines(const std::vector<std::string>& lines, const std::string& exact) {
    return std::count(lines.begin(), lines.end(), exact);
}

namespace {

std::optional<long long> balanceIn(const std::string& line) {
    const std::string prefix = "Money_  ";
    if (!line.starts_with(prefix)) return std::nullopt;
    // The text after the prefix must begin with a number, since stoll throws otherwise.
    return std::stoll(line.substr(prefix.size()));
}

}  // namespace

std::vector<long long> loggedBalances(const std::vector<std::string>& lines) {
    std::vector<long long> balances;
    for (const std::string& line : lines)
        if (const auto balance = balanceIn(line)) balances.push_back(*balance);
    return balances;
}

// The first balance only sets the starting point, and repeats add nothing: 5, 5, 8 gives one
// payout of 3 coins with a balance of 8.
std::vector<Payout> payouts(const std::vector<std::string>& lines) {
    std::vector<Payout> found;
    std::optional<long long> last;
    for (const std::string& line : lines) {
        const auto balance = balanceIn(line);
        if (!balance) continue;
        if (last && *balance != *last) found.push_back({*balance - *last, *balance});
        last = balance;
    }
    return found;
}

std::vector<CommitRecord> readCommitLog(const std::string& path) {
    std::vector<CommitRecord> records;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line) && !in.eof()) {
        CommitRecord r;
        // Both numbers must be read for a line to count, so lines of another form are skipped.
        if (std::sscanf(line.c_str(), "frame %lld money %lld", &r.frame, &r.money) == 2) records.push_back(r);
    }
    return records;
}

long long firstFrameWith(const std::vector<CommitRecord>& commits, long long money) {
    // The search is for at least this amount because a commit can jump past it: with commits of 5
    // and 12, asking for 10 finds the frame of the 12.
    const auto it =
        std::find_if(commits.begin(), commits.end(), [&](const CommitRecord& c) { return c.money >= money; });
    return it == commits.end() ? -1 : it->frame;
}
