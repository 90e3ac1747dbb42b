#pragma once
// A prize wheel: pieces with a label, an amount and a chance (a weight). `spin` picks a piece at
// random by weight, turns the wheel until that piece sits under the pointer at the top, and then
// runs the spin-end action with the piece. Pieces are laid out clockwise from the top, piece 0
// first, each taking an equal share of the circle.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/TweenManager.h"

namespace plat {

struct PrizeWheelPiece {
    int index = 0;  // its place on the wheel, filled in for the spin-end action
    std::string label;
    int32_t amount = 0;
    float chance = 1;  // a weight, 0 or more; 0 never wins
};

template <>
struct FieldCodec<PrizeWheelPiece> {
    static bool read(const nlohmann::json& j, PrizeWheelPiece& out, LoadContext& ctx,
                     const std::string& path);
};

class PrizeWheel : public Component {
  public:
    using SpinEndAction = std::function<void(const PrizeWheelPiece&)>;

    std::vector<PrizeWheelPiece> pieces;
    Ref<SceneObject> wheel;  // the part that turns; empty: this object
    float spinDuration = 5;
    int fullTurns = 4;

    void setSpinEndAction(SpinEndAction action) { spinEnd_ = std::move(action); }
    bool isSpinning() const { return spinning_; }
    // False (and logged) while a spin runs, or when no piece can win.
    bool spin();

    // The piece that a uniform draw `u` in [0, 1) picks by weight; -1 when no piece can win.
    int pick(float u) const;
    // A piece's chance in percent of all chances.
    float chancePercent(int index) const;
    // The wheel angle (degrees, counter-clockwise) that puts the centre of piece `index` at the top.
    float angleOf(int index) const;

  private:
    float totalChance() const;
    void finishSpin(int index);

    SpinEndAction spinEnd_;
    TweenHandle turning_;
    bool spinning_ = false;
};

}  // namespace plat
