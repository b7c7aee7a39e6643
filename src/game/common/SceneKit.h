#pragma once

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Timer.h"
#include "game/common/Sounds.h"

// The small pieces that screens are put together from.
namespace game {

// The engine's words (Sprite, sequence, moveTo, …) are the game's vocabulary.
using namespace engine;

inline Size screenSize() {
    return Engine::current().visibleSize();
}

/// Plays the cached frames that `pattern` names with 1 to `count`, once.
Action animation(const char* pattern, int count, Seconds delayPerFrame);

/// Swells and shrinks without end, half a second each way unless told otherwise.
Action pulse(float firstScale, float secondScale, Seconds eachWay = 0.5);
/// For a pair of lids: open for five seconds, then shut for a moment, without end.
Action blink(Seconds fade, Seconds shut);
/// Whole turns without end; clockwise, or the other way for -1.
Action spin(Seconds perTurn, int direction = 1);

Label* addLabel(Node& parent, Vec2 position, const std::string& text = "");
/// A black number, as the top bar and the win screens show them.
Label* addCounter(Node& parent, Vec2 position, int value);

/// A scene's sparkle. It stays dark until an event bursts it.
class SparkleParticles : public ParticleSystem {
public:
    SparkleParticles() : ParticleSystem("flowerShine.plist") {}

    void burstAt(Vec2 point) {
        setPosition(point);
        restart();
    }
};

SparkleParticles* createStarParticels(Node& parent, Vec2 position = {100, 100});

} // namespace game
