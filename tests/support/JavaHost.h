#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace support {

/// The real Java host, running on a player folder for as long as this object lives; ending it is a quit, and making
/// another a restart. The first one starts the process's VM, with JNI checking on, and loads the game's library into
/// it.
///
/// Whatever the host tells the game has been handed to the main thread when the call that caused it returns, and
/// takes effect in the next frame.
class JavaHost {
public:
    /// What the billing service does with a purchase as soon as it is asked.
    enum class Billing { Hold = -1, Refuse = 0, Approve = 1 };

    JavaHost(const std::filesystem::path& playerFolder, engine::WallTime now);
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost();

    /// Moves the host's clock, either way, and reports the strength that has fallen due. Cheap enough for every frame.
    void setClock(engine::WallTime now);

    /// It approves until told otherwise.
    void setBilling(Billing billing);
    /// The product codes asked for so far.
    [[nodiscard]] std::vector<std::string> purchases() const;
    /// Answer the latest purchase, which is being held.
    void approve();
    void refuse();
    /// Any answer at all, asked for or not. No code is Java's null.
    void answer(const std::optional<std::string>& productCode, int result);
    void answerBySecondPath(const std::string& code, const std::string& status);

    /// Any strength report at all.
    void reportStrength(int guardId, int strength);

    [[nodiscard]] bool exitAsked() const;

private:
    void answerLatest(Billing billing);
};

}  // namespace support
