/*
 * Reads a burst's settings from a property list, draws the random start of each particle at
 * restart, and from then on moves only a clock. Drawing works out place, size and opacity from
 * that clock and the start. An action on the node drives the clock, so a burst stands still unless
 * the node's actions are advanced.
 */
#include "engine/ParticleSystem.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 500;

// Reads words until one is not hexadecimal: ff8000 gives red 255, green 128 and blue 0.
std::vector<Colour> readColours(const std::string& hexList) {
    std::vector<Colour> colours;
    std::istringstream words(hexList);
    for (unsigned rgb = 0; words >> std::hex >> rgb;) {
        colours.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
    }
    return colours;
}

float between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(Engine::current().random());
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& path) {
    const PropertyList settings(assets().file(path));
    frame = assets().picture(std::filesystem::path(path).replace_filename(settings.text("picture")));
    colours = readColours(settings.text("colours"));
    count = int(std::clamp(settings.number("count"), 1.f, kMostParticles));
    duration = settings.number("duration");
    lifetime = settings.number("lifetime");
    speed = settings.number("speed");
    gravity = settings.number("gravity");
    // The lifetime is a divisor in draw, so it may not be 0; a duration of 0 launches all
    // particles at once.
    if (colours.empty() || duration < 0 || lifetime <= 0) throw AssetError(assets().file(path));
}

ParticleSystem::Particle ParticleSystem::launch() const {
    const float angle = between(0, 2 * std::numbers::pi_v<float>);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    return {between(0, duration), direction * (speed * between(0.35f, 1)), between(0.6f, 1.3f), randomElement(colours)};
}

void ParticleSystem::restart() {
    // Otherwise the former burst's last step would clear the new particles.
    stopActions();
    clock = 0;
    particles.resize(count);
    for (Particle& particle : particles) particle = launch();
    // A particle born at the very end of the duration still needs its full lifetime.
    const float length = duration + lifetime;
    run(sequence(during(length, [this, length](Node&, float t) { clock = t * length; }),
                 call([this] { particles.clear(); })));
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toScreen) const {
    for (const Particle& particle : particles) {
        const float age = clock - particle.birth;
        const float spent = age / lifetime;
        if (spent <= 0 || spent >= 1) continue;
        // It slows down as it flies, and twinkles: it grows quickly, then shrinks and fades.
        const Vec2 place = particle.velocity * (age * (1 - spent / 2)) - Vec2{0, gravity * age * age / 2};
        // Largest when a quarter of the lifetime is spent: the root of 0.25 is 0.5, and the sine
        // of half pi is 1.
        const float scale = particle.scale * std::sin(std::sqrt(spent) * std::numbers::pi_v<float>);
        const Transform toNode{{scale, 0}, {0, scale}, place - frame.cell.size.centre() * scale};
        canvas.drawFrame(frame, toScreen * toNode, {particle.colour, int(kOpaque * (1 - spent * spent * spent))});
    }
}

} // namespace engine
