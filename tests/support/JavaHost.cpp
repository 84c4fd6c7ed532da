/*
 * Runs the Java side of the game within the test process and steers it through static methods of
 * ScriptedDevice. The first JavaHost creates the one Vm, which loads the game's library and serves
 * later hosts too; a host's constructor starts a session and its destructor stops it. Calls pass
 * through Vm, which finds methods by name and signature and turns Java exceptions into C++ ones.
 * They must come from the thread that made the VM, as a JNIEnv is valid on its own thread only.
 */
#include "support/JavaHost.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <stdexcept>

#include "shell/bridge/GameJniBridge.h"
#include "support/Folders.h"

// The VM raises and handles segmentation faults as a matter of course, and never frees its own tables.
// Nor does Fontconfig, which the asset baker uses.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0";
}
// The sanitizer runtime finds this function and the one above by their C names, so no code here
// calls them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libzip\nleak:libnio\nleak:libfontconfig\n";
}

namespace support {
namespace {

/// The process's one VM, and calls of ScriptedDevice's static methods from the main thread.
class Vm {
public:
    Vm() {
        // The options hold bare pointers, so this string has to live until the VM has been
        // created.
        const std::string classPath =
            fmt::format("-Djava.class.path={0}/host.jar:{0}/scripted_device.jar", buildFolder().string());
        std::vector<JavaVMOption> options;
        for (const char* option : {classPath.c_str(), "-Xcheck:jni", "-Xrs", "-Xmx32m", "-XX:+UseSerialGC",
                                   "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"}) {
            options.push_back({const_cast<char*>(option), nullptr});
        }
        // JNI_FALSE makes an option unknown to the VM an error instead of passing over it.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK) {
            throw std::runtime_error("The Java VM did not start");
        }
        // This local reference is made outside the frames that call pushes, so popping those
        // leaves it valid.
        device_ = env_->FindClass("ScriptedDevice");
        check("FindClass");
        call("load", "(Ljava/lang/String;)V", (buildFolder() / "libbarrelbrigade.so").string());
    }

    /// Left running, the VM's checking thread would read tables that the process's exit has freed.
    ~Vm() { vm_->DestroyJavaVM(); }

    void call(const char* name, const char* signature, const auto&... arguments) {
        env_->PushLocalFrame(sizeof...(arguments));
        env_->CallStaticVoidMethod(device_, method(name, signature), pass(arguments)...);
        // Frees the strings that pass made for this call. JNI allows this while an exception is
        // pending, so the check can follow.
        env_->PopLocalFrame(nullptr);
        check(name);
    }

    int number(const char* name) {
        const jint answer = env_->CallStaticIntMethod(device_, method(name, "()I"));
        check(name);
        return answer;
    }

    std::string text(const char* name, int index) {
        const jobject answer = env_->CallStaticObjectMethod(device_, method(name, "(I)Ljava/lang/String;"), index);
        check(name);
        std::string copy = game::GameJniBridge::jstring2string(static_cast<jstring>(answer));
        // No frame is pushed here, so without this the references would pile up over many calls.
        env_->DeleteLocalRef(answer);
        return copy;
    }

private:
    jmethodID method(const char* name, const char* signature) {
        const jmethodID found = env_->GetStaticMethodID(device_, name, signature);
        // A misspelt name or signature raises a Java exception, which surfaces here under the
        // method's name.
        check(name);
        return found;
    }

    void check(const char* name) {
        if (game::GameJniBridge::clearException(env_)) throw std::runtime_error(std::string("Java threw in ") + name);
    }

    auto pass(std::integral auto number) { return number; }
    jstring pass(const std::optional<std::string>& text) { return text ? env_->NewStringUTF(text->c_str()) : nullptr; }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass device_ = nullptr;
};

Vm& vm() {
    // Made on first use and destroyed at the process's exit. If the constructor throws, the next
    // call tries again.
    static Vm theVm;
    return theVm;
}

}  // namespace

JavaHost::JavaHost(const std::filesystem::path& playerFolder, engine::WallTime now) {
    vm().call("start", "(Ljava/lang/String;)V", playerFolder.string());
    setClock(now);
}

JavaHost::~JavaHost() {
    // An exception that left a destructor would end the whole process; here it becomes a test
    // failure.
    EXPECT_NO_THROW(vm().call("stop", "()V"));
}

void JavaHost::setClock(engine::WallTime now) {
    vm().call("setClock", "(J)V", jlong{now.time_since_epoch().count()});
}

void JavaHost::setBilling(Billing billing) {
    vm().call("setStandingAnswer", "(I)V", static_cast<int>(billing));
}

std::vector<std::string> JavaHost::purchases() const {
    std::vector<std::string> codes;
    for (int index = 0; index < vm().number("chargeCount"); ++index) codes.push_back(vm().text("chargeAt", index));
    return codes;
}

void JavaHost::approve() {
    answerLatest(Billing::Approve);
}

void JavaHost::refuse() {
    answerLatest(Billing::Refuse);
}

void JavaHost::answerLatest(Billing billing) {
    const auto codes = purchases();
    // On failure this returns from the function, so back() is never called on an empty list. The
    // macro needs a void function for that.
    ASSERT_FALSE(codes.empty()) << "The game has asked for no purchase";
    // The enum's numbers are what Java receives, 1 for Approve and 0 for Refuse.
    answer(codes.back(), static_cast<int>(billing));
}

void JavaHost::answer(const std::optional<std::string>& productCode, int result) {
    vm().call("answer", "(Ljava/lang/String;I)V", productCode, result);
}

void JavaHost::answerBySecondPath(const std::string& code, const std::string& status) {
    vm().call("answerBySecondPath", "(Ljava/lang/String;Ljava/lang/String;)V", code, status);
}

void JavaHost::reportStrength(int guardId, int strength) {
    vm().call("reportStrength", "(II)V", guardId, strength);
}

bool JavaHost::exitAsked() const {
    return vm().number("quitCount") > 0;
}

}  // namespace support
