/*
 * Runs the devserver binary as a child with its standard output connected to a pipe, and reads the
 * first line from that pipe to learn the port. The port stays -1 unless the expected banner
 * arrives.
 */
#include "DevServerProcess.h"

#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tests {

DevServerProcess::DevServerProcess(std::vector<std::string> flags)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return;
    }
    const std::string exe = std::string(CUBERUN_BINARY_DIR) + "/tools/devserver/devserver";
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    flags.insert(flags.begin(), {exe, "--port", "0"});
    pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (std::string& flag : flags) {
            argv.push_back(flag.data());
        }
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    // The parent drops its copy of the write end. Otherwise a child that dies early would never
    // give end of file on the read below.
    close(pipeFds[1]);
    output = pipeFds[0];
    if (pid < 0) {
        return;
    }
    // Read the banner; a server that has not spoken in ten seconds is broken.
    char c = 0;
    while (firstLine.size() < 200) {
        pollfd p{output, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0 || read(output, &c, 1) != 1 || c == '\n') {
            break;
        }
        firstLine.push_back(c);
    }
    const std::string prefix = "listening on 127.0.0.1:";
    if (firstLine.rfind(prefix, 0) == 0) {
        boundPort = std::stoi(firstLine.substr(prefix.size()));
    }
}

DevServerProcess::~DevServerProcess()
{
    Stop();
    if (output >= 0) {
        close(output);
    }
}

int DevServerProcess::Stop()
{
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        // Makes a second Stop, such as the destructor's, return the stored status without
        // signalling again.
        pid = -1;
    }
    return status;
}

} // namespace Tests
