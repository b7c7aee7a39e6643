/*
 * Exercises nodes and what runs or draws on them: actions, timers, sprites, particles and labels.
 * Time passes only when a test advances it, in frames of a sixtieth of a second or in one long
 * stride. Drawing is checked by passing a `Sketch` to `drawTree` and comparing what it wrote down.
 */
#include "engine/Node.h"

#include "engine/ParticleSystem.h"
#include "engine/Timer.h"
#include "support/GameTest.h"

namespace support {
namespace {

constexpr Seconds kFrame = 1.0 / 60;

std::shared_ptr<Node> newNode() {
    return std::make_shared<Node>();
}

void runFrames(Node& root, int count) {
    for (int i = 0; i < count; ++i) root.advanceActions(kFrame);
}

TEST(Actions, EndExactlyOnTheirTargetAndOnTimeUnderEveryEasing) {
    const Vec2 target{24.72078f, -107.36911f};
    for (const Ease ease : {Ease::None, Ease::ElasticInOut, Ease::ElasticOut, Ease::BounceInOut}) {
        const auto node = newNode();
        node->run(moveTo(0.7, target, ease));
        float longestStride = 0;
        // 0.7 seconds are 42 frames. The position must equal the target exactly at the 42nd and at
        // none before, so neither rounding in the summed time nor an easing that overshoots may
        // shift the end.
        for (int frame = 1; frame <= 42; ++frame) {
            const float before = node->y();
            runFrames(*node, 1);
            longestStride = std::max(longestStride, std::abs(node->y() - before));
            EXPECT_EQ(node->position() == target, frame == 42) << int(ease) << " at " << frame;
        }
        // The whole way is about 107 points in y, so a stride of 50 would be nearly half of it in
        // one frame.
        EXPECT_LT(longestStride, 50) << "easing " << int(ease) << " jumps";
    }
}

TEST(Actions, StartFromWhereTheNodeIsAndCarryLeftOverTime) {
    const auto node = newNode();
    node->run(sequence(delay(0.25), moveTo(0, {100, 0}), fadeOut(0), moveTo(1, {200, 0})));
    // The delay uses 0.25 and the two instant actions nothing, which leaves 0.5 for the last move.
    // It starts from x = 100, where the first move put the node, and so reaches 150.
    node->advanceActions(0.75);
    EXPECT_EQ(node->position(), (Vec2{150, 0}));
    EXPECT_EQ(node->opacity(), 0);
}

TEST(Actions, LaterOneHasTheLastWordUntilItEnds) {
    const auto node = newNode();
    node->run(moveTo(4, {400, 0}));
    node->run(moveTo(1, {0, 50}));
    node->advanceActions(1);
    // The older move would be at (100, 0) by now, but the later one overrides it.
    EXPECT_EQ(node->position(), (Vec2{0, 50}));
    node->advanceActions(1);
    // The older move has kept its own time: two of its four seconds make x = 200, and y returns to
    // 0 because it sets the whole position.
    EXPECT_EQ(node->position(), (Vec2{200, 0}));
}

TEST(Actions, WhatACallbackStopsOrRemovesFiresNothingMoreInThatFrame) {
    const auto root = newNode();
    Node* first = root->add(newNode());
    Node* second = root->add(newNode());
    int calls = 0;
    const Action count = call([&] { ++calls; });
    // Runs inside an action of `first`, while the tree is being advanced. Only the count before it
    // may fire: the rest of its sequence, the other action on `first` and the one on `second` must
    // not.
    const auto removeBoth = [&] {
        second->removeFromParent();
        first->removeFromParent();
    };
    first->run(sequence(count, call(removeBoth), count));
    first->run(count);
    second->run(count);
    runFrames(*root, 2);
    EXPECT_EQ(calls, 1);
}

TEST(Nodes, OneThatAListKeepsOutlivesItsSceneWithoutParentOrActions) {
    auto scene = newNode();
    const auto kept = newNode();
    scene->add(newNode())->add(kept);
    bool hasFired = false;
    kept->add(newNode())->run(sequence(delay(1), call([&] { hasFired = true; })));
    // Replacing the root drops the old tree, including the node between it and `kept`. The parent
    // must then read as null, and the action on the child must stay dead even when `kept` joins a
    // new scene.
    scene = newNode();
    EXPECT_EQ(kept->parent(), nullptr);
    scene->add(kept);
    scene->advanceActions(2);
    EXPECT_FALSE(hasFired);
}

TEST(Timers, CarryTheirRemainderKeepTheirPhaseAndMayCancelThemselves) {
    const auto node = newNode();
    int ticks = 0;
    Timer timer(*node, [&] {
        if (++ticks == 50) timer.cancel();
    });
    timer.every(0.025);
    // A frame is shorter than the interval. Dropping the remainder at each tick would give one
    // tick every two frames, 30 in all, instead of 40. Asking for the same interval again each
    // frame must not start it afresh.
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(*node, 1);
        timer.every(0.025);
    }
    EXPECT_EQ(ticks, 40);
    // Ten more seconds would bring 400 ticks, but the callback cancels its own timer at the 50th.
    runFrames(*node, 600);
    EXPECT_EQ(ticks, 50);
}

/// Writes down what it is asked to draw.
struct Sketch : Canvas {
    void drawFrame(const Frame& frame, const Transform&, Paint) override { strokes.push_back(frame.picture->path); }
    // Holding the pointers keeps old texts alive, so a new one cannot turn up at the same address
    // and pass for the same.
    void drawText(const std::shared_ptr<const Text>& text, const Transform&, Paint) override { texts.push_back(text); }
    void expect(const std::shared_ptr<const Picture>& picture) override { strokes.push_back("soon " + picture->path); }
    void beginOverlay() override {}
    void endOverlay(int) override {}

    Lines strokes;
    std::vector<std::shared_ptr<const Text>> texts;
};

using Sprites = GameTest;

// Picture 1 lies below its parent 2 and picture 3 above it, yet both come before the sibling 4.
// The global z puts 5 last in spite of its local -9. Picture 6 is off the screen and only
// announced, and hiding 7 hides its child 8 as well.
TEST_F(Sprites, AreDrawnInZOrderAndOnlyIfTheyCanBeSeen) {
    const auto root = newNode();
    const auto add = [](Node& parent, int n, int z, float x = 100) {
        return addSprite(parent, "demands/" + std::to_string(n) + ".png", {x, 100}, z);
    };
    add(*root, 5, -9)->setGlobalZ(1);
    Sprite* parent = add(*root, 2, 0);
    add(*root, 4, 0);
    add(*parent, 3, 7);
    add(*parent, 1, -1);
    add(*root, 6, 1, 2000);
    add(*add(*root, 7, 1), 8, 0)->parent()->hide();

    Sketch sketch;
    drawTree(*root, sketch);
    EXPECT_THAT(sketch.strokes, ElementsAre("demands/1.png", "demands/2.png", "demands/3.png", "demands/4.png",
                                            "soon demands/6.png", "demands/5.png"));
}

TEST_F(Sprites, BoxTakesInAnchorScaleAndClockwiseRotation) {
    const auto root = newNode();
    root->setPosition({1000, 0});
    Sprite* hammer = addHiddenSprite(*root, "repair scene/s1/hammer.png", {10, 20}); // 150 x 100
    hammer->setAnchor({0, 0});
    // `covers` takes a point of the whole tree: 1000 + 10 + 150 = 1160 and 20 + 100 = 120 is the
    // far corner, which still counts as inside.
    EXPECT_TRUE(hammer->covers({1160, 120}));
    EXPECT_FALSE(hammer->covers({1160.1f, 120}));
    hammer->setScale(2);
    hammer->setRotation(90);
    // In the parent's coordinates. Doubled to 300 x 200 and turned clockwise about its lower left
    // corner, the width points down: y runs from 20 - 300 = -280 to 20, and x from 10 to 210.
    EXPECT_THAT(hammer->boundingBox().origin, IsNear(Vec2{10, -280}));
    EXPECT_THAT(hammer->boundingBox().centre(), IsNear(Vec2{110, -130}));
}

TEST_F(Sprites, ShowEachFrameOfAnAnimationForItsTime) {
    assets().loadSheet("customers/character1/side/animation.plist");
    const auto walker = std::make_shared<Sprite>("next.png");
    walker->run(forever(animate({assets().frame("a1.png"), assets().frame("a2.png"), assets().frame("a3.png")}, 0.2)));
    for (int frame = 1; frame < 80; ++frame) {
        runFrames(*walker, 1);
        // 0.2 seconds are 12 frames and the cells lie 300 apart: frame 12 shows x = 300, frame 24
        // shows 600, and frame 36 is back at 0.
        EXPECT_EQ(walker->frame().cell.origin.x, float(frame / 12 % 3 * 300)) << frame;
    }
    EXPECT_EQ(walker->size(), (Size{300, 480}));
}

TEST_F(Sprites, SparkleShowsOnlyDuringABurstAndARestartDropsTheOldOne) {
    const auto sparkle = std::make_shared<ParticleSystem>("flowerShine.plist");
    const auto starsAfter = [&](Seconds time) {
        sparkle->advanceActions(time);
        Sketch sketch;
        drawTree(*sparkle, sketch);
        return sketch.strokes.size();
    };
    // A new system is idle until its first `restart`.
    EXPECT_EQ(starsAfter(0.4), 0u);
    sparkle->restart();
    EXPECT_GT(starsAfter(0.4), 10u);
    sparkle->restart();
    // No time has passed since the restart, so any star seen here would be left over from the
    // burst before.
    EXPECT_EQ(starsAfter(0), 0u);
    EXPECT_GT(starsAfter(0.7), 10u);
    EXPECT_EQ(starsAfter(1), 0u);
}

TEST_F(Sprites, LabelHandsOutNewLetteringOnlyWhenItsTextChanges) {
    const auto label = std::make_shared<Label>("7", "fonts/arial.ttf", 22);
    Sketch sketch;
    for (const char* text : {"7", "7", "8"}) {
        label->setText(text);
        drawTree(*label, sketch);
    }
    EXPECT_EQ(sketch.texts[0], sketch.texts[1]);
    EXPECT_NE(sketch.texts[1], sketch.texts[2]);
}

} // namespace
} // namespace support
