// Timed sequences and weak references: when they run, when they stop, and that nothing touches an
// object after it is gone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Time.h"
#include "support/SceneHarness.h"

namespace {

// Starts coroutine sequences on a script and checks when each half of them runs. Stepper::Run
// writes a begin line, waits in one of three ways and writes an end line, and the Trace keeps
// those lines in order. Each Fixture builds a fresh scene with one Owner object carrying a
// Stepper, and time moves only when a test asks its harness for frames. The Ref tests use the same
// objects to watch weak references become empty.
struct Trace {
    std::vector<std::string> steps;
};

class Stepper : public plat::Script {
public:
    // Shared so that a test can keep its own pointer and still read the steps after the script is
    // destroyed.
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    // The name is taken by value because a coroutine keeps its parameters across the wait; a
    // reference to the caller's temporary string would be dead by the end line.
    plat::Sequence Run(std::string name, int kind, double seconds) {
        trace->steps.push_back(name + ":begin");
        if (kind == 0) co_await plat::nextFrame();
        if (kind == 1) co_await plat::gameSeconds(seconds);
        if (kind == 2) co_await plat::realSeconds(seconds);
        // Reaches the trace through the script, so resuming after the script is gone would touch a
        // dead object.
        trace->steps.push_back(name + ":end");
    }
};

// The two pointers are borrowed from the harness's scene and are good only until the object is
// destroyed.
struct Fixture {
    SceneHarness harness{R"({"objects": []})"};
    plat::SceneObject* object = nullptr;
    Stepper* stepper = nullptr;
    Fixture() {
        object = harness.scene().createObject("Owner");
        stepper = object->add<Stepper>();
        // The object is made in code, so it is activated by hand, once its script is on it.
        harness.scene().activateNewObjects({object});
        harness.frame();
    }
};

TEST(Sequence, FirstPartRunsInsideStartAndTheRestAfterItsWait) {
    Fixture f;
    auto trace = f.stepper->trace;
    f.stepper->startSequence(f.stepper->Run("a", 0, 0));
    EXPECT_EQ(trace->steps, (std::vector<std::string>{"a:begin"}));
    f.harness.frame();
    EXPECT_EQ(trace->steps, (std::vector<std::string>{"a:begin", "a:end"}));
}

TEST(Sequence, GameTimeStopsWithTheTimeScaleButRealTimeDoesNot) {
    Fixture f;
    auto trace = f.stepper->trace;
    plat::Time::setTimeScale(0);
    f.stepper->startSequence(f.stepper->Run("game", 1, 0.5));
    f.stepper->startSequence(f.stepper->Run("real", 2, 0.5));
    // One second is past both waits of 0.5, but at scale 0 only the real one moves on.
    f.harness.runFor(1.0);
    EXPECT_EQ(trace->steps, (std::vector<std::string>{"game:begin", "real:begin", "real:end"}));
    // The scale is global, so it is also set back for the tests that follow.
    plat::Time::setTimeScale(1);
    // None of the 0.5 has passed yet, so 0.6 is needed to cover all of it.
    f.harness.runFor(0.6);
    EXPECT_EQ(trace->steps.back(), "game:end");
}

TEST(Sequence, DueSequencesResumeInTheOrderTheyStarted) {
    Fixture f;
    auto trace = f.stepper->trace;
    for (const char* name : {"x", "y", "z"}) f.stepper->startSequence(f.stepper->Run(name, 0, 0));
    f.harness.frame();
    EXPECT_EQ(trace->steps, (std::vector<std::string>{"x:begin", "y:begin", "z:begin", "x:end", "y:end", "z:end"}));
}

TEST(Sequence, EndsWhenItsObjectIsSwitchedOffOrDestroyed) {
    for (bool destroy : {false, true}) {
        Fixture f;
        auto trace = f.stepper->trace;
        f.stepper->startSequence(f.stepper->Run("s", 1, 0.2));
        if (destroy) f.harness.scene().destroy(f.object);
        else f.object->setActive(false);
        // Runs past the wait of 0.2, when a surviving sequence would have written its end line.
        f.harness.runFor(0.5);
        EXPECT_EQ(trace->steps, (std::vector<std::string>{"s:begin"})) << (destroy ? "destroyed" : "switched off");
        if (!destroy) {
            f.object->setActive(true);
            f.harness.runFor(0.5);
            EXPECT_EQ(trace->steps.size(), 1u) << "a stopped sequence never comes back";
        }
    }
}

TEST(Sequence, AScriptCanStopItsOwnSequence) {
    Fixture f;
    auto trace = f.stepper->trace;
    plat::SequenceHandle h = f.stepper->startSequence(f.stepper->Run("s", 1, 0.2));
    EXPECT_TRUE(f.stepper->isSequenceRunning(h));
    f.stepper->stopSequence(h);
    f.harness.runFor(0.5);
    EXPECT_EQ(trace->steps.size(), 1u);
}

TEST(Ref, ReadsEmptyOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    Fixture f;
    plat::Ref<plat::SceneObject> weak(f.object);
    plat::Ref<Stepper> weakScript(f.stepper);
    // The delay of 0.25 outlasts the one frame below but not the further 0.3 seconds.
    f.harness.scene().destroy(f.object, 0.25f);
    f.harness.frame();
    EXPECT_TRUE(weak) << "a delayed destroy waits";
    f.harness.runFor(0.3);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weakScript);
    EXPECT_EQ(f.harness.scene().find("Owner"), nullptr);
}

TEST(Ref, AnInstanceLeftFromTheLastSceneIsEmptyAfterTheSceneChanges) {
    plat::Ref<Stepper> leftOver;
    {
        // The harness and its scene end with this block, while the reference outside lives on.
        Fixture f;
        leftOver = plat::Ref<Stepper>(f.stepper);
        EXPECT_TRUE(leftOver);
    }
    EXPECT_FALSE(leftOver);
}

}  // namespace
