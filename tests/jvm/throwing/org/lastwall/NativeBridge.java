package org.lastwall;

/** A host bridge whose doLog throws: the exception must not reach the game's frame. */
public final class NativeBridge {
    private NativeBridge() {}

    public static void doLog(int report, int second, int third) {
        throw new IllegalStateException("no usage reports today (report " + report + ")");
    }

    public static void toast(String text, boolean flag) {
        Received.toast(text, flag);
    }

    public static void log(String line) {
        Received.log(line);
    }
}
