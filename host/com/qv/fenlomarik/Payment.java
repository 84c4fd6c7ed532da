package com.qv.fenlomarik;

import com.qv.pexo.DataSynchroniz;

/** A payment that takes no money. It goes through unless the system property "billing" is "refuse". */
final class Payment extends Thread {
    private final String productCode;

    Payment(String productCode) {
        super("payment");
        this.productCode = productCode;
    }

    @Override
    public void run() {
        final boolean refused = "refuse".equals(System.getProperty("billing"));
        DataSynchroniz.buyOrSuccess(productCode, refused ? DataSynchroniz.FAILED : DataSynchroniz.PAID);
    }
}
