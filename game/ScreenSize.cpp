#include "game/ScreenSize.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/Exception.h"

ScreenSide readScreenSide(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    const std::size_t digits = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == digits)
        return {0, "0"};
    const std::string written = text.substr(start, end - start);
    // strtol saturates where its range ends; the int range ends sooner on most machines.
    const long number = std::strtol(written.c_str(), nullptr, 10);
    const long held = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : number;
    return {static_cast<int>(held), written};
}

std::string screenSizeRefusal(const ScreenSide& width, const ScreenSide& height,
                              const ScreenLimit& limit) {
    if (width.pixels <= limit.width && height.pixels <= limit.height)
        return "";
    return "Die Bildschirmgröße " + width.written + " x " + height.written +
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
