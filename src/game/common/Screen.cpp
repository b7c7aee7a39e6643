/*
 * Opens the engine layer, sets the banner and stores the screen size, in that order. addBackdrop
 * centres its picture by that size, so openScreen has to succeed first.
 */
#include "game/common/Screen.h"

#include "game/common/HostBridge.h"

namespace game {

bool Screen::openScreen(Banner banner) {
    if (!Layer::setUp()) return false;
    if (banner == Banner::Show) HostBridge::showAdmobBanner();
    if (banner == Banner::Hide) HostBridge::hideAdmobBanner();
    visibleSize = screenSize();
    return true;
}

void Screen::keyReleased(int keyCode) {
    if (keyCode == engine::kBackKey) HostBridge::showExitDialogue();
    debugLog("You pressed back button");
}

Sprite* Screen::addBackdrop(const std::string& path) {
    return addSprite(*this, path, visibleSize.centre());
}

} // namespace game
