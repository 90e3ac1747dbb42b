#pragma once
// Plays flip-book animation states on the sprite of its own object. Switching the animator on plays
// its first state from the start; `play` switches to a named state.
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {

class SpriteRenderer;

class Animator : public Script {
public:
    std::vector<std::string> stateNames{"Default"};
    std::vector<std::vector<AssetPath>> stateFrames;  // frames of each state, in order
    float framesPerSecond = 12;
    bool loop = false;
    // Hides the sprite after the last frame of a state that does not loop.
    bool hideWhenDone = false;
    // World size of the frames when they differ from the sprite's own (a rocket that turns into a
    // round explosion); zero keeps the sprite's size.
    Vec2 frameSize{0, 0};

    void play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }

    void onEnable() override;
    void update() override;

private:
    void show(size_t frame);
    std::string current_;
    size_t stateIndex_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace plat
