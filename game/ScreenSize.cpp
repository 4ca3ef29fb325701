#include "game/ScreenSize.h"

#include "engine/Exception.h"

std::string screenSizeRefusal(int width, int height, const ScreenLimit& limit) {
    if (width <= limit.width && height <= limit.height)
        return "";
    return "Die Bildschirmgröße " + std::to_string(width) + " x " + std::to_string(height) +
           " aus config.ini ist zu groß.\nHöchstens möglich sind " + std::to_string(limit.width) +
           " x " + std::to_string(limit.height) + ".";
}

void requireScreenSize(int width, int height, const ScreenLimit& limit) {
    // The exception keeps only a pointer to its text, so the text lives on here.
    static std::string refusal;
    refusal = screenSizeRefusal(width, height, limit);
    if (!refusal.empty())
        throw Exception(refusal.c_str());
}
