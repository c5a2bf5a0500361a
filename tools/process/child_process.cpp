/*
 * Forks a child whose output and errors share one pipe to the parent, and keeps `pid_` nonzero
 * only until the child is reaped, so that a later `Stop` signals nobody.
 */
#include "process/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <system_error>

namespace koz {

ChildProcess::ChildProcess(const std::function<void()>& body) {
    int ends[2];
    // Text still buffered would be copied by the fork and could come out twice.
    std::cout.flush();
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The pipe's own ends close on exec, but these copies stay open for a program that `body`
        // runs.
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        try {
            body();
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
        }
        _exit(EXIT_FAILURE);
    }
    // While the parent held a write end, `ReadLine` would never see the output end.
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    Stop(SIGKILL);
    close(output_);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

int ChildProcess::Wait() {
    if (int status = 0; pid_ != 0 && waitpid(pid_, &status, 0) == pid_) {
        // Exit code 3 gives 3; death by SIGKILL gives -9.
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        pid_ = 0;
    }
    return exit_code_;
}

int ChildProcess::Stop(int signal) {
    if (pid_ != 0) kill(pid_, signal);
    return Wait();
}

long ChildProcess::ResidentKb() const {
    constexpr long kBytesPerKb = 1024;
    long total_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/" + std::to_string(pid_) + "/statm") >> total_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE) / kBytesPerKb;
}

}  // namespace koz
