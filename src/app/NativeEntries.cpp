// What the Java host tells the game. It calls from its own threads, so each entry hands its work to the main one,
// where it waits for the save to be loaded.
#include <jni.h>

#include "app/HostNews.h"
#include "rules/Purchases.h"
#include "shell/GlobalSchedule.h"
#include "shell/bridge/GameJniBridge.h"
#include "shell/bridge/PayCodes.h"
#include "ui/BaseLayer.h"

using game::GameJniBridge;

namespace {

/// On the screen that is on stage, if any; the next one reads them as it appears.
void showSignsOnStage() {
    if (auto* layer = game::BaseLayer::current()) layer->showSigns();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_qv_pexo_DataSynchroniz_synchronizStrength(JNIEnv*, jclass, jint guardId,
                                                                          jint strength) {
    game::hostNews::deliver([=] { game::GlobalSchedule::updateStrength(guardId, strength); });
}

JNIEXPORT void JNICALL Java_com_qv_pexo_DataSynchroniz_buyOrSuccess(JNIEnv*, jclass, jstring code, jint result) {
    const int purchase = game::purchaseNumber(GameJniBridge::jstring2string(code));
    game::hostNews::deliver([=] {
        rules::receivePurchaseAnswer(purchase, result);
        showSignsOnStage();
    });
}

JNIEXPORT void JNICALL Java_com_qv_fenlomarik_PayHelper_onSuccesChanged(JNIEnv*, jclass, jstring code, jstring,
                                                                        jstring status) {
    game::hostNews::deliver(
        [code = GameJniBridge::jstring2string(code), status = GameJniBridge::jstring2string(status)] {
            rules::receivePayHelperAnswer(code, status);
            showSignsOnStage();
        });
}

// The host declares these three, so they must link, but the game has nothing to do for them.
JNIEXPORT void JNICALL Java_com_qv_pexo_DataSynchroniz_giftsDate(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_com_qv_fenlomarik_PayHelper_initJNI(JNIEnv*, jclass, jobject) {}
JNIEXPORT void JNICALL Java_com_qv_fenlomarik_fenlomarik_ondd(JNIEnv*, jclass) {}

}  // extern "C"
