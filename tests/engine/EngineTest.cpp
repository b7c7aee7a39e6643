/*
 * Runs the game with a scene that records what reaches it, and checks touches, scene changes, the
 * passing of time and saving. Every `Listener` writes to the fixture's one list, so a test sees
 * what the old and the new scene heard together, in order. Its step count shows how many fixed
 * frames its scene has lived through.
 */
#include "engine/Log.h"
#include "engine/Timer.h"
#include "support/GameTest.h"

namespace support {
namespace {

using enum Touch::Phase;

constexpr Vec2 kButton{100, 100};
constexpr Vec2 kElsewhere{500, 300};

/// A screen with one button, that writes down all it hears.
struct Listener : Layer {
    explicit Listener(Lines& heard) : heard(heard) {
        button =
            add(std::make_shared<Menu>())->addButton("main/play.png", "main/play1.png", kButton, [&heard](Button*) {
                heard.emplace_back("fired");
            });
        run(forever(sequence(delay(1.0 / 60), call([this] { ++steps; }))));
    }
    bool touchBegan(Vec2 point) override { return hear("began", point), true; }
    void touchMoved(Vec2 point) override { hear("moved", point); }
    void touchEnded(Vec2 point) override { hear("ended", point); }
    void hear(const char* what, Vec2 point) { heard.push_back(formatted("%s %g %g", what, point.x, point.y)); }

    Lines& heard;
    Button* button;
    int steps = 0;
};

class Running : public GameTest {
protected:
    Running() : first(changeScene(0)) { step(); }

    // Null when the stage refuses the change, because the function that fills `layer` is then
    // never called.
    std::shared_ptr<Listener> changeScene(Seconds fade) {
        std::shared_ptr<Listener> layer;
        stage().replace([&] { return std::make_shared<Scene>(layer = std::make_shared<Listener>(heard)); }, fade);
        return layer;
    }

    // Declared before `first`, whose listener is built with a reference to it.
    Lines heard;
    std::shared_ptr<Listener> first;
};

// The design is 960 x 640, so x doubles while y is halved and flipped: (120, 320) becomes (240,
// 640 - 160). Finger 0's two moves merge into one, in the place of the first but with the point of
// the last, which is clamped to the corner (960, 0). Finger 7 never began, so its end is dropped.
TEST_F(Running, TouchesAreStretchedClampedAndGiveOneMoveAFrame) {
    machine.size = {480, 1280};
    game.touch({Began, 0, {120, 320}});
    game.touch({Moved, 0, {130, 320}});
    game.touch({Began, 1, {480, 0}});
    game.touch({Moved, 0, {9000, 9000}});
    game.touch({Ended, 7, {0, 0}});
    step();
    EXPECT_THAT(heard, ElementsAre("began 240 480", "moved 960 0", "began 960 640"));
}

TEST_F(Running, MenuFollowsOneFingerAndFiresOnlyOnAReleaseInside) {
    press(kButton);
    EXPECT_EQ(first->button->picturePath(), "main/play1.png");
    move(kElsewhere);
    EXPECT_EQ(first->button->picturePath(), "main/play.png");
    lift();
    press(kButton);
    cancel();
    EXPECT_EQ(first->button->picturePath(), "main/play.png");
    EXPECT_THAT(heard, IsEmpty());

    press(kButton); // Its end is never heard, and must not block the menu.
    // Two fingers on the button at once still fire it only once.
    tapTogether(kButton, kButton);
    EXPECT_THAT(heard, ElementsAre("fired"));

    // Once the menu is hidden, the same tap goes through to the layer.
    first->button->parent()->hide();
    tap(kButton);
    EXPECT_THAT(heard, ElementsAre("fired", "began 100 100", "ended 100 100"));
}

TEST_F(Running, CrossFadeRunsBothScenesTouchesNeitherAndRefusesASecondChange) {
    press(kElsewhere, 1);
    heard.clear();
    const int stepsBefore = first->steps;
    const auto second = changeScene(0.5);
    EXPECT_EQ(changeScene(0), nullptr);
    tap(kButton);
    // Together with the tap this fills the 30 frames of a half-second fade. Both scenes have run
    // through all of them, and the next step leaves only the second.
    step(28);
    EXPECT_EQ(changeScene(0), nullptr);
    EXPECT_EQ(first->steps, stepsBefore + 30);
    EXPECT_EQ(second->steps, 30);

    step();
    EXPECT_EQ(&screen(), second.get());
    EXPECT_EQ(first->steps, stepsBefore + 30);
    // This finger went down on the old scene, so the new one hears neither its move nor its end.
    move(kElsewhere, 1);
    lift(1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Running, TimePassesInFixedStepsAndIsNotMadeUpAfterAStallOrTheBackground) {
    first->steps = 0;
    // One second in slices shorter than a step still gives 60 steps, so the remainders must be
    // carried over.
    for (int i = 0; i < 144; ++i) game.advance(1.0 / 144);
    EXPECT_EQ(first->steps, 60);
    // Ten seconds would be 600 steps, but a stall is cut down to four.
    game.advance(10);
    EXPECT_EQ(first->steps, 64);

    takeRequests();
    game.enterBackground();
    tap(kButton);
    // Time in the background counts for nothing: only the single step after the return is added.
    game.advance(10);
    game.enterForeground();
    step();
    EXPECT_EQ(first->steps, 65);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(takeRequests(), IsEmpty()) << "the music plays on";
}

TEST_F(Running, WriteWithoutAFlushIsSavedWithinASecondAndAtTheBackground) {
    store().set("14", 1);
    // Nobody flushes here, so the game has to save by itself within the second.
    wait(1);
    EXPECT_EQ(onDisk("14"), 1);
    store().set("14", 2);
    game.enterBackground();
    EXPECT_EQ(onDisk("14"), 2);
}

} // namespace
} // namespace support
