#include "platform/windows/MessageBox.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int margin = 20;
constexpr int lineHeight = 18;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 26;
constexpr int charWidth = 7;       // at least the widest glyph of the default core font
constexpr int minimumWidth = 260;  // for short texts, where the display has room
constexpr int smallestWidth = buttonWidth + 2 * margin;  // room for the OK button
constexpr int border = 1;

// The box draws with the server's default core font, which is Latin-1: the German
// texts arrive in UTF-8, so their umlauts are turned into Latin-1 bytes first.
std::string utf8ToLatin1(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte == 0xC2 || byte == 0xC3) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            result += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
        } else if (byte < 0x80) {
            result += static_cast<char>(byte);
        } else if ((byte & 0xC0) != 0x80) {
            result += '?';  // outside Latin-1: one mark per character
        }
    }
    return result;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(utf8ToLatin1(text));
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

// Breaks a line longer than maxChars at its last blank that fits, or where it must, so
// that no text makes the box wider than the display.
std::vector<std::string> wrapLines(const std::vector<std::string>& lines, std::size_t maxChars) {
    std::vector<std::string> wrapped;
    for (std::string rest : lines) {
        while (rest.size() > maxChars) {
            const std::size_t blank = rest.rfind(' ', maxChars);
            const std::size_t cut = blank == std::string::npos || blank == 0 ? maxChars : blank;
            wrapped.push_back(rest.substr(0, cut));
            rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
        }
        wrapped.push_back(rest);
    }
    return wrapped;
}

// Keeps the lines that the display's height holds; where the text goes on, the last of
// them ends in "...", so that the OK button always shows (standard error has it whole).
std::vector<std::string> cutLines(std::vector<std::string> lines, std::size_t maxLines,
                                  std::size_t maxChars) {
    if (lines.size() <= maxLines)
        return lines;
    lines.resize(maxLines);
    std::string& last = lines.back();
    last.resize(std::min(last.size(), std::max<std::size_t>(maxChars, 3) - 3));
    last += "...";
    return lines;
}

// The text's lines in a box whose inside is at most roomWidth x roomHeight.
std::vector<std::string> fitLines(const std::string& text, int roomWidth, int roomHeight) {
    const std::size_t maxChars = std::max(1, (roomWidth - 2 * margin) / charWidth);
    const std::size_t maxLines = std::max(1, (roomHeight - 3 * margin - buttonHeight) / lineHeight);
    return cutLines(wrapLines(splitLines(text), maxChars), maxLines, maxChars);
}

struct BoxLayout {
    int width;
    int height;
    int buttonX;
    int buttonY;
};

BoxLayout layOut(const std::vector<std::string>& lines, int roomWidth) {
    std::size_t longest = 0;
    for (const auto& line : lines)
        longest = std::max(longest, line.size());
    BoxLayout box{};
    box.width = std::max(std::clamp(roomWidth, smallestWidth, minimumWidth),
                         static_cast<int>(longest) * charWidth + 2 * margin);
    box.height = static_cast<int>(lines.size()) * lineHeight + 3 * margin + buttonHeight;
    box.buttonX = (box.width - buttonWidth) / 2;
    box.buttonY = box.height - margin - buttonHeight;
    return box;
}

void drawBox(Display* display, Window window, GC gc, const std::vector<std::string>& lines,
             const BoxLayout& box) {
    XClearWindow(display, window);
    int y = margin + lineHeight - 4;
    for (const auto& line : lines) {
        XDrawString(display, window, gc, margin, y, line.c_str(), static_cast<int>(line.size()));
        y += lineHeight;
    }
    XDrawRectangle(display, window, gc, box.buttonX, box.buttonY, buttonWidth, buttonHeight);
    XDrawString(display, window, gc, box.buttonX + buttonWidth / 2 - 7, box.buttonY + 17, "OK", 2);
    XFlush(display);
}

bool closesBox(const XEvent& event, Atom deleteWindow, const BoxLayout& box) {
    switch (event.type) {
        case ButtonRelease:
            return event.xbutton.x >= box.buttonX && event.xbutton.x <= box.buttonX + buttonWidth &&
                   event.xbutton.y >= box.buttonY && event.xbutton.y <= box.buttonY + buttonHeight;
        case KeyPress: {
            const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
            return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
        }
        case ClientMessage:
            return static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
        default:
            return false;
    }
}

void showWindow(Display* display, const std::string& text, const std::string& caption) {
    const int screen = DefaultScreen(display);
    const int roomWidth = DisplayWidth(display, screen) - 2 * border;
    const int roomHeight = DisplayHeight(display, screen) - 2 * border;
    const auto lines = fitLines(text, roomWidth, roomHeight);
    const BoxLayout box = layOut(lines, roomWidth);
    // Centred, as an error box is expected; each way the display cannot hold it, it starts
    // at the display's edge.
    const int x = std::max(0, (roomWidth - box.width) / 2);
    const int y = std::max(0, (roomHeight - box.height) / 2);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), x, y, box.width, box.height,
                            border, BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, caption.c_str());
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonReleaseMask);
    XMapRaised(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, BlackPixel(display, screen));

    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0)
            drawBox(display, window, gc, lines, box);
        if (closesBox(event, deleteWindow, box))
            break;
    }
    XFreeGC(display, gc);
    XDestroyWindow(display, window);
    XFlush(display);
}

}  // namespace

int MessageBoxA(HWND, const char* text, const char* caption, UINT) {
    const std::string message = text ? text : "";
    const std::string title = caption ? caption : "";
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    std::fflush(stderr);

    if (Display* display = XOpenDisplay(nullptr)) {
        showWindow(display, message, title);
        XCloseDisplay(display);
    }
    return IDOK;
}
