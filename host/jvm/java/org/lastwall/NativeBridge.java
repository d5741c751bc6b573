package org.lastwall;

/**
 * The static methods the game library calls on its host: usage reports,
 * toasts, and the engine's log lines. This host keeps what arrives.
 */
public final class NativeBridge {
    private NativeBridge() {}

    public static void doLog(int report, int second, int third) {
        Received.usageReport(report, second, third);
    }

    public static void toast(String text, boolean flag) {
        Received.toast(text, flag);
    }

    public static void log(String line) {
        Received.log(line);
    }
}
