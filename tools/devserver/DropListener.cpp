/*
 * Accepts loopback connections one at a time, reports their request line and closes them
 * unanswered. Serve sleeps in poll on both the listening socket and a pipe; Stop writes to that
 * pipe from another thread to wake it. Bind creates all three descriptors and the destructor
 * closes them, so Serve must have returned by then.
 */
#include "devserver/DropListener.h"

#include <cstdint>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tools {

namespace {

// Reads until the end of the request head, a closed peer, 64 KiB or two
// seconds of silence, whichever comes first.
std::string ReadHead(int fd)
{
    std::string data;
    char buffer[4096];
    // The whole text is searched each time, so a blank line split across two reads is still found.
    while (data.find("\r\n\r\n") == std::string::npos && data.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) {
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    // Gives the first line, or everything read if no line end came; a client that sent nothing
    // yields an empty string.
    return data.substr(0, data.find("\r\n"));
}

} // namespace

DropListener::~DropListener()
{
    for (int fd : {listenFd, wakeRead, wakeWrite}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

int DropListener::Bind(int port)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return -1;
    }
    wakeRead = fds[0];
    wakeWrite = fds[1];

    listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) {
        return -1;
    }
    const int yes = 1;
    setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listenFd, 16) != 0) {
        return -1;
    }
    // Asks the socket for its port, because binding port 0 lets the system choose one.
    socklen_t length = sizeof address;
    getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void DropListener::Serve(const OnRequest& onRequest, const std::function<void()>& beforeClose)
{
    for (;;) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (poll(p, 2, -1) < 0) {
            continue;
        }
        // Checked before the socket, so a stop wins over a waiting client. The byte is not read,
        // so a Stop made before Serve still ends it.
        if (p[1].revents != 0) {
            return;
        }
        const int client = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        const std::string line = ReadHead(client);
        if (!line.empty()) {
            onRequest(line);
        }
        beforeClose();
        close(client);
    }
}

void DropListener::Stop()
{
    if (wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(wakeWrite, &byte, 1);
    }
}

} // namespace Tools
