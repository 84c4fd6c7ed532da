// What the Java host calls to load the game and to run it.
#include <jni.h>

#include "app/Application.h"
#include "desktop/Desktop.h"
#include "shell/bridge/GameJniBridge.h"

namespace {

/// Paths come as bytes because JNI's own flavour of UTF-8 garbles some characters.
std::filesystem::path toPath(JNIEnv* env, jbyteArray bytes) {
    const jsize length = env->GetArrayLength(bytes);
    std::string path(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(path.data()));
    return path;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    game::GameJniBridge::setJVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL Java_com_qv_fenlomarik_Renderer_nativeInit(JNIEnv* env, jclass, jbyteArray dataFolder,
                                                                  jbyteArray playerFolder) {
    game::Application application;
    return desktop::run(application, toPath(env, dataFolder), toPath(env, playerFolder));
}

JNIEXPORT void JNICALL Java_com_qv_fenlomarik_Renderer_nativeQuit(JNIEnv*, jclass) {
    desktop::quit();
}

}  // extern "C"
