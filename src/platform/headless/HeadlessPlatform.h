#pragma once

#include <map>
#include <vector>

#include "engine/Platform.h"

namespace platform {

/// A machine without a screen or a sound device. It writes down what it is asked, a line for each request:
/// "view Tolvane", "play sounds/note.wav", "loop …", "stop …", "music …", "stop music", "effects volume 0",
/// "music volume 1", "host openURL https://…".
class HeadlessPlatform : public engine::Platform, private engine::Speaker, private engine::Host {
public:
    explicit HeadlessPlatform(std::filesystem::path assetFolder) : assetFolder(std::move(assetFolder)) {}

    bool hasView() const override { return viewFormat.has_value(); }
    void createView(const std::string& name, const engine::SurfaceFormat& format) override;
    engine::Size viewSize() const override { return size; }
    engine::Speaker& speaker() override { return *this; }
    engine::Host& host() override { return *this; }
    std::time_t wallClock() const override { return fixedClock ? *fixedClock : Platform::wallClock(); }
    std::uint32_t randomSeed() const override { return fixedSeed ? *fixedSeed : Platform::randomSeed(); }

    std::vector<std::string> journal;
    engine::Size size{960, 640};
    std::optional<engine::SurfaceFormat> viewFormat;
    std::optional<std::time_t> fixedClock;
    std::optional<std::uint32_t> fixedSeed;

private:
    void playEffect(engine::EffectId id, const std::filesystem::path& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void loopMusic(const std::filesystem::path& file) override;
    void stopMusic() override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;
    void call(const std::string& classPath, const std::string& method,
              const std::optional<std::string>& argument) override;

    std::string pathOfSound(const std::filesystem::path& file) const;

    std::filesystem::path assetFolder;
    std::map<engine::EffectId, std::string> recentEffects;
};

} // namespace platform
