/*
 * Runs a command as a child process and reads its standard error through a pipe. The methods share
 * the process id, which turns 0 once the process has been waited for, so that later calls neither
 * signal nor await an id that the system may have reused.
 */
#include "support/Child.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

namespace support {

Child::Child(std::vector<std::string> command, const std::function<void()>& prepare) {
    // Without its variable, a Wayland display is still found in the runtime folder.
    command.insert(command.begin(),
                   {"/usr/bin/env", "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=XDG_RUNTIME_DIR"});
    // These point into the strings of command, which therefore must not change before execv.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::system_error(errno, std::generic_category());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        prepare();
        execv(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While this process held the writing end open, readLine would never meet the end of the file.
    close(ends[1]);
    errors_ = fdopen(ends[0], "r");
}

Child::~Child() {
    kill();
    std::fclose(errors_);
}

std::optional<std::string> Child::readLine() {
    std::string line;
    for (int letter = 0; (letter = std::fgetc(errors_)) != '\n'; line += static_cast<char>(letter)) {
        if (letter == EOF) return std::nullopt;
    }
    return line;
}

int Child::wait() {
    if (id_ != 0) waitpid(std::exchange(id_, 0), &status_, 0);
    // An exit with status 3 gives 3, a death by SIGKILL gives -9. Later calls answer from the
    // stored status.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
}

int Child::stop() {
    if (id_ != 0) ::kill(id_, SIGTERM);
    return wait();
}

void Child::kill() {
    if (id_ == 0) return;
    ::kill(id_, SIGKILL);
    wait();
}

}  // namespace support
