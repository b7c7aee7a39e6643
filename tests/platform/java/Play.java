package org.tolvane;

import static org.tolvane.BaseActivity.*;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Loses a level of the direct mode in a view of 1920 x 1080, and checks which host methods were called on the way. */
public class Play {
    static final List<String> calls = new ArrayList<>();
    static boolean hostHasMethods;

    public static void main(String[] arguments) {
        hostHasMethods = arguments[0].equals("complete");
        System.load(arguments[1]);
        expectFailure("not been launched", () -> nativeFrame(1));
        expectFailure("mainmusic.mp3", () -> nativeLaunch(arguments[3], arguments[3], 1920, 1080));
        calls.clear();

        if (!nativeLaunch(arguments[2], arguments[3], 1920, 1080)) throw new AssertionError("no launch");
        expect("showAddBanner");

        // All within one native call, where a leaked local reference would live on.
        for (int i = 0; i < 3; ++i) queueTap(474, 36);
        run(0.1);
        expect(Collections.nCopies(3, "openURL https://tolvane.example/game").toArray(new String[0]));

        nativeKeyReleased(6);
        expect("showExitDialogue");
        for (int[] point : new int[][] {{436, 267}, {165, 289}, {168, 390}}) {
            queueTap(point[0], point[1]);
            run(0.5);
        }
        expect("showAddBanner", "showAddBanner", "hideAddBanner");

        nativePause();
        run(200);
        nativeResume();
        run(95);
        expect();
        run(10);
        expect("showAddBanner", "showAdmobInterstitial");
        System.out.println("played");
    }

    static void queueTap(float x, float y) {
        for (int phase : new int[] {0, 2}) nativeTouch(phase, 0, x * 2, (640 - y) * 1080 / 640);
    }

    static void run(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) nativeFrame(1.0 / 60);
    }

    static void expect(String... expected) {
        if (!calls.equals(hostHasMethods ? List.of(expected) : List.of())) throw new AssertionError(calls);
        calls.clear();
    }

    static void expectFailure(String words, Runnable work) {
        try {
            work.run();
        } catch (RuntimeException failure) {
            if (failure.getMessage().contains(words)) return;
            throw failure;
        }
        throw new AssertionError("no failure: " + words);
    }
}
