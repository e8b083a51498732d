// Keyboard input: Escape and Space count on key release only, every queued event is drained.

#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "kelengine/kel_i.h"

namespace
{
// The event queue needs SDL's video subsystem; the dummy driver needs no display.
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dummy driver is named before SDL_Init, which reads the variable only when it starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        Kel::KelInterfaceEngine::init();
    }

    void TearDown() override
    {
        Kel::KelInterfaceEngine::destroy();
        // Teardown runs in the reverse order of SetUp: the engine is removed before SDL is shut
        // down.
        SDL_Quit();
    }

    static void push(Uint8 type, SDLKey key = SDLK_UNKNOWN)
    {
        SDL_Event event;
        // The event is zeroed so that fields the code does not set are defined. The key fields are
        // filled only for key events.
        std::memset(&event, 0, sizeof(event));
        event.type = type;
        if (type == SDL_KEYDOWN || type == SDL_KEYUP)
        {
            event.key.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
        }
        ASSERT_EQ(0, SDL_PushEvent(&event));
    }

    static Kel::KelInterfaceEngine* input() { return Kel::KelInterfaceEngine::get(); }
};

struct Event
{
    Uint8 type;
    SDLKey key;
};

struct PollCase
{
    const char* name;
    std::vector<Event> events;
    bool quit;
    bool paused;
};

TEST_F(InputTest, OnePollOfQueuedEvents)
{
    const PollCase cases[] = {
        {"nothing", {}, false, false},
        {"escape released", {{SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYUP, SDLK_ESCAPE}}, true, false},
        {"space released", {{SDL_KEYDOWN, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}}, false, true},
        {"escape and space in one poll", {{SDL_KEYUP, SDLK_ESCAPE}, {SDL_KEYUP, SDLK_SPACE}}, true, true},
        {"space after escape still toggles",
         {{SDL_KEYUP, SDLK_SPACE}, {SDL_KEYUP, SDLK_ESCAPE}, {SDL_KEYUP, SDLK_SPACE}},
         true,
         false},
        {"two spaces", {{SDL_KEYUP, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}}, false, false},
        {"three spaces", {{SDL_KEYUP, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}}, false, true},
        {"keys pressed, not released", {{SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYDOWN, SDLK_SPACE}}, false, false},
        {"window close request", {{SDL_QUIT, SDLK_UNKNOWN}}, false, false},
        {"other keys released", {{SDL_KEYUP, SDLK_q}, {SDL_KEYUP, SDLK_RETURN}, {SDL_KEYUP, SDLK_p}}, false, false},
    };
    for (const PollCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Destroying and re-creating the engine gives each case fresh flags. The event queue is
        // already empty, because the previous case checked that it was drained.
        Kel::KelInterfaceEngine::destroy();
        Kel::KelInterfaceEngine::init();
        for (const Event& e : c.events)
        {
            push(e.type, e.key);
        }
        // In "three spaces" the pause flag goes false, true, false, true. In "space after escape"
        // the two spaces cancel out while quit stays set. SDL_QUIT sets neither flag.
        input()->getInput();
        EXPECT_EQ(c.quit, input()->quit());
        EXPECT_EQ(c.paused, input()->paused());
        SDL_Event left;
        // SDL_PollEvent returns 0 only when the queue is empty.
        EXPECT_EQ(0, SDL_PollEvent(&left)) << "every queued event is consumed in one poll";
    }
}

TEST_F(InputTest, PauseTogglesAcrossPollsAndQuitIsNeverCleared)
{
    push(SDL_KEYUP, SDLK_SPACE);
    input()->getInput();
    EXPECT_TRUE(input()->paused());

    push(SDL_KEYUP, SDLK_ESCAPE);
    input()->getInput();
    EXPECT_TRUE(input()->quit());
    EXPECT_TRUE(input()->paused());

    push(SDL_KEYUP, SDLK_SPACE);
    input()->getInput();
    // The second poll has no events, so it must leave both flags as the first poll set them.
    input()->getInput();
    EXPECT_TRUE(input()->quit());
    EXPECT_FALSE(input()->paused());
}

TEST_F(InputTest, KeyHeldDownActsOnlyWhenReleased)
{
    push(SDL_KEYDOWN, SDLK_ESCAPE);
    input()->getInput();
    EXPECT_FALSE(input()->quit());
    push(SDL_KEYUP, SDLK_ESCAPE);
    input()->getInput();
    EXPECT_TRUE(input()->quit());
}

TEST_F(InputTest, InitKeepsTheInstanceAndDestroyClearsIt)
{
    Kel::KelInterfaceEngine* first = input();
    push(SDL_KEYUP, SDLK_SPACE);
    first->getInput();
    // A second init while an instance exists returns early: the pointer and the pause set before
    // it stay as they were.
    Kel::KelInterfaceEngine::init();
    EXPECT_EQ(first, input());
    EXPECT_TRUE(input()->paused()) << "a second init must not reset the flags";

    Kel::KelInterfaceEngine::destroy();
    EXPECT_EQ(nullptr, input());
    // Calling destroy when there is no instance is harmless and leaves get() returning null.
    Kel::KelInterfaceEngine::destroy();
    EXPECT_EQ(nullptr, input());
}
}
