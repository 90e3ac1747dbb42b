// fontconfig, opened at run time, answers for the faces the game falls back to when the usual font
// files are elsewhere.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/FontconfigLookup.h"

namespace {

TEST(FontconfigLookup, FindsTheFilesOfTheGamesFaces) {
    struct Case {
        const char* pattern;
        const char* file;
    };
    for (const Case& c :
         {Case{"DejaVu Sans", "DejaVuSans.ttf"}, Case{"DejaVu Sans:bold", "DejaVuSans-Bold.ttf"},
          Case{"Droid Sans Fallback", "DroidSansFallback"}}) {
        SCOPED_TRACE(c.pattern);
        const std::string file = plat::FontconfigLookup::file(c.pattern);
        EXPECT_NE(file.find(c.file), std::string::npos) << file;
    }
}

}  // namespace
