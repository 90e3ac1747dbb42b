// The classic wheels page of the real menu: the older wheel and the prize wheel both spin, neither
// writes to the save, the prize wheel logs the piece it lands on and locks its button meanwhile,
// and the older wheel turns again after the page was left in the middle of a turn.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "scenario/MenuRun.h"
#include "support/SaveFile.h"

namespace {

constexpr long long kClock = 1'800'000'000;
constexpr int kFrames = 760;  // the second prize spin, pressed at 7 s, ends at 12 s

// The pieces of the page's prize wheel, as the menu scene lays them out.
nlohmann::json prizeWheelPieces() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/menu.json");
    const nlohmann::json menu = nlohmann::json::parse(in);
    nlohmann::json pieces;
    const auto search = [&](const auto& self, const nlohmann::json& node) -> void {
        if (node.is_array())
            for (const auto& child : node) self(self, child);
        if (!node.is_object()) return;
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "PrizeWheel") pieces = c["pieces"];
        self(self, node.value("children", nlohmann::json::array()));
        self(self, node.value("objects", nlohmann::json::array()));
    };
    search(search, menu);
    return pieces;
}

std::vector<std::smatch> pieceLines(const std::vector<std::string>& log) {
    static const std::regex kPiece(R"(Piece (\d+): (.*), amount (-?\d+), chance ([0-9.]+)%)");
    std::vector<std::smatch> found;
    for (const std::string& line : log) {
        std::smatch m;
        if (std::regex_match(line, m, kPiece)) found.push_back(m);
    }
    return found;
}

}  // namespace

TEST(ClassicWheelsScenario, BothWheelsSpinWriteNothingAndTheOlderOneTurnsAgainAfterThePageIsLeft) {
    TempDir dir("ragroom-classic-wheels");
    const std::vector<std::string> replay{
        pressAt(0.3, "WheelButton"),        pressAt(0.6, "ClassicWheelButton"),
        pressAt(0.9, "ClassicSpin"),        pressAt(1.0, "PrizeWheelSpin"),
        pressAt(1.5, "PrizeWheelSpin"),  // locked while the wheel turns
        pressAt(1.6, "ClassicBack"),     // in the middle of the older wheel's turn
        pressAt(2.0, "ClassicWheelButton"), pressAt(2.3, "ClassicSpin"),
        pressAt(7.0, "PrizeWheelSpin"),
    };
    MenuRun run{dir, replay, kFrames, kClock};
    run.name = "classic";
    const std::vector<std::string> log = run.play();

    EXPECT_EQ(countLines(log, "вращаем"), 2)
        << "the turn cut short by leaving the page leaves the wheel usable";
    const nlohmann::json pieces = prizeWheelPieces();
    ASSERT_EQ(pieces.size(), 8u);
    const std::vector<std::smatch> landed = pieceLines(log);
    ASSERT_EQ(landed.size(), 2u) << "one piece per spin";
    EXPECT_EQ(countLines(log, "Canvas/FortuneWell/Classic/Prize: the prize wheel is already spinning"), 0)
        << "the press during the spin found the button locked";
    double totalChance = 0;
    for (const auto& p : pieces) totalChance += p["chance"].get<double>();
    for (const std::smatch& m : landed) {
        const size_t index = std::stoul(m[1]);
        ASSERT_LT(index, pieces.size());
        EXPECT_EQ(m[2].str(), pieces[index]["label"].get<std::string>());
        EXPECT_EQ(std::stoi(m[3]), pieces[index]["amount"].get<int>());
        EXPECT_NEAR(std::stod(m[4]), pieces[index]["chance"].get<double>() / totalChance * 100, 0.01);
    }

    // Only a look at the main wheel panel, for as long: the classic wheels add nothing to the save.
    TempDir plainDir("ragroom-classic-wheels-plain");
    MenuRun plain{plainDir, {pressAt(0.3, "WheelButton")}, kFrames, kClock};
    plain.name = "plain";
    plain.play();
    EXPECT_EQ(SaveFile(run.save()).rows(), SaveFile(plain.save()).rows());
}
