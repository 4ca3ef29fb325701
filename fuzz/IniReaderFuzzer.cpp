// Fuzzes the INI layer with the file's content and with the names asked for. An input
// is: one byte, the caller's buffer size; then the section name, the key name and the
// default, each ended by a line feed; the rest is the file. The buffer is exactly as
// large as the caller says, so AddressSanitizer sees every write past its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/ScratchFile.h"
#include "platform/windows/Ini.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// The next line of the input, without its line feed; the rest of the input if none.
std::string nextLine(std::string_view& input) {
    const std::size_t end = input.find('\n');
    const std::string line(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return line;
}

ScratchFile iniFile(".ini");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const DWORD bufferSize = data[0];
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string section = nextLine(input);
    const std::string key = nextLine(input);
    const std::string defaultValue = nextLine(input);
    const std::string& file = iniFile.write(input);

    std::vector<char> buffer(bufferSize, '\x7f');
    const DWORD copied =
        GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                 bufferSize, file.c_str());
    if (bufferSize == 0) {
        check(copied == 0);
        return 0;
    }
    check(copied < bufferSize);
    check(buffer[copied] == '\0');
    return 0;
}
