/*
 * Plays and draws nothing, but writes the requests it gets to a journal as lines of text. Sounds
 * appear there by their path relative to the asset folder, and a file that does not exist throws
 * an error. The names of recent effects are kept by id, so that a later stop can say what it
 * stopped.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/Assets.h"
#include "engine/Log.h"

namespace platform {
namespace {

/// Nothing ever finishes playing here, so the oldest effects are taken to have finished.
constexpr size_t kEffectsRemembered = 1000;

} // namespace

void HeadlessPlatform::createView(const std::string& name, const engine::SurfaceFormat& format) {
    viewFormat = format;
    journal.push_back("view " + name);
}

std::string HeadlessPlatform::pathOfSound(const std::filesystem::path& file) const {
    if (!std::filesystem::is_regular_file(file)) throw engine::AssetError(file);
    return file.lexically_relative(assetFolder);
}

void HeadlessPlatform::playEffect(engine::EffectId id, const std::filesystem::path& file, bool loop) {
    // The right side is evaluated first, so a missing file throws before an entry or a journal
    // line is made.
    recentEffects[id] = pathOfSound(file);
    journal.push_back((loop ? "loop " : "play ") + recentEffects[id]);
    // Entry 1001 pushes out the first one, so no more than 1000 remain.
    if (recentEffects.size() > kEffectsRemembered) recentEffects.erase(recentEffects.begin());
}

void HeadlessPlatform::stopEffect(engine::EffectId id) {
    // Taking the entry out means that a second stop, or one for a forgotten id, writes nothing.
    if (const auto effect = recentEffects.extract(id)) journal.push_back("stop " + effect.mapped());
}

void HeadlessPlatform::loopMusic(const std::filesystem::path& file) {
    journal.push_back("music " + pathOfSound(file));
}

void HeadlessPlatform::stopMusic() {
    journal.emplace_back("stop music");
}

void HeadlessPlatform::setEffectsVolume(float volume) {
    journal.push_back(engine::formatted("effects volume %g", volume));
}

void HeadlessPlatform::setMusicVolume(float volume) {
    journal.push_back(engine::formatted("music volume %g", volume));
}

void HeadlessPlatform::call(const std::string&, const std::string& method, const std::optional<std::string>& argument) {
    journal.push_back("host " + method + (argument ? " " + *argument : ""));
}

} // namespace platform
