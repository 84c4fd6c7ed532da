// What the Java host calls to load the game and to run it.
#include <jni.h>

#include "shell/bridge/GameJniBridge.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    game::GameJniBridge::setJVM(vm);
    return JNI_VERSION_1_4;
}

}  // extern "C"
