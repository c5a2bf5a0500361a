#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace koz {

// A forked process that never outlives this object or its parent.
class ChildProcess {
public:
    // Runs `body` in the child, with its output and errors going to `ReadLine`.
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Waits for the next line. Empty once the child has ended.
    std::string ReadLine();
    // Both give the exit code, or the negated signal that ended the child.
    int Wait();
    int Stop(int signal);
    long ResidentKb() const;

private:
    pid_t pid_ = 0;
    int output_ = -1;
    int exit_code_ = 0;
};

}  // namespace koz
