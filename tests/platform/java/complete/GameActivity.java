package org.tolvane;

/** A host activity with all four methods. One of them throws, which must not disturb the game. */
public class GameActivity {
    public static void showAddBanner() {
        Play.calls.add("showAddBanner");
        throw new IllegalStateException("no network");
    }

    public static void hideAddBanner() { Play.calls.add("hideAddBanner"); }

    public static void showAdmobInterstitial() { Play.calls.add("showAdmobInterstitial"); }

    public static void showExitDialogue() { Play.calls.add("showExitDialogue"); }
}
