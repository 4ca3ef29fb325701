#include "game/ScreenSize.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/Exception.h"
#include "level/DescriptionValues.h"

ScreenSide readScreenSide(const std::string& text) {
    const std::string written = leadingIntegerText(text);
    if (written.empty())
        return {0, "0"};
    // strtol saturates where its range ends; the int range ends sooner on most machines.
    const long number = std::strtol(written.c_str(), nullptr, 10);
    return {static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX)), written};
}

namespace {

// A number that fills the box past its screen is named by its ends and its length, so the
// box and its copy on standard error stay readable however many digits were written.
constexpr std::size_t longestNamedWhole = 20;
constexpr std::size_t shownEndLength = 8;

std::string nameOfSide(const std::string& written) {
    if (written.size() <= longestNamedWhole)
        return written;
    const bool hasSign = written.front() == '+' || written.front() == '-';
    const std::size_t digits = written.size() - (hasSign ? 1 : 0);
    return written.substr(0, shownEndLength) + "..." +
           written.substr(written.size() - shownEndLength) + " (" + std::to_string(digits) +
           " Stellen)";
}

}  // namespace

std::string screenSizeRefusal(const ScreenSide& width, const ScreenSide& height,
                              const ScreenLimit& limit) {
    if (width.pixels <= limit.width && height.pixels <= limit.height)
        return "";
    return "Die Bildschirmgröße " + nameOfSide(width.written) + " x " + nameOfSide(height.written) +
           " aus config.ini ist zu groß.\nHöchstens möglich sind " + std::to_string(limit.width) +
           " x " + std::to_string(limit.height) + ".";
}

void requireScreenSize(const ScreenSide& width, const ScreenSide& height,
                       const ScreenLimit& limit) {
    // The exception keeps only a pointer to its text, so the text lives on here.
    static std::string refusal;
    refusal = screenSizeRefusal(width, height, limit);
    if (!refusal.empty())
        throw Exception(refusal.c_str());
}
