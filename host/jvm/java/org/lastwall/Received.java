package org.lastwall;

import java.util.ArrayList;
import java.util.List;

/** What the game library sent to the host, in arrival order. */
public final class Received {
    private static final List<int[]> usageReports = new ArrayList<>();
    private static final List<String> toasts = new ArrayList<>();
    private static final List<String> logLines = new ArrayList<>();

    private Received() {}

    static synchronized void usageReport(int report, int second, int third) {
        usageReports.add(new int[] {report, second, third});
    }

    static synchronized void toast(String text, boolean flag) {
        toasts.add(text);
    }

    static synchronized void log(String line) {
        logLines.add(line);
        System.out.println("lastwall: " + line);
    }

    public static synchronized List<int[]> usageReports() {
        return new ArrayList<>(usageReports);
    }

    public static synchronized List<String> toasts() {
        return new ArrayList<>(toasts);
    }

    public static synchronized List<String> logLines() {
        return new ArrayList<>(logLines);
    }
}
