package org.tolvane;

/** Gives the base activity its openURL. */
public class Browser {
    public static void openURL(String address) { Play.calls.add("openURL " + address); }
}
