/*
 * Reads a file in stages, each of which can end the attempt: open, check the kind, check the size,
 * allocate, read. The outcome travels in FileContents as a status and an errno, which
 * unreadableReason later turns into a message. Checks go through the open descriptor, so they
 * concern the very file that is read.
 */
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <system_error>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
};

// The size of bytes on entry is the limit. A read may return less than asked, hence the loop; if
// 100 bytes were expected and the file ends after 60, bytes shrinks to 60 and the read still
// succeeds.
bool readAll(int fd, std::string& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

}  // namespace

FileContents readRegularFile(const char* path, std::uint64_t maxBytes) {
    FileContents contents;
    if (path == nullptr)
        return contents;
    const Descriptor file{open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || fstat(file.fd, &info) != 0) {
        // After a failed open fstat is skipped, so errno is still that of open. Zero marks a path
        // that does not exist.
        contents.systemError = errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        return contents;
    }
    if (!S_ISREG(info.st_mode))
        return contents;
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        contents.status = FileStatus::tooLarge;
        return contents;
    }
    try {
        contents.bytes.resize(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        contents.status = FileStatus::tooLarge;
        return contents;
    }
    contents.status = readAll(file.fd, contents.bytes) ? FileStatus::ok : FileStatus::unreadable;
    if (contents.status != FileStatus::ok) {
        // Taken before the descriptor closes on return, as close may change errno.
        contents.systemError = errno;
        contents.bytes.clear();
    }
    return contents;
}

std::string unreadableReason(const FileContents& file, const char* path, std::uint64_t maxBytes) {
    // The shift by 20 gives whole MiB: 268435456 becomes 256.
    if (file.status == FileStatus::tooLarge)
        return "larger than " + std::to_string(maxBytes >> 20) +
               " MiB or than memory holds: " + path;
    if (file.status == FileStatus::missing && file.systemError == 0)
        return std::string("no regular file ") + path;
    return "cannot be read (" + std::generic_category().message(file.systemError) + "): " + path;
}

bool isRegularFile(const char* path) {
    struct stat info {};
    return path != nullptr && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}
