#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

/// Closes the descriptor on every exit path.
class FileDescriptor final {
public:
    explicit FileDescriptor(int descriptor)
        : fd(descriptor)
    {
    }
    ~FileDescriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return fd; }

    /// Closes now and reports the result, since close can report a failed
    /// write-back on some file systems.
    bool Close()
    {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd = -1;
};

std::atomic<unsigned> temporaryCounter{0};

std::string ErrnoText()
{
    return std::strerror(errno);
}

bool WriteFully(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, unsigned mode)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // A unique name per process and call, in the same folder so the rename
    // stays on one file system and is atomic.
    const std::filesystem::path temporary = folder
        / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-"
            + std::to_string(temporaryCounter.fetch_add(1)));

    auto fail = [&](std::string_view step) {
        const std::string reason = ErrnoText();
        ::unlink(temporary.c_str());
        Log::Error("Could not write " + file.string() + " (" + std::string(step) + "): " + reason);
        return false;
    };

    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
    if (out.Get() < 0) {
        return fail("create temporary");
    }
    if (!WriteFully(out.Get(), bytes)) {
        return fail("write");
    }
    if (::fsync(out.Get()) != 0) {
        return fail("fsync");
    }
    if (!out.Close()) {
        return fail("close");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        return fail("rename");
    }
    // The rename is only durable once the folder entry reaches the disk.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) {
        Log::Error("Could not flush folder " + folder.string() + ": " + ErrnoText());
        return false;
    }
    return true;
}

} // namespace Engine
