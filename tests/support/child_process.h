#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace zarv {

/// One of this build's programs, running beside the test. It is killed, if need be, when this goes.
class ChildProcess {
public:
    /// `settings` are "NAME=value". The program sees no display unless they give it one.
    ChildProcess(const std::string& program, std::vector<std::string> flags, std::vector<std::string> settings = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Waits for the next whole line of standard output; nothing once the program has ended.
    std::optional<std::string> ReadLine();
    /// Standard error so far.
    std::string ErrorOutput() const;

    void Signal(int signal);
    /// Waits for the end. As in a shell, death by a signal gives 128 plus its number.
    int ExitStatus();
    bool IsRunning();
    pid_t Id() const { return id; }

private:
    void Reap(int waitOptions);

    TemporaryFolder scratch;
    pid_t id = 0;
    int input = -1;
    std::FILE* output = nullptr;
    std::optional<int> exitStatus;
};

}  // namespace zarv
