#include "game/Console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

// Collects a line and writes it whole to its descriptor; a failed write drops the
// line and reports success, so the stream never turns bad and stops writing.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(int descriptor) : descriptor(descriptor) {}

protected:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof()))
            return 0;
        pending += traits_type::to_char_type(character);
        if (character == '\n')
            writePending();
        return character;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending.append(text, static_cast<std::size_t>(count));
        if (pending.find('\n') != std::string::npos)
            writePending();
        return count;
    }

    int sync() override {
        writePending();
        return 0;
    }

private:
    void writePending() {
        std::size_t written = 0;
        while (written < pending.size()) {
            const ssize_t result =
                ::write(descriptor, pending.data() + written, pending.size() - written);
            if (result > 0) {
                written += static_cast<std::size_t>(result);
            } else if (result < 0 && errno == EINTR) {
                continue;
            } else {
                break;  // nowhere to go: the rest of this text is lost
            }
        }
        pending.clear();
    }

    int descriptor;
    std::string pending;
};

}  // namespace

void guardStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is this one: those below it are open by now.
        ::open("/dev/null", O_RDWR);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void keepConsoleWritesHarmless() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // Never destroyed: the streams may write until the very end of the process.
    static auto* const out = new ConsoleBuffer(STDOUT_FILENO);
    static auto* const err = new ConsoleBuffer(STDERR_FILENO);
    std::cout.rdbuf(out);  // also clears a state a failed write left
    std::cerr.rdbuf(err);
}
