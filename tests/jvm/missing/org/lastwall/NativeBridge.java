package org.lastwall;

/** A host bridge without doLog: the game's usage reports must find nothing and go on. */
public final class NativeBridge {
    private NativeBridge() {}

    public static void toast(String text, boolean flag) {
        Received.toast(text, flag);
    }

    public static void log(String line) {
        Received.log(line);
    }
}
