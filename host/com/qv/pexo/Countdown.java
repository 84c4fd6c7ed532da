package com.qv.pexo;

/** A wait on the wall clock, so it runs on while the game is closed. Times are in milliseconds. */
final class Countdown {
    long end;
    long length;

    void start(long now, long length) {
        this.length = length;
        end = now + length;
    }

    /** A clock that was set back restarts the wait rather than lengthen it. */
    void followClock(long now) {
        end = Math.min(end, now + length);
    }

    /** Negative once it is over. */
    long left(long now) {
        followClock(now);
        return end - now;
    }

    /** Rounded up, so that 0 means over. */
    int secondsLeft(long now) {
        return (int) ((Math.max(0, left(now)) + 999) / 1000);
    }
}
