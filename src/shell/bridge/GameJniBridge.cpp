/*
 * Reaches the static methods of one Java class from native code. `setJVM` has to run first: it
 * keeps the VM and looks up the class, and until both are there `getStaticMethodInfo` answers with
 * nothing. Each lookup fetches the environment of the calling thread anew, because a `JNIEnv`
 * belongs to a single thread.
 */
#include "shell/bridge/GameJniBridge.h"

namespace game {

void GameJniBridge::setJVM(JavaVM* vm) {
    m_jvm = vm;
    JNIEnv* env = getJNIEnv();
    if (!env) return;
    const jclass found = env->FindClass("com/qv/pexo/DataSynchroniz");
    if (clearException(env)) return;
    // `FindClass` gives a local reference, which dies when the native call returns. The global one
    // outlives it and may be used from other threads.
    jDataSynchroniz = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

JNIEnv* GameJniBridge::getJNIEnv() {
    if (!m_jvm) return nullptr;
    void* env = nullptr;
    if (m_jvm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK && m_jvm->AttachCurrentThread(&env, nullptr) < 0) return nullptr;
    return static_cast<JNIEnv*>(env);
}

std::optional<GameJniMethodInfo> GameJniBridge::getStaticMethodInfo(const char* name, const char* signature) {
    JNIEnv* env = getJNIEnv();
    if (!env || !jDataSynchroniz) return std::nullopt;
    const jmethodID method = env->GetStaticMethodID(jDataSynchroniz, name, signature);
    if (clearException(env)) return std::nullopt;
    return GameJniMethodInfo{env, jDataSynchroniz, method};
}

std::string GameJniBridge::jstring2string(jstring text) {
    JNIEnv* env = getJNIEnv();
    if (!text || !env) return {};
    std::string copy(env->GetStringUTFLength(text), '\0');
    // The range is counted in UTF-16 units but the buffer in encoded bytes, so the two lengths
    // differ: "é" is one unit and two bytes.
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), copy.data());
    return copy;
}

bool GameJniBridge::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

}  // namespace game
