package com.qv.fenlomarik;

import com.qv.pexo.DataSynchroniz;
import com.qv.pexo.Device;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.concurrent.locks.LockSupport;

/** The activity: it loads the game's library, runs it in a window and serves it until it ends. */
public final class fenlomarik implements Device {
    private static final long TICK_NANOS = 1_000_000_000;

    public static native void ondd();

    /** The arguments are the game's library and its data folder. */
    public static void main(String[] arguments) {
        try {
            System.load(arguments[0]);
        } catch (UnsatisfiedLinkError failure) {
            System.err.println("Barrel Brigade can't start: " + failure.getMessage());
            System.exit(1);
        }
        final Device device = new fenlomarik();
        DataSynchroniz.attach(device);
        startTicking();
        System.exit(Renderer.nativeInit(bytes(Path.of(arguments[1])), bytes(device.playerFolder())));
    }

    @Override
    public Path playerFolder() {
        final String dataHome = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        final String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        return (dataHome.isEmpty() ? Path.of(home, ".local", "share") : Path.of(dataHome)).resolve("barrel-brigade");
    }

    @Override
    public long now() {
        return System.currentTimeMillis();
    }

    @Override
    public void charge(String productCode) {
        new Payment(productCode).start();
    }

    @Override
    public void quit() {
        Renderer.nativeQuit();
    }

    /** Sleeps rather than use a java.util.Timer, which stalls when the wall clock is set back. */
    private static void startTicking() {
        final Thread ticker = new Thread("strength") {
            @Override
            public void run() {
                while (true) {
                    LockSupport.parkNanos(TICK_NANOS);
                    DataSynchroniz.tick();
                }
            }
        };
        ticker.setDaemon(true);
        ticker.start();
    }

    private static byte[] bytes(Path path) {
        return path.toString().getBytes(StandardCharsets.UTF_8);
    }
}
