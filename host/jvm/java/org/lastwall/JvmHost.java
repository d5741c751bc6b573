package org.lastwall;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * A small Java host for the game library: it loads liblastwall.so, creates a
 * surface, runs frames on a virtual clock of 60 a second and plays a script
 * of touches and keys, in the headless host's script commands (wait, tap,
 * down, move, up, cancel, back, background, foreground, screenshot, until
 * screen). Script points are design points (800 x 480, origin bottom left);
 * the host turns them into surface pixels as a phone's touch events have
 * them. What the library sends back arrives in {@link Received}.
 *
 * <pre>java -cp lastwall-jvm.jar org.lastwall.JvmHost LIBRARY CONTENT DATA_DIR SCRIPT [SHOT_DIR]</pre>
 */
public final class JvmHost {
    public static final int FRAMES_PER_SECOND = 60;
    private static final float DESIGN_WIDTH = 800f;
    private static final float DESIGN_HEIGHT = 480f;

    private final int width;
    private final int height;
    private final Path shotDir;
    private long frames;

    /** Loads the library and starts the game on a surface of width x height pixels. */
    public JvmHost(Path library, Path content, Path dataDir, int width, int height, Path shotDir) {
        this.width = width;
        this.height = height;
        this.shotDir = shotDir;
        System.load(library.toAbsolutePath().toString());
        LastWallNative.nativeSetPaths(content.toString(), dataDir.toString());
        LastWallNative.nativeInit(width, height);
    }

    public long frames() {
        return frames;
    }

    public int screen() {
        return LastWallNative.nativeScreen();
    }

    public void runFrames(long count) {
        for (long i = 0; i < count; ++i) {
            LastWallNative.nativeRender();
            ++frames;
        }
    }

    public void runSeconds(double seconds) {
        runFrames(Math.round(seconds * FRAMES_PER_SECOND));
    }

    /** Runs until the screen is shown, at most maxSeconds; answers whether it came. */
    public boolean runUntilScreen(int wanted, double maxSeconds) {
        for (long i = Math.round(maxSeconds * FRAMES_PER_SECOND); i > 0; --i) {
            runFrames(1);
            if (screen() == wanted) return true;
        }
        return false;
    }

    public void shutdown() {
        LastWallNative.nativeShutdown();
    }

    /** Plays the script's lines; throws IllegalArgumentException naming a line it cannot read. */
    public void play(List<String> lines) {
        for (int n = 0; n < lines.size(); ++n) {
            String line = lines.get(n).replaceFirst("#.*", "").trim();
            if (line.isEmpty()) continue;
            try {
                execute(line.split("\\s+"));
            } catch (RuntimeException e) {
                throw new IllegalArgumentException("script line " + (n + 1) + ": " + e.getMessage() + ": " + line, e);
            }
        }
    }

    private void execute(String[] word) {
        switch (word[0]) {
            case "wait" -> runSeconds(Double.parseDouble(word[1]));
            case "tap" -> {
                touch("down", 0, word[1], word[2]);
                touch("up", 0, word[1], word[2]);
            }
            case "down", "move", "up" -> touch(word[0], Integer.parseInt(word[1]), word[2], word[3]);
            case "cancel" -> {
                LastWallNative.nativeTouchesCancel(new int[] {Integer.parseInt(word[1])}, new float[] {0}, new float[] {0});
                runFrames(1);
            }
            case "back" -> afterEvent(LastWallNative::nativeBackKey);
            case "background" -> afterEvent(LastWallNative::nativeOnPause);
            case "foreground" -> afterEvent(LastWallNative::nativeOnResume);
            case "screenshot" -> {
                Path file = shotDir.resolve(word[1] + ".png");
                if (!LastWallNative.nativeScreenshot(file.toString())) {
                    throw new IllegalStateException("cannot write " + file);
                }
            }
            case "until" -> {
                if (!word[1].equals("screen")) throw new IllegalArgumentException("until what?");
                int wanted = Integer.parseInt(word[2]);
                double most = word.length > 3 ? Double.parseDouble(word[3]) : 60;
                if (!runUntilScreen(wanted, most)) {
                    throw new IllegalStateException("screen " + wanted + " not reached within " + most + " s (the screen is " + screen() + ")");
                }
            }
            default -> throw new IllegalArgumentException("unknown command");
        }
    }

    // Like the headless host, each input event is followed by one frame, so
    // the game has seen it when the next line starts.
    private void afterEvent(Runnable event) {
        event.run();
        runFrames(1);
    }

    private void touch(String kind, int id, String x, String y) {
        float px = Float.parseFloat(x) * width / DESIGN_WIDTH;
        float py = (DESIGN_HEIGHT - Float.parseFloat(y)) * height / DESIGN_HEIGHT;
        switch (kind) {
            case "down" -> LastWallNative.nativeTouchesBegin(id, px, py);
            case "move" -> LastWallNative.nativeTouchesMove(new int[] {id}, new float[] {px}, new float[] {py});
            default -> LastWallNative.nativeTouchesEnd(id, px, py);
        }
        runFrames(1);
    }

    /**
     * Runs the task on a thread of its own, as a phone's render thread, with
     * room on its stack for the game, and waits for it.
     */
    public static void onRenderThread(Runnable task) throws InterruptedException {
        Throwable[] failure = new Throwable[1];
        Thread render = new Thread(null, () -> {
            try {
                task.run();
            } catch (Throwable t) {
                failure[0] = t;
            }
        }, "render", 64L << 20);
        render.start();
        render.join();
        if (failure[0] instanceof RuntimeException e) throw e;
        if (failure[0] instanceof Error e) throw e;
    }

    public static void main(String[] args) throws IOException, InterruptedException {
        if (args.length < 4) {
            System.err.println("usage: JvmHost LIBRARY CONTENT DATA_DIR SCRIPT [SHOT_DIR]");
            System.exit(2);
        }
        List<String> script = Files.readAllLines(Path.of(args[3]), StandardCharsets.UTF_8);
        Path shots = Path.of(args.length > 4 ? args[4] : ".");
        onRenderThread(() -> {
            JvmHost host = new JvmHost(Path.of(args[0]), Path.of(args[1]), Path.of(args[2]), 800, 480, shots);
            host.play(script);
            System.out.println("frames " + host.frames() + ", screen " + host.screen());
            host.shutdown();
            for (int[] r : Received.usageReports()) System.out.println("usage report " + r[0] + " " + r[1] + " " + r[2]);
            for (String t : Received.toasts()) System.out.println("toast " + t);
        });
    }
}
