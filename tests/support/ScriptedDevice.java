import com.qv.fenlomarik.PayHelper;
import com.qv.pexo.DataSynchroniz;
import com.qv.pexo.Device;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** The Java half of JavaHost: a device whose clock and billing service do as the test says. */
final class ScriptedDevice implements Device {
    private static final int NO_ANSWER = -1;

    private static ScriptedDevice device;

    private final Path folder;
    private final List<String> charges = new ArrayList<>();
    private int standingAnswer = DataSynchroniz.PAID;
    private long clock;
    private int quits;

    private ScriptedDevice(Path folder) {
        this.folder = folder;
    }

    static void load(String library) {
        System.load(library);
    }

    static void start(String folder) {
        device = new ScriptedDevice(Path.of(folder));
        DataSynchroniz.attach(device);
    }

    static void stop() {
        DataSynchroniz.attach(device);
    }

    static void setClock(long now) {
        device.clock = now;
        DataSynchroniz.tick();
    }

    static void setStandingAnswer(int result) {
        device.standingAnswer = result;
    }

    static int chargeCount() {
        return device.charges.size();
    }

    static String chargeAt(int index) {
        return device.charges.get(index);
    }

    static int quitCount() {
        return device.quits;
    }

    static void answer(String productCode, int result) {
        onAnotherThread(() -> DataSynchroniz.buyOrSuccess(productCode, result));
    }

    static void answerBySecondPath(String code, String status) {
        onAnotherThread(() -> {
            PayHelper.initJNI(device);
            PayHelper.onSuccesChanged(code, "", status);
        });
    }

    static void reportStrength(int guardId, int strength) {
        onAnotherThread(() -> DataSynchroniz.synchronizStrength(guardId, strength));
    }

    @Override
    public Path playerFolder() {
        return folder;
    }

    @Override
    public long now() {
        return clock;
    }

    @Override
    public void charge(String productCode) {
        charges.add(productCode);
        if (standingAnswer != NO_ANSWER)
            answer(productCode, standingAnswer);
    }

    @Override
    public void quit() {
        quits++;
    }

    /** Waits for the thread, so that the frame in which its work reaches the game is always the same. */
    private static void onAnotherThread(Runnable work) {
        final Thread thread = new Thread(work);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interruption) {
            throw new IllegalStateException(interruption);
        }
    }
}
