#pragma once
// What a run of the game left behind in the files it was asked to write: the developer log
// (--log-file) and the record of save commits (--commit-log).
#include <string>
#include <vector>

// The lines of a log file, each without its time and level: "[12:00:00.000] [info] Money_  5"
// reads as "Money_  5". A last line with no line end (the game killed mid-write) is left out.
std::vector<std::string> readLogLines(const std::string& path);
long countLines(const std::vector<std::string>& lines, const std::string& exact);

// The coin balances in the order the coin refresher logged them ("Money_  N").
std::vector<long long> loggedBalances(const std::vector<std::string>& lines);
// A rise of the balance between two such lines: one per payout, since every payout refreshes the
// counter.
struct Payout {
    long long coins = 0;
    long long balance = 0;  // after it
};
std::vector<Payout> payouts(const std::vector<std::string>& lines);

struct CommitRecord {
    long long frame = 0;
    long long money = 0;
};
// The lines "frame N money M" of a commit log; a torn last line (the game killed mid-write) is left out.
std::vector<CommitRecord> readCommitLog(const std::string& path);
// The frame whose commit first held `money` or more (balances only rise in the arena), -1 if none.
long long firstFrameWith(const std::vector<CommitRecord>& commits, long long money);
