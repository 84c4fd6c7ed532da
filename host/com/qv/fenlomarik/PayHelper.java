package com.qv.fenlomarik;

/** The way in for a second payment service, which credits diamonds without a purchase dialog. */
public final class PayHelper {
    private PayHelper() {}

    public static native void initJNI(Object service);

    /** The code is "001" to "004"; only the status "success" credits anything. */
    public static native void onSuccesChanged(String code, String text, String status);
}
