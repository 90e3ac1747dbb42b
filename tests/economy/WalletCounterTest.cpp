// The wallet counters count their label from the last target to the new balance in timed steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/_MainScore.h"
#include "economy/_ScoreUpdateCounter.h"
#include "platform/core/Log.h"
#include "platform/text/NumberFormat.h"
#include "support/SceneHarness.h"

namespace {

// Both labels start with a text no counter would write, so a test can tell a label that was never
// touched. Each refresher has its own input field, which keeps the coin and crystal balances
// apart.
const char* kWallet = R"({"objects": [
    {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene text"}, {"type": "_MainScore"}]},
    {"name": "Crystals", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene text"}, {"type": "_MainScore_Kr"}]},
    {"name": "CoinField", "components": [{"type": "UiInputField"}]},
    {"name": "CrystalField", "components": [{"type": "UiInputField"}]},
    {"name": "CoinRefresher", "components": [{"type": "_ScoreUpdateCounter", "inputField": "CoinField"}]},
    {"name": "CrystalRefresher", "components": [{"type": "_ScoreUpdateCounter_Kr", "inputField": "CrystalField"}]}]})";

// Runs the counters until they settle, collecting every text the coin label showed.
std::vector<std::string> shownUntilSettled(SceneHarness& h, const std::string& label, int maxFrames = 200) {
    auto* text = h.get<plat::UiText>(label);
    std::vector<std::string> shown{text->text};
    // There is no early exit: 200 frames of 1/120 s are about 1.67 s, which has to cover the
    // longest count, 30 steps. A slower counter would need a larger maxFrames. Only changes are
    // recorded, so a text held over many frames counts once.
    for (int i = 0; i < maxFrames; ++i) {
        h.frame(1.0f / 120.0f);  // finer than the counting steps, so none is missed
        if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    return shown;
}

// One change of balance: steps is how many different texts the label shows on the way, the final
// balance included.
struct Count {
    int from, to;
    size_t steps;
    const char* firstShown;
    const char* lastButOne;
};

// The step is the difference / 30, rounded away from zero, and the last step is cut short to land
// on the target. From 0 to 31 the step is 2: fifteen texts from 2 to 30, then 31, so 16. From 1000
// to 400 it is exactly -20, so 30 steps with no short one.
TEST(WalletCounter, CountsInRoundedAwayFromZeroStepsOfOneThirtieth) {
    const Count counts[] = {
        {0, 45, 23, "2", "44"},        // step 45/30 rounded up to 2: 2, 4, ..., 44, 45
        {1000, 400, 30, "980", "420"},  // spending 600: step -20
        {0, 5, 5, "1", "4"},            // small changes move by one
        {0, 31, 16, "2", "30"},
    };
    for (const Count& c : counts) {
        SceneHarness h(kWallet);
        ASSERT_TRUE(h.loaded()) << h.error();
        plat::SaveStore::shared().setInt("money", c.from);
        h.frame();
        // The count up to the starting balance has to finish first, or its texts would mix with
        // those of the change under test.
        shownUntilSettled(h, "Coins");
        plat::SaveStore::shared().setInt("money", c.to);
        // For the rows starting at 0 this is still the scene's own text, because a zero balance
        // writes nothing.
        const std::string before = h.get<plat::UiText>("Coins")->text;
        _ScoreUpdateCounter::instance->SetValue();  // the first step shows at once
        std::vector<std::string> shown = shownUntilSettled(h, "Coins");
        // The collector's first entry is whatever the label shows on entry. If that is still the
        // old text, it is dropped, so that the front is the first step in either case.
        if (shown.front() == before) shown.erase(shown.begin());
        ASSERT_EQ(shown.size(), c.steps) << c.from << " -> " << c.to;
        EXPECT_EQ(shown.front(), c.firstShown);
        // The size was asserted just above and the shortest row has 5 steps, so the index cannot
        // wrap below zero.
        EXPECT_EQ(shown[shown.size() - 2], c.lastButOne);
        EXPECT_EQ(shown.back(), plat::NumberFormat::grouped(c.to));
    }
}

TEST(WalletCounter, AZeroBalanceAtStartLeavesTheSceneTextAndUnchangedBalancesWriteNothing) {
    SceneHarness h(kWallet);
    h.frames(60);
    EXPECT_EQ(h.get<plat::UiText>("Coins")->text, "scene text");
    EXPECT_EQ(h.get<plat::UiText>("Crystals")->text, "scene text");
    // Clears the lines logged during start-up, so the check below sees only what this refresh
    // causes.
    plat::Log::clearRecent();
    _ScoreUpdateCounter::instance->SetValue();
    h.frames(60);
    EXPECT_FALSE(plat::Log::contains("NumberFormat0")) << "no step, no rewrite";
}

TEST(WalletCounter, ARefreshMidCountJumpsFromThePreviousTargetAndCountsOn) {
    SceneHarness h(kWallet);
    h.frame();
    plat::SaveStore::shared().setInt("money", 100);
    _ScoreUpdateCounter::instance->SetValue();
    // Long enough for the count to 100 to be under way, but not finished, when the balance changes
    // again.
    h.runFor(0.3, 1.0f / 120.0f);
    plat::SaveStore::shared().setInt("money", 150);
    _ScoreUpdateCounter::instance->SetValue();
    // The new step comes from the two targets, not from the number on the label: (150 - 100) / 30
    // = 1.67, rounded up to 2.
    EXPECT_EQ(h.get<plat::UiText>("Coins")->text, "102") << "previous target 100 plus a step of 2, at once";
    EXPECT_TRUE(plat::Log::contains("Update If"));
    shownUntilSettled(h, "Coins");
    EXPECT_EQ(h.get<plat::UiText>("Coins")->text, "150");
}

TEST(WalletCounter, TheCrystalCounterCountsAloneAndLogsNoBalanceLine) {
    SceneHarness h(kWallet);
    plat::SaveStore::shared().setInt("Kristall", 12);
    plat::SaveStore::shared().setInt("money", 0);
    h.frame();
    shownUntilSettled(h, "Crystals");
    EXPECT_EQ(h.get<plat::UiText>("Crystals")->text, "12");
    EXPECT_EQ(h.get<plat::UiText>("Coins")->text, "scene text");
    // The coin line shows that balance logging works here, which gives the missing crystal line
    // below its meaning.
    EXPECT_TRUE(plat::Log::contains("Money_  0"));
    EXPECT_FALSE(plat::Log::contains("Money_  12"));
}

TEST(WalletCounter, TextThatDoesNotParseLeavesTheCounterAsItWas) {
    // This test has its own scene because it needs a field limited to one character; there is no
    // crystal counter in it.
    SceneHarness h(R"({"objects": [
        {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "7"}, {"type": "_MainScore"}]},
        {"name": "CoinField", "components": [{"type": "UiInputField", "characterLimit": 1}]},
        {"name": "CoinRefresher", "components": [{"type": "_ScoreUpdateCounter", "inputField": "CoinField"}]}]})");
    plat::SaveStore::shared().setInt("money", -50);  // "-" survives the one-character field and does not parse
    h.frames(90);
    EXPECT_EQ(h.get<plat::UiText>("Coins")->text, "7");
    // Neither the label nor the stored value takes anything from the text that failed to parse.
    EXPECT_EQ(_MainScore::instance->Value(), 0);
}

TEST(WalletCounter, GroupsThousandsByTheCurrentCulture) {
    // Russian groups with a no-break space (U+00A0), not a plain one, so comparing with " " would
    // fail.
    const std::pair<const char*, const char*> cultures[] = {{"en", "1,234,567"}, {"ru", "1\u00a0234\u00a0567"}, {"de", "1.234.567"}};
    for (const auto& [culture, expected] : cultures) {
        plat::NumberFormat::setCulture(culture);
        EXPECT_EQ(plat::NumberFormat::format(1234567, "N0"), expected) << culture;
    }
    // The culture stays set between calls, so without this line "de" from the loop would still
    // apply.
    plat::NumberFormat::setCulture("ru");
    EXPECT_EQ(plat::NumberFormat::format(37.5, "0.00"), "37,50");
    // Also leaves "en" in force for whatever runs later in the same process.
    plat::NumberFormat::setCulture("en");
    EXPECT_EQ(plat::NumberFormat::format(37.5, "0.00"), "37.50");
    EXPECT_EQ(plat::NumberFormat::padded(7, 2), "07");
    // The general form writes only the decimals needed: 12.5 keeps its one, 12.0 loses the point
    // too.
    EXPECT_EQ(plat::NumberFormat::general(12.5f), "12.5");
    EXPECT_EQ(plat::NumberFormat::general(12.0f), "12");
}

}  // namespace
