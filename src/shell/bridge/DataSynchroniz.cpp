/*
 * Forwards the game's requests to static Java methods through JNI. Each public method names its
 * Java counterpart and passes its arguments to one of two helpers: `tell` for calls without a
 * result, `ask` for those that take an int and return one. Both look the method up on each call
 * and clear a Java exception afterwards, so a failed call doesn't reach the caller as an error.
 */
#include "shell/bridge/DataSynchroniz.h"

#include "shell/bridge/GameJniBridge.h"

namespace game {
namespace {

/// Releases the local references made while it lives. The game runs inside one long native call, so the VM never would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(Capacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }

    // The overloads turn C++ arguments into JNI ones. A bool also lands here and arrives in Java
    // as 0 or 1, which is why flags have the signature `I`.
    jint pass(int number) const { return number; }
    jstring pass(const std::string& text) const { return env_->NewStringUTF(text.c_str()); }

private:
    // Room for the references of one call; the calls below pass one string at most.
    static constexpr jint Capacity = 4;
    JNIEnv* env_;
};

// The signature must list the arguments in the same order and with matching types, because the
// variadic JNI call can't check them.
void tell(const char* name, const char* signature, const auto&... arguments) {
    const auto method = GameJniBridge::getStaticMethodInfo(name, signature);
    if (!method) return;
    // Has to exist before the arguments are converted, so that new strings belong to this frame,
    // and it stays alive until the call has returned.
    const LocalFrame frame(method->env);
    method->env->CallStaticVoidMethod(method->classID, method->methodID, frame.pass(arguments)...);
    GameJniBridge::clearException(method->env);
}

int ask(const char* name, int argument) {
    // No local frame is needed for the argument, since a plain int creates no reference.
    const auto method = GameJniBridge::getStaticMethodInfo(name, "(I)I");
    if (!method) return 0;
    const jint answer = method->env->CallStaticIntMethod(method->classID, method->methodID, argument);
    // After an exception the returned value has no meaning, so it is replaced by 0. Callers can't
    // tell this 0, or the one for a method not found, from a real answer of 0.
    return GameJniBridge::clearException(method->env) ? 0 : answer;
}

}  // namespace

void DataSynchroniz::initJavaData(int levySeconds, const std::string& strengths, int highestLevel,
                                  bool freeGiftWaiting) {
    // The last `I` is the flag: true arrives as 1.
    tell("initJavaData", "(ILjava/lang/String;II)V", levySeconds, strengths, highestLevel, freeGiftWaiting);
}

void DataSynchroniz::updateUlalArray7(int highestLevel) {
    tell("updateUlalArray7", "(I)V", highestLevel);
}

int DataSynchroniz::getCityTime(int cityIndex) {
    return ask("getCityTime", cityIndex);
}

void DataSynchroniz::setCityTime(int cityIndex) {
    tell("setCityTime", "(I)V", cityIndex);
}

void DataSynchroniz::setCitySoonTime(int cityIndex, int secondsLeft) {
    tell("setCitySoonTime", "(II)V", cityIndex, secondsLeft);
}

void DataSynchroniz::updateZhengshouTime(int levySeconds) {
    tell("updateZhengshouTime", "(I)V", levySeconds);
}

int DataSynchroniz::getGuardStrength(int guardIndex) {
    return ask("getGuardStrength", guardIndex);
}

int DataSynchroniz::getGuardStrengthTime(int guardIndex) {
    return ask("getGuardStrengthTime", guardIndex);
}

int DataSynchroniz::getGuardStrength2(int guardIndex) {
    return ask("getGuardStrength2", guardIndex);
}

void DataSynchroniz::setGuardStrength2(int guardIndex, int inColour) {
    tell("setGuardStrength2", "(II)V", guardIndex, inColour);
}

void DataSynchroniz::setGuardStrength(int guardIndex) {
    tell("setGuardStrength", "(I)V", guardIndex);
}

void DataSynchroniz::setGuardTimeClear(int guardIndex) {
    tell("setGuardTimeClear", "(I)V", guardIndex);
}

void DataSynchroniz::clearStrength(int guardIndex) {
    tell("clearStrength", "(I)V", guardIndex);
}

void DataSynchroniz::setMaxGuardStrength(int guardIndex) {
    tell("setMaxGuardStrength", "(I)V", guardIndex);
}

void DataSynchroniz::minusStrength(int guardIndex) {
    tell("minusStrength", "(I)V", guardIndex);
}

void DataSynchroniz::buyMoneyInterface(int purchaseNumber, const std::string& productCode) {
    // The number fills `I` and the product code becomes a Java string, released when the call
    // ends.
    tell("buyMoneyInterface", "(ILjava/lang/String;)V", purchaseNumber, productCode);
}

int DataSynchroniz::getGifst(int question) {
    return ask("getGifst", question);
}

void DataSynchroniz::setIsGifs(bool freeGiftWaiting) {
    tell("setIsGifs", "(I)V", freeGiftWaiting);
}

void DataSynchroniz::exitGame() {
    // The argument pack is empty here, so the Java method is called with nothing after its id.
    tell("exitGame", "()V");
}

}  // namespace game
