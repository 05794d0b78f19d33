#pragma once

#include <functional>
#include <string>

namespace Tools {

/// A loopback TCP listener that reads each request's head and closes the
/// connection without a single byte of answer: what a client sees when a
/// server or a proxy drops it.
class DropListener final {
public:
    /// Called with the request line ("POST /common/x.php HTTP/1.1").
    using OnRequest = std::function<void(const std::string& requestLine)>;

    DropListener() = default;
    DropListener(const DropListener&) = delete;
    DropListener& operator=(const DropListener&) = delete;
    DropListener(DropListener&&) = delete;
    DropListener& operator=(DropListener&&) = delete;
    ~DropListener();

    /// Binds 127.0.0.1:`port` (0 = any free port) and returns the port, or
    /// -1 when the port cannot be bound.
    int Bind(int port);
    /// Accepts and drops connections until `Stop`. `beforeClose` runs after
    /// a request was read and before its connection is closed (the delay).
    void Serve(const OnRequest& onRequest, const std::function<void()>& beforeClose);
    /// Ends `Serve` from any thread.
    void Stop();

private:
    int listenFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
};

} // namespace Tools
