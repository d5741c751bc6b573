package org.lastwall;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/**
 * The game library in a real Java virtual machine: from the start-up to the
 * main menu, the day's award taken, then the endless button pressed twice
 * (the alert that it is locked, closed in between), with the bridge class
 * given on the class path: the full one, one without doLog, or one whose
 * doLog throws; or with the full one, a host that never shuts the game down
 * and must still exit cleanly.
 *
 * <pre>JvmHostTest LIBRARY CONTENT bridge|missing-doLog|throwing-doLog|left-running</pre>
 */
public final class JvmHostTest {
    // 1.2 times the design size, so that touches are turned from pixels.
    private static final int WIDTH = 960;
    private static final int HEIGHT = 576;
    private static final List<String> JOURNEY = List.of(
            "until screen 1 10", "wait 3.6", "tap 400 240", "until screen 2 1",
            "wait 2", "tap 397 122", "wait 0.5", // the award board's button
            "screenshot menu",
            "tap 400 87", "wait 0.5", // endless: locked
            "screenshot alert",
            "tap 390 123", "wait 0.5", // the alert's button
            "tap 400 87", "wait 0.5");

    private final List<String> failures = new ArrayList<>();

    private void check(boolean holds, String what) {
        if (!holds) failures.add(what);
    }

    private long linesWith(String... parts) {
        return Received.logLines().stream().filter(l -> Stream.of(parts).allMatch(l::contains)).count();
    }

    private void checkScreenshots(Path shots) throws IOException {
        BufferedImage menu = ImageIO.read(shots.resolve("menu.png").toFile());
        BufferedImage alert = ImageIO.read(shots.resolve("alert.png").toFile());
        check(menu != null && alert != null, "the screenshots are PNG pictures");
        if (menu == null || alert == null) return;
        check(alert.getWidth() == WIDTH && alert.getHeight() == HEIGHT,
                "the screenshot is " + WIDTH + " x " + HEIGHT + ", not " + alert.getWidth() + " x " + alert.getHeight());
        // The alert's board covers the middle of the menu.
        int x = WIDTH / 2, y = HEIGHT * 210 / 480;
        check(colourDistance(menu.getRGB(x, y), alert.getRGB(x, y)) > 60,
                String.format("the alert shows: middle pixel %06x before, %06x with it", menu.getRGB(x, y) & 0xffffff,
                        alert.getRGB(x, y) & 0xffffff));
    }

    private void checkHalfScreenshot(Path shots) throws IOException {
        BufferedImage half = ImageIO.read(shots.resolve("half.png").toFile());
        check(half != null && half.getWidth() == WIDTH / 2 && half.getHeight() == HEIGHT / 2,
                "the screenshot after the new surface is " + WIDTH / 2 + " x " + HEIGHT / 2);
    }

    private static int colourDistance(int a, int b) {
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8) d += Math.abs(((a >> shift) & 0xff) - ((b >> shift) & 0xff));
        return d;
    }

    private void checkWhatArrived(String variant, int screen) {
        check(screen == 2, "the game is on the main menu (screen 2), not screen " + screen);
        check(linesWith("===== GameScene::init ok") == 1, "the start-up's log lines arrive in Java");
        check(linesWith("===== GameScene::onLoadMainLayerRes3 ok") == 1, "the loading's last step is logged");
        check(Received.toasts().isEmpty(), "no toast: nothing was bought");
        List<int[]> reports = Received.usageReports();
        switch (variant) {
            case "bridge" -> {
                check(reports.size() == 2, "two usage reports, not " + reports.size());
                for (int[] r : reports) check(r[0] == 104 && r[1] == 0 && r[2] == 0, "each is the endless press (104, 0, 0)");
            }
            case "missing-doLog" -> {
                check(reports.isEmpty(), "no usage report without doLog");
                check(linesWith("org/lastwall/NativeBridge.doLog(III)V", "no such static method") == 1,
                        "the missing doLog is logged once for the two presses");
            }
            case "throwing-doLog" -> {
                check(reports.isEmpty(), "no usage report kept");
                check(linesWith("doLog(III)V", "java.lang.IllegalStateException: no usage reports today (report 104)",
                        "cleared") == 2, "each exception is logged and cleared");
            }
            default -> failures.add("unknown variant " + variant);
        }
    }

    private static void removeAll(Path folder) throws IOException {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: JvmHostTest LIBRARY CONTENT bridge|missing-doLog|throwing-doLog|left-running");
            System.exit(2);
        }
        JvmHostTest test = new JvmHostTest();
        // A host that never says shutdown: the surface made again at another
        // size, one more screenshot, and the virtual machine simply exits.
        boolean leftRunning = args[2].equals("left-running");
        String bridge = leftRunning ? "bridge" : args[2];
        Path folder = Files.createTempDirectory("lastwall-jvm-");
        Path shots = Files.createDirectories(folder.resolve("shots"));
        int[] screen = {-1};
        try {
            JvmHost.onRenderThread(() -> {
                JvmHost host = new JvmHost(Path.of(args[0]), Path.of(args[1]), folder.resolve("data"), WIDTH, HEIGHT, shots);
                host.play(JOURNEY);
                screen[0] = host.screen();
                if (!leftRunning) {
                    host.shutdown();
                    return;
                }
                LastWallNative.nativeInit(WIDTH / 2, HEIGHT / 2);
                test.check(LastWallNative.nativeScreenshot(shots.resolve("half.png").toString()),
                        "a screenshot at the new size is written");
            });
            test.checkWhatArrived(bridge, screen[0]);
            test.checkScreenshots(shots);
            if (leftRunning) test.checkHalfScreenshot(shots);
        } finally {
            removeAll(folder);
        }
        for (String failure : test.failures) System.out.println("FAILED: " + failure);
        System.out.println(test.failures.isEmpty() ? "jvm host (" + args[2] + "): passed" : "jvm host: failed");
        System.exit(test.failures.isEmpty() ? 0 : 1);
    }
}
