/*
 * Forwards each request to the host program as a method call by name.
 */
#include "game/common/HostBridge.h"

#include "engine/Engine.h"
#include "game/common/BuildSettings.h"

namespace game::HostBridge {
namespace {

engine::Host& host() {
    return engine::Engine::current().platform.host();
}

// The name is looked up on the host's side, so the strings below must keep the host's spelling,
// even where it differs from the function's name.
void callActivity(const char* method) {
    host().call(BuildSettings::kHostActivity, method, std::nullopt);
}

} // namespace

void showAdmobBanner() {
    callActivity("showAddBanner");
}

void hideAdmobBanner() {
    callActivity("hideAddBanner");
}

void showAdmobInterstitial() {
    callActivity("showAdmobInterstitial");
}

void showExitDialogue() {
    callActivity("showExitDialogue");
}

void openURL(const char* address) {
    host().call(BuildSettings::kBaseActivity, "openURL", address);
}

} // namespace game::HostBridge
