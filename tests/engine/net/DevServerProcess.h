#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace Tests {

/// The devserver executable run as a child process for the length of a
/// test: started with the given flags plus "--port 0", and stopped (SIGTERM,
/// then waited for) when the object goes.
class DevServerProcess final {
public:
    explicit DevServerProcess(std::vector<std::string> flags);
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;
    DevServerProcess(DevServerProcess&&) = delete;
    DevServerProcess& operator=(DevServerProcess&&) = delete;
    ~DevServerProcess();

    /// The port it announced, or -1 when it did not start.
    int port() const { return boundPort; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(boundPort) + "/"; }
    /// Its first line of output.
    const std::string& banner() const { return firstLine; }
    /// Stops it and returns its exit status (as waitpid reports it).
    int Stop();

private:
    pid_t pid = -1;
    int output = -1;
    int boundPort = -1;
    int status = 0;
    std::string firstLine;
};

} // namespace Tests
