#pragma once

#include <vector>

#include "engine/Assets.h"
#include "engine/Node.h"

namespace engine {

/// A burst of small pictures that fly apart from the node's position, fall and fade, as a property list describes.
/// It shows nothing until it is restarted.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& path);

    /// Drops the particles that are left and begins a new burst.
    void restart();

    void draw(Canvas& canvas, const Transform& toScreen) const override;

private:
    /// A particle's whole flight follows from its start, so nothing is moved from frame to frame.
    struct Particle {
        float birth;
        Vec2 velocity;
        float scale;
        Colour colour;
    };

    Particle launch() const;

    Frame frame;
    std::vector<Colour> colours;
    int count;
    float duration;
    float lifetime;
    float speed;
    float gravity;
    std::vector<Particle> particles;
    float clock = 0;
};

} // namespace engine
