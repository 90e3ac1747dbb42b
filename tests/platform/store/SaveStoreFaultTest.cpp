// Faults of the device under a good save, at launch and during play: a full file system, a
// read-only file and a read-only file system, each on a small tmpfs of its own. The save is never
// moved aside, nothing committed is lost, the game reads what it can and plays on, and every
// change reaches the file once the fault is gone. Mounting needs root; without it the tests skip.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "support/LogHas.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using plat::SaveStore;

class SaveStoreFaultTest : public testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs for the save; skipped";
        ASSERT_EQ(mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=2m"), 0) << std::strerror(errno);
        mounted_ = true;
        plat::Log::clearRecent();
    }
    void TearDown() override {
        for (auto it = binds_.rbegin(); it != binds_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
        if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
    }

    std::string save() const { return dir_.file("save.db"); }

    // Fills the file system to the last byte.
    void fill() {
        std::FILE* f = std::fopen(dir_.file("filler").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::vector<char> chunk(4096, 'x');
        while (std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
        std::FILE* more = std::fopen(dir_.file("filler2").c_str(), "wb");
        if (more) {
            while (std::fputc('x', more) != EOF && std::fflush(more) == 0) {
            }
            std::fclose(more);
        }
    }
    void unfill() {
        fs::remove(dir_.file("filler"));
        fs::remove(dir_.file("filler2"));
    }
    void readOnlyFile(const std::string& path) {
        ASSERT_EQ(mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
        binds_.push_back(path);
        ASSERT_EQ(mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    void readOnlyFileSystem(bool readOnly) {
        ASSERT_EQ(mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=2m"), 0)
            << std::strerror(errno);
    }
    void writable() {
        for (auto it = binds_.rbegin(); it != binds_.rend(); ++it) umount2(it->c_str(), MNT_DETACH);
        binds_.clear();
    }
    // A good save holding `money`, closed as the game closes it.
    void goodSave(int money) {
        SaveStore store;
        ASSERT_TRUE(store.open(save()));
        store.setInt("money", money);
        store.setString("BuyPers3", "");
    }
    // What the file holds under `key`, read as a support person would; `immutable` reads the main
    // file where SQLite cannot make its shared-memory file (a read-only folder).
    std::string onFile(const std::string& key, bool immutable = false) const {
        sqlite3* db = nullptr;
        std::string value = "<none>";
        const std::string uri = "file:" + save() + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0) ? sqlite3_column_text(stmt, 0)
                                                                                   : reinterpret_cast<const unsigned char*>(""));
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }
    bool nothingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) return false;
        return true;
    }
    // About a second of frames: long enough for the store to try the file again.
    static void frames(SaveStore& store) {
        for (int i = 0; i < SaveStore::kRetryWritableEvery; ++i) store.commitIfChanged();
    }

    TempDir dir_{"ragroom-fault"};
    bool mounted_ = false;
    std::vector<std::string> binds_;
};

TEST_F(SaveStoreFaultTest, AFaultAtLaunchKeepsTheSaveReadsItAndSavesOnceItIsGone) {
    struct Fault {
        const char* what;
        std::function<void()> make, clear;
    };
    const std::vector<Fault> faults = {
        {"a full file system", [&] { fill(); }, [&] { unfill(); }},
        {"a read-only file", [&] { readOnlyFile(save()); }, [&] { writable(); }},
        {"a read-only file system", [&] { readOnlyFileSystem(true); }, [&] { readOnlyFileSystem(false); }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
        plat::Log::clearRecent();
        goodSave(1000);
        f.make();
        {
            SaveStore store;
            EXPECT_FALSE(store.open(save()));
            EXPECT_TRUE(store.movedAsidePath().empty());
            EXPECT_EQ(store.getInt("money"), 1000) << "the save is read, not shown as 0 coins";
            EXPECT_TRUE(store.hasKey("BuyPers3"));
            EXPECT_TRUE(store.writesFailing()) << "the player is told progress is not saved";
            EXPECT_TRUE(logHas("cannot write save file " + save()));
            store.setInt("money", 1015);
            frames(store);
            EXPECT_TRUE(store.writesFailing());
            EXPECT_EQ(onFile("money", true), "1000");

            f.clear();
            frames(store);
            EXPECT_FALSE(store.writesFailing());
            EXPECT_EQ(onFile("money"), "1015") << "saved as soon as writing works";
            store.setInt("money", 1020);
        }
        EXPECT_TRUE(nothingMovedAside());
        SaveStore reopened;
        EXPECT_TRUE(reopened.open(save()));
        EXPECT_EQ(reopened.getInt("money"), 1020);
        EXPECT_TRUE(reopened.hasKey("BuyPers3"));
    }
}

TEST_F(SaveStoreFaultTest, AFaultDuringPlayLosesNothingCommittedAndSavesOnceItIsGone) {
    struct Fault {
        const char* what;
        std::function<void()> make, clear;
    };
    const std::vector<Fault> faults = {
        // Linux refuses to turn a file system (or a bind mount) read-only while a file on it is
        // open for writing, as the save is during play, so a full disk is the fault play can meet.
        {"the file system fills up", [&] { fill(); }, [&] { unfill(); }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
        plat::Log::clearRecent();
        goodSave(1000);
        {
            SaveStore store;
            ASSERT_TRUE(store.open(save()));
            store.setInt("money", 1100);
            store.commitIfChanged();
            f.make();
            // Enough new pages that the WAL must grow into the space that is not there.
            for (int frame = 0; frame < 20; ++frame) {
                store.setInt("money", 1100 + frame + 1);
                store.setString("notes" + std::to_string(frame), std::string(3000, 'n'));
                store.commitIfChanged();
            }
            EXPECT_TRUE(store.writesFailing());
            EXPECT_TRUE(logHas("could not write"));
            EXPECT_EQ(store.getInt("money"), 1120) << "play goes on in memory";

            f.clear();
            store.commitIfChanged();
            EXPECT_FALSE(store.writesFailing());
            EXPECT_TRUE(logHas("writing works again"));
        }
        EXPECT_TRUE(nothingMovedAside());
        SaveStore reopened;
        EXPECT_TRUE(reopened.open(save()));
        EXPECT_EQ(reopened.getInt("money"), 1120);
        EXPECT_EQ(reopened.getString("notes19"), std::string(3000, 'n'));
        EXPECT_TRUE(reopened.hasKey("BuyPers3"));
    }
}

}  // namespace
