// A file of this fuzzing process, for readers that take a path. It lies in memory
// (/dev/shm) where there is one: written and read anew for every input, a file on disk
// slows the run twentyfold. Each input is written over the last; the file goes when
// the process ends normally.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class ScratchFile {
public:
    explicit ScratchFile(const std::string& extension)
        : path_(folder() / ("ostavel-fuzz-" + std::to_string(getpid()) + extension)) {}
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& write(std::string_view content) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
        return path_;
    }

private:
    static std::filesystem::path folder() {
        std::error_code ignored;
        return std::filesystem::is_directory("/dev/shm", ignored)
                   ? std::filesystem::path("/dev/shm")
                   : std::filesystem::temp_directory_path();
    }

    std::string path_;
};
