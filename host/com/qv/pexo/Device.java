package com.qv.pexo;

import java.nio.file.Path;

/** What the host needs of the machine that it runs on. */
public interface Device {
    Path playerFolder();

    /** The wall clock, in milliseconds since 1970. */
    long now();

    /** Starts a payment, whose result goes to {@link DataSynchroniz#buyOrSuccess} from another thread. */
    void charge(String productCode);

    void quit();
}
