// The sound output through the mixer the program opens at run time: a clip reaches a channel of
// the device, a closed output is silent at once, and opening again takes the same device back.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "platform/audio/Audio.h"

namespace {

TEST(Audio, ClipsPlayOnTheDeviceAndAClosedOutputIsSilentUntilItOpensAgain) {
    // SDL's dummy audio driver: a real device thread that plays into nothing, on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_TRUE(plat::Audio::open()) << SDL_GetError();
    struct Step {
        const char* what;
        bool open, paused, plays;
    };
    const Step steps[] = {
        {"open", true, false, true},
        {"paused", true, true, false},
        {"closed", false, false, false},
        {"opened again", true, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.open) ASSERT_TRUE(plat::Audio::open());
        else plat::Audio::close();
        plat::Audio::setPaused(step.paused);
        const long asked = plat::Audio::requestsFor("sounds/click.wav");
        plat::Audio::Ticket ticket;
        plat::Audio::playClipRestarting("sounds/click.wav", 1, ticket);
        EXPECT_EQ(ticket.channel >= 0, step.plays);
        EXPECT_EQ(plat::Audio::requestsFor("sounds/click.wav"), asked + 1) << "asked for, heard or not";
    }
    plat::Audio::close();
}

// The program leaves the device to open after its first frame; a sound asked for before then opens
// it at once and is heard.
TEST(Audio, ADeviceLeftToOpenOnTheFirstSoundOpensForIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::Audio::close();
    plat::Audio::openOnFirstSound();
    EXPECT_FALSE(plat::Audio::isOpen());
    plat::Audio::Ticket ticket;
    plat::Audio::playClipRestarting("sounds/click.wav", 1, ticket);
    EXPECT_TRUE(plat::Audio::isOpen()) << SDL_GetError();
    EXPECT_GE(ticket.channel, 0);
    plat::Audio::close();
}

}  // namespace
