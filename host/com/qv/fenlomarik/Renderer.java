package com.qv.fenlomarik;

/** The game's window and frame loop, which live in the library. */
final class Renderer {
    private Renderer() {}

    /** Opens the window and plays until the game ends; the answer is the exit status. Paths are in UTF-8. */
    static native int nativeInit(byte[] dataFolder, byte[] playerFolder);

    /** Ends the frame loop after the present frame. */
    static native void nativeQuit();
}
