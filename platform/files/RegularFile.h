// Reading a whole file that somebody else may have written.
//
// Contract: only a regular file is read. Anything else (a directory, a FIFO, a device, a dangling
// link) counts as missing, and so does a file the system will not open for us (no permission to
// read it): then the system's reason is kept for the message. The file is opened without blocking,
// so a FIFO with no writer cannot stall the game. A file larger than the caller's bound is refused
// before anything is allocated for it. The bytes are those of one pass over the file: a file that
// shrinks while it is read gives what was there, one that grows gives at most its size at open.
#pragma once

#include <cstdint>
#include <string>

enum class FileStatus { ok, missing, tooLarge, unreadable };

struct FileContents {
    FileStatus status = FileStatus::missing;
    int systemError = 0;  // errno of a refused open (other than "no such file") or read
    std::string bytes;
};

// The whole file at path, if it is a regular file of at most maxBytes bytes.
FileContents readRegularFile(const char* path, std::uint64_t maxBytes);

// Why readRegularFile gave no bytes, in one line that ends with the path: "no regular file
// PATH", "larger than N MiB or than memory holds: PATH" (maxBytes in whole MiB) or, where
// the system refused, "cannot be read (REASON): PATH" with its reason, such as
// "Permission denied".
std::string unreadableReason(const FileContents& file, const char* path, std::uint64_t maxBytes);

// Whether path names a regular file (following links), for callers that hand the path to a
// library which opens it itself.
bool isRegularFile(const char* path);
