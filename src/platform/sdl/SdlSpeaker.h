#pragma once

#include <array>
#include <map>

#include "engine/Platform.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// Plays through SDL_mixer. Without a sound device it does nothing, and the game is silent.
class SdlSpeaker : public engine::Speaker {
public:
    explicit SdlSpeaker(bool hasDevice);

    void playEffect(engine::EffectId id, const std::filesystem::path& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void loopMusic(const std::filesystem::path& file) override;
    void stopMusic() override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int kChannelCount = 32;

    bool hasDevice;
    std::map<std::filesystem::path, Owned<Mix_Chunk>> effects;
    Owned<Mix_Music> music;
    /// The effect that each channel was last given.
    std::array<engine::EffectId, kChannelCount> channels{};
};

} // namespace platform
