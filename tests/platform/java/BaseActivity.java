package org.tolvane;

/** The class that the library registers its methods with. */
public class BaseActivity extends Browser {
    static native boolean nativeLaunch(String assetFolder, String dataFolder, int viewWidth, int viewHeight);
    static native void nativeFrame(double elapsedSeconds);
    static native void nativeTouch(int phase, int finger, float x, float y);
    static native void nativeKeyReleased(int keyCode);
    static native void nativePause();
    static native void nativeResume();
}
