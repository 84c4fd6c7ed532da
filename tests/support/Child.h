#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// Another process, whose standard error can be read. It outlives neither this object nor this process.
/// It doesn't get the user's desktop, where a message box would wait for an answer.
class Child {
public:
    /// `command` is run by env(1), so it may begin with variables. `prepare` is called in the new process, and may
    /// make only system calls.
    explicit Child(
        std::vector<std::string> command, const std::function<void()>& prepare = [] {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for the next line; nothing once the process has ended.
    std::optional<std::string> readLine();
    /// Waits for the end, and answers the exit status, or the negated number of the signal.
    int wait();
    /// Asks it to end, and answers as `wait` does.
    int stop();
    /// Ends it without warning.
    void kill();

private:
    pid_t id_ = 0;
    int status_ = 0;
    std::FILE* errors_ = nullptr;
};

}  // namespace support
