package com.qv.pexo;

import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The guards' and cities' timers by index, and the file that carries them from one run to the next. Its lines are
 * "guard index end strength" for a hired guard and "city index end length", followed by a last line "end".
 */
final class Timers {
    private static final String LAST_LINE = "end";
    private static final long LONGEST_LEVY = 24 * 60 * 60 * 1000;

    final Map<Integer, Guard> guards = new TreeMap<>();
    private final Map<Integer, Countdown> levies = new TreeMap<>();
    private final Path file;

    Timers(Path playerFolder) {
        file = playerFolder.resolve("timers.txt");
    }

    Guard guard(int index) {
        if (!guards.containsKey(index))
            guards.put(index, new Guard());
        return guards.get(index);
    }

    Countdown levy(int index) {
        if (!levies.containsKey(index))
            levies.put(index, new Countdown());
        return levies.get(index);
    }

    /** Tells whether there was a file to go by. A damaged one is set aside. */
    boolean load(long now) {
        if (!Files.exists(file))
            return false;
        try {
            final List<String> lines = Files.readAllLines(file);
            require(!lines.isEmpty() && lines.remove(lines.size() - 1).equals(LAST_LINE));
            for (String line : lines) read(line.split(" "));
            for (Countdown levy : levies.values()) levy.followClock(now);
            return true;
        } catch (IOException | IllegalArgumentException damage) {
            guards.clear();
            levies.clear();
            setAside();
            return false;
        }
    }

    /** Replaces the file in one step, so that a kill leaves the old timers or the new. */
    void save() {
        final Path draft = sibling(".new");
        try (FileOutputStream out = new FileOutputStream(draft.toFile())) {
            out.write(text().getBytes(StandardCharsets.UTF_8));
            out.getFD().sync();
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException failure) {
            System.err.println(file + " can't be written: " + failure.getMessage());
        }
    }

    private void read(String[] words) {
        require(words.length == 4);
        final int index = Integer.parseInt(words[1]);
        final long end = Long.parseLong(words[2]);
        final int value = Integer.parseInt(words[3]);
        require(index >= 0 && end >= 0 && value >= 0);
        if (words[0].equals("guard")) {
            require(value <= Guard.FULL);
            final Guard guard = guard(index);
            guard.hired = true;
            guard.strength = value;
            guard.restartTimer(end - Guard.MILLIS_PER_POINT);
        } else {
            require(words[0].equals("city") && value <= LONGEST_LEVY);
            levy(index).start(end - value, value);
        }
    }

    private String text() {
        final StringBuilder text = new StringBuilder();
        for (int index : guards.keySet()) {
            final Guard guard = guard(index);
            if (guard.hired)
                text.append(line("guard", index, guard.nextPoint.end, guard.strength));
        }
        for (int index : levies.keySet()) text.append(line("city", index, levy(index).end, levy(index).length));
        return text + LAST_LINE + "\n";
    }

    private void setAside() {
        Path aside = sibling(".damaged");
        for (int copy = 2; Files.exists(aside); copy++) aside = sibling(".damaged" + copy);
        try {
            Files.move(file, aside);
            System.err.println(file + " is damaged and was set aside as " + aside.getFileName());
        } catch (IOException failure) {
            System.err.println(file + " is damaged and can't be set aside: " + failure.getMessage());
        }
    }

    private Path sibling(String suffix) {
        return file.resolveSibling(file.getFileName() + suffix);
    }

    private static String line(String kind, int index, long end, long value) {
        return kind + " " + index + " " + end + " " + value + "\n";
    }

    private static void require(boolean sound) {
        if (!sound)
            throw new IllegalArgumentException();
    }
}
