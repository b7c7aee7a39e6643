package org.tolvane;

import java.lang.ref.WeakReference;

/** Gives the base activity its openURL, which also notices if the library still holds the address before. */
public class Browser {
    static WeakReference<String> previous = new WeakReference<>(null);

    public static void openURL(String address) {
        System.gc();
        Play.calls.add(previous.get() == null ? "openURL " + address : "a local reference has leaked");
        previous = new WeakReference<>(address);
    }
}
