#pragma once

/// What the game asks of the program that hosts it. A host may lack any of these; the call is then skipped.
namespace game::HostBridge {

void showAdmobBanner();
void hideAdmobBanner();
void showAdmobInterstitial();
void showExitDialogue();
void openURL(const char* address);

} // namespace game::HostBridge
