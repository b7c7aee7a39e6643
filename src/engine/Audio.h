#pragma once

#include "engine/Assets.h"
#include "engine/Platform.h"

namespace engine {

/// Effects and the one music track, by asset path. It remembers the two volumes for the length of the run.
class Audio {
public:
    Audio(Speaker& speaker, const Assets& assets) : speaker(speaker), assets(assets) {}

    EffectId playEffect(const std::string& path) { return start(path, false); }
    EffectId loopEffect(const std::string& path) { return start(path, true); }
    /// Does nothing for an effect that has finished, or for id 0.
    void stopEffect(EffectId id) { speaker.stopEffect(id); }

    void loopMusic(const std::string& path) { speaker.loopMusic(assets.file(path)); }
    void stopMusic() { speaker.stopMusic(); }

    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume) { speaker.setEffectsVolume(effectsVolume_ = volume); }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume) { speaker.setMusicVolume(musicVolume_ = volume); }

private:
    EffectId start(const std::string& path, bool loop) {
        speaker.playEffect(++lastId, assets.file(path), loop);
        return lastId;
    }

    Speaker& speaker;
    const Assets& assets;
    EffectId lastId = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace engine
