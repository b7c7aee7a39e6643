/*
 * Builds the repeating actions and small nodes that screens share. The add and create functions
 * hand the new node to its parent and return a plain pointer, which is good only while the node
 * lives.
 */
#include "game/common/SceneKit.h"

namespace game {

Action animation(const char* pattern, int count, Seconds delayPerFrame) {
    std::vector<Frame> frames;
    // Frames count from 1: a count of 3 fills the pattern with 1, 2 and 3.
    for (int i = 1; i <= count; ++i) frames.push_back(assets().frame(formatted(pattern, i)));
    return animate(std::move(frames), delayPerFrame);
}

Action pulse(float firstScale, float secondScale, Seconds eachWay) {
    return forever(sequence(scaleTo(eachWay, firstScale), scaleTo(eachWay, secondScale)));
}

Action blink(Seconds fade, Seconds shut) {
    // The lids are faded out while the eyes are open, so a fade of 0.1 and a shut time of 0.2 make
    // a round of 5.4 seconds.
    return forever(sequence(fadeOut(fade), delay(5), fadeIn(fade), delay(shut)));
}

Action spin(Seconds perTurn, int direction) {
    return forever(rotateBy(perTurn, 360.f * float(direction)));
}

Label* addLabel(Node& parent, Vec2 position, const std::string& text) {
    Label* label = parent.add(std::make_shared<Label>(text, "fonts/arial.ttf", 22), 1);
    label->setPosition(position);
    return label;
}

Label* addCounter(Node& parent, Vec2 position, int value) {
    Label* label = addLabel(parent, position, std::to_string(value));
    label->setColour(kBlack);
    return label;
}

SparkleParticles* createStarParticels(Node& parent, Vec2 position) {
    SparkleParticles* sparkle = parent.add(std::make_shared<SparkleParticles>(), 30);
    sparkle->setPosition(position);
    return sparkle;
}

} // namespace game
