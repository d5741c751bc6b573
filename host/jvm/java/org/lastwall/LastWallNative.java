package org.lastwall;

/**
 * The game library's native entry points, as a phone host calls them from its
 * render thread. Points are surface pixels with the origin at the top left.
 */
public final class LastWallNative {
    private LastWallNative() {}

    /** Where the game's content and its settings store are; before the first surface. */
    static native void nativeSetPaths(String contentDir, String dataDir);

    /**
     * The surface was created: the first time the game starts, later its
     * graphics context was lost. Throws IllegalStateException when the game
     * cannot start (no content, no settings store).
     */
    static native void nativeInit(int width, int height);

    /** Runs one frame of 1/60 s. */
    static native void nativeRender();

    static native void nativeTouchesBegin(int id, float x, float y);

    static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    static native void nativeTouchesEnd(int id, float x, float y);

    static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    static native void nativeOnPause();

    static native void nativeOnResume();

    static native void nativeBackKey();

    /** The game's current screen id; -1 before it runs. */
    static native int nativeScreen();

    /** Writes the current picture as a PNG of the surface's size. */
    static native boolean nativeScreenshot(String path);

    /** Stops the game; a later surface starts it afresh. */
    static native void nativeShutdown();
}
