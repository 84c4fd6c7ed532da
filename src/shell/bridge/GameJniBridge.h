#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace game {

/// A Java method ready to be called. It is valid only on the thread that looked it up.
struct GameJniMethodInfo {
    JNIEnv* env;
    jclass classID;
    jmethodID methodID;
};

/// The game's hold on the Java VM. Without a VM every lookup simply fails.
class GameJniBridge {
public:
    GameJniBridge() = delete;

    /// Called by the library's load hook, the one moment at which the host's classes are sure to be found.
    static void setJVM(JavaVM* vm);

    /// The calling thread's environment, attaching the thread if need be; null when there is none to be had.
    [[nodiscard]] static JNIEnv* getJNIEnv();

    /// Looks up a static method of the host's `DataSynchroniz`.
    [[nodiscard]] static std::optional<GameJniMethodInfo> getStaticMethodInfo(const char* name, const char* signature);

    /// Empty for a null string.
    [[nodiscard]] static std::string jstring2string(jstring text);

    /// Prints and clears a pending Java exception, and tells whether there was one.
    static bool clearException(JNIEnv* env);

private:
    static inline JavaVM* m_jvm = nullptr;
    static inline jclass jDataSynchroniz = nullptr;
};

}  // namespace game
