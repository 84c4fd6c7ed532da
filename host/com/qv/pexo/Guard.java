package com.qv.pexo;

/** The strength of one guard slot. */
final class Guard {
    static final int FULL = 10;
    static final long MILLIS_PER_POINT = 3 * 60 * 1000;

    /** An empty slot regains nothing. */
    boolean hired;
    int strength;
    final Countdown nextPoint = new Countdown();

    /** The guard screen's note of whether it last drew the portrait in colour. */
    int portraitFlag;

    /** What the game's save says, as far as the host knows. */
    int savedStrength;

    boolean isTired() {
        return hired && strength < FULL;
    }

    void restartTimer(long now) {
        nextPoint.start(now, MILLIS_PER_POINT);
    }

    /** Adds the points that have fallen due. */
    void catchUp(long now) {
        while (isTired() && nextPoint.left(now) <= 0) {
            strength++;
            nextPoint.end += MILLIS_PER_POINT;
        }
    }

    /**
     * Squares the remembered timer with the save. The save may lie anywhere between the remembered strength and what
     * has been regained since; if it lies elsewhere the timer belongs to another save, and the save is right.
     */
    void reconcile(int saved, long now) {
        final int remembered = strength;
        catchUp(now);
        if (saved < remembered || saved > strength) {
            hired = true;
            strength = saved;
            restartTimer(now);
        }
        savedStrength = saved;
        portraitFlag = strength > 0 ? 1 : 0;
    }
}
