// Font files are mapped, not read: the mapping shows the file's bytes, survives a move, and
// anything that is not a readable, non-empty regular file maps to nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/text/MappedFile.h"
#include "support/TempDir.h"

namespace {

TEST(MappedFile, ShowsAFilesBytesAndRefusesWhatIsNoFileWithContent) {
    TempDir dir("ragroom-mapped");
    std::ofstream(dir.file("font.ttf"), std::ios::binary) << std::string("\0\1glyphs", 8);
    std::ofstream(dir.file("empty.ttf"));

    plat::MappedFile mapped;
    ASSERT_TRUE(mapped.map(dir.file("font.ttf")));
    plat::MappedFile moved = std::move(mapped);
    EXPECT_TRUE(mapped.empty());
    ASSERT_EQ(moved.size(), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(moved.data()), moved.size()), std::string("\0\1glyphs", 8));

    for (const char* name : {"missing.ttf", "empty.ttf", ""}) {
        SCOPED_TRACE(name);
        plat::MappedFile nothing;
        EXPECT_FALSE(nothing.map(dir.file(name))) << "a directory when the name is empty";
        EXPECT_TRUE(nothing.empty());
        EXPECT_EQ(nothing.data(), nullptr);
    }
    EXPECT_FALSE(moved.map(dir.file("missing.ttf")));
    EXPECT_TRUE(moved.empty()) << "a failed map lets the earlier mapping go";
}

}  // namespace
