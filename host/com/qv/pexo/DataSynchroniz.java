package com.qv.pexo;

import java.util.Map;

/**
 * What the game asks of its host: levy cooldowns, guard strength, payments, the free gift and quitting. Guards and
 * cities are named by index, which is their id less one.
 */
public final class DataSynchroniz {
    public static final int FAILED = 0;
    public static final int PAID = 1;

    private static final int FREE_GIFT_ON_OFFER = 4506;

    private static Device device;
    private static Timers timers;
    private static int levySeconds;
    private static boolean freeGiftWaiting;

    private DataSynchroniz() {}

    public static native void synchronizStrength(int guardId, int strength);

    public static native void buyOrSuccess(String productCode, int result);

    public static native void giftsDate();

    /** Starts afresh. The player's files are left alone until the game, which holds their lock, sends its data. */
    public static synchronized void attach(Device newDevice) {
        device = newDevice;
        timers = new Timers(device.playerFolder());
        levySeconds = 0;
        freeGiftWaiting = false;
    }

    /** Brings every guard up to the present and reports those whose strength the save doesn't know yet. */
    public static synchronized void tick() {
        final long now = device.now();
        for (Map.Entry<Integer, Guard> slot : timers.guards.entrySet()) {
            final Guard guard = slot.getValue();
            guard.catchUp(now);
            if (guard.strength == guard.savedStrength)
                continue;
            guard.savedStrength = guard.strength;
            synchronizStrength(slot.getKey() + 1, guard.strength);
        }
    }

    public static synchronized void initJavaData(int levyTime, String strengths, int highestLevel, int freeGift) {
        levySeconds = levyTime;
        setIsGifs(freeGift);
        timers = new Timers(device.playerFolder());
        // Only the timers tell an exhausted guard from an empty slot. If they are lost, every slot may hold a guard.
        final boolean timersLost = !timers.load(device.now()) && highestLevel > 0;
        final String[] saved = strengths.split(",");
        for (int index = 0; index < saved.length; index++) {
            final Guard guard = timers.guard(index);
            if (timersLost) {
                guard.hired = true;
                guard.restartTimer(device.now());
            }
            guard.reconcile(Integer.parseInt(saved[index]), device.now());
        }
        commit();
    }

    /** No timer depends on the player's progress. */
    public static void updateUlalArray7(int highestLevel) {}

    public static synchronized int getCityTime(int city) {
        return timers.levy(city).secondsLeft(device.now());
    }

    public static synchronized void setCityTime(int city) {
        setCitySoonTime(city, levySeconds);
    }

    public static synchronized void setCitySoonTime(int city, int seconds) {
        timers.levy(city).start(device.now(), seconds * 1000L);
        commit();
    }

    public static synchronized void updateZhengshouTime(int seconds) {
        levySeconds = seconds;
    }

    public static synchronized int getGuardStrength(int index) {
        return current(index).strength;
    }

    public static synchronized int getGuardStrengthTime(int index) {
        final Guard guard = current(index);
        return guard.isTired() ? guard.nextPoint.secondsLeft(device.now()) : 0;
    }

    public static synchronized int getGuardStrength2(int index) {
        return timers.guard(index).portraitFlag;
    }

    public static synchronized void setGuardStrength2(int index, int flag) {
        timers.guard(index).portraitFlag = flag;
    }

    public static synchronized void setGuardStrength(int index) {
        final Guard guard = timers.guard(index);
        guard.hired = true;
        guard.strength = Guard.FULL;
        guard.portraitFlag = 1;
        commit();
    }

    public static synchronized void setGuardTimeClear(int index) {
        current(index).restartTimer(device.now());
    }

    public static synchronized void clearStrength(int index) {
        final Guard guard = timers.guard(index);
        guard.hired = false;
        guard.strength = 0;
        guard.portraitFlag = 0;
        commit();
    }

    public static synchronized void setMaxGuardStrength(int index) {
        final Guard guard = current(index);
        if (!guard.isTired())
            guard.restartTimer(device.now());
    }

    public static synchronized void minusStrength(int index) {
        final Guard guard = timers.guard(index);
        guard.strength = Math.max(0, guard.strength - 1);
        commit();
    }

    public static void buyMoneyInterface(int purchaseNumber, String productCode) {
        device.charge(productCode);
    }

    public static synchronized int getGifst(int question) {
        return freeGiftWaiting ? FREE_GIFT_ON_OFFER : 0;
    }

    public static synchronized void setIsGifs(int waiting) {
        freeGiftWaiting = waiting != 0;
    }

    public static void exitGame() {
        device.quit();
    }

    private static Guard current(int index) {
        tick();
        return timers.guard(index);
    }

    /** Changes that the game made itself are reported too: an older report may still be on its way to the save. */
    private static void commit() {
        timers.save();
        tick();
    }
}
