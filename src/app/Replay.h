#pragma once
// Timed input from a JSON Lines file, one event per line, times in seconds from the start:
//   {"t":0.5,"pointer":"down","x":640,"y":360}   screen pixels, origin top-left ("down", "up", "move")
//   {"t":1.0,"tap":"ObjectName"}                  press, and release a frame later, on that object
//   {"t":1.2,"button":"ObjectName"}               press and release at that button's centre, as a
//                                                 player clicks it (whatever is drawn over it takes the press)
//   {"t":2.0,"key":"space","down":true}
//   {"t":3.0,"ad":"complete"}                     the ad on screen runs to its end ("close": cut it)
#include <string>
#include <vector>

namespace plat {
class Scene;
}

class Replay {
public:
    bool load(const std::string& path, std::string& error);
    // Hands every event that is due at `now` to the input layer.
    void feed(double now, plat::Scene* scene);
    bool finished() const { return next_ >= events_.size() && !releasePending_; }
    double lastEventTime() const { return events_.empty() ? 0 : events_.back().t; }

private:
    struct Event {
        double t = 0;
        std::string kind;  // pointer, tap, button, key, ad
        std::string what;  // down/up/move, object name, key name, complete/close
        float x = 0, y = 0;
        bool down = true;
    };
    bool tap(const std::string& name, plat::Scene& scene);
    void pressButton(const Event& e, plat::Scene& scene);
    void pressAndReleaseLater(float x, float y);
    static void finishAd(const Event& e);

    std::vector<Event> events_;
    size_t next_ = 0;
    bool releasePending_ = false;
    float releaseX_ = 0, releaseY_ = 0;
};
