#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// Names one playing of an effect. Ids start at 1 and are never used again.
using EffectId = unsigned;

/// Bits for each channel of the drawing surface.
struct SurfaceFormat {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;

    friend bool operator==(const SurfaceFormat&, const SurfaceFormat&) = default;
};

/// The sound device. A file that it cannot play throws an AssetError.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playEffect(EffectId id, const std::filesystem::path& file, bool loop) = 0;
    /// Does nothing for an effect that is not playing.
    virtual void stopEffect(EffectId id) = 0;
    virtual void loopMusic(const std::filesystem::path& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// The program round the game, reached through its static void methods.
class Host {
public:
    virtual ~Host() = default;

    /// Calls a method that takes nothing or one string. A method that the host lacks is skipped.
    virtual void call(const std::string& classPath, const std::string& method,
                      const std::optional<std::string>& argument) = 0;
};

/// A seed that differs from run to run. Where the system gives no random source, the clock and the process are mixed
/// instead: enough for a game's draws, and for names that should only seldom meet.
std::uint32_t freshSeed();

/// All that the engine needs of the machine that it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual bool hasView() const = 0;
    virtual void createView(const std::string& name, const SurfaceFormat& format) = 0;
    /// In the units that touches arrive in.
    virtual Size viewSize() const = 0;

    virtual Speaker& speaker() = 0;
    virtual Host& host() = 0;

    virtual std::time_t wallClock() const;
    virtual std::uint32_t randomSeed() const;
};

} // namespace engine
