/*
 * Paints the two full-window pictures in window pixels, from back to front: the backdrop first,
 * then panels and buttons, then the text on them. Later calls cover earlier ones, so the order of
 * drawing is part of the layout. The button rectangles are computed by functions open to other
 * code too, so the painted faces and the click areas come from the same numbers.
 */
#include "tools/datagen/Screens.h"

#include <utility>
#include <vector>

#include "tools/datagen/Font.h"

namespace {

const Colour3 kGold = rgb(0xf2c14e);
const Colour3 kCream = rgb(0xf6f0e0);
const Colour3 kInk = rgb(0x1b1f3a);

struct Fonts {
    explicit Fonts(const std::string& dir)
        : title(dir + "/DejaVuSerif-Bold.ttf"),
          bold(dir + "/DejaVuSans-Bold.ttf"),
          body(dir + "/DejaVuSans.ttf") {}
    Font title, bold, body;
};

WindowCanvas backdrop() {
    WindowCanvas canvas(kScreenWindowWidth, kScreenWindowHeight, kScreenTextureSize);
    canvas.fillBackground(rgb(0x10163a), rgb(0x2a4a5e), 640, 330, rgb(0x3f6f8f));
    return canvas;
}

// A small tilted board with its ball and crystals, as a picture of the game.
void drawEmblem(WindowCanvas& c, double cx, double cy) {
    // The 42 rows step by 2 but are 3 high, so they overlap and leave no gaps. The half width
    // grows from 150 to 273 and the brightness from 0.8 to about 1, which makes the lower rows
    // look nearer. The last row ends at cy + 45, just under the front edge drawn next from cy +
    // 44.
    for (int i = 0; i < 42; ++i) {  // the board in perspective, row by row
        const double y = cy - 40 + i * 2;
        const double half = 150 + i * 3;
        c.fillRoundedRect({cx - half, y, cx + half, y + 3}, 1, rgb(0x6b8f3a) * (0.8 + 0.005 * i),
                          1);
    }
    c.fillRoundedRect({cx - 280, cy + 44, cx + 280, cy + 60}, 4, rgb(0x7a5230), 1);
    const std::pair<double, double> crystals[] = {{-150, -10}, {120, -20}, {190, 20}};
    for (auto [dx, dy] : crystals) {
        c.fillCircle(cx + dx, cy + dy, 16, rgb(0x6ff0d0), 0.35);
        c.fillRoundedRect({cx + dx - 7, cy + dy - 22, cx + dx + 7, cy + dy + 10}, 6, rgb(0x8ff7e0),
                          0.9);
    }
    // The shadow lies down and to the right of the ball and the highlight up and to its left, so
    // it must be painted first and the highlight last.
    c.fillCircle(cx - 20, cy + 18, 5 + 18, rgb(0x000000), 0.25);
    c.fillCircle(cx - 30, cy + 4, 20, rgb(0xd8dde6), 1);
    c.fillCircle(cx - 36, cy - 3, 7, rgb(0xffffff), 0.8);
}

void drawButton(WindowCanvas& c, Fonts& f, const WindowRect& area, const std::string& label,
                Colour3 face) {
    // The shadow reaches 4 to the right of the area and 6 below it; only the face drawn after it
    // matches the area exactly.
    c.fillRoundedRect({area.left + 4, area.top + 6, area.right + 4, area.bottom + 6}, 22,
                      rgb(0x000000), 0.35);
    c.fillRoundedRect(area, 22, face, 1);
    c.fillRoundedRect({area.left + 6, area.top + 6, area.right - 6, (area.top + area.bottom) / 2},
                      16, rgb(0xffffff), 0.12);
    const double middle = (area.left + area.right) / 2;
    c.text(f.bold, label, middle, (area.top + area.bottom) / 2 + 13, 36, kCream, 0.5);
}

}  // namespace

// A point at (100, 200) gives x from 50 to 250 and y from 180 to 280; the same point for Exit
// gives y from 200 to 300.
WindowRect playArea(const StartButtons& b) {
    return {b.playX - 50.0, b.playY - 20.0, b.playX + 150.0, b.playY + 80.0};
}

WindowRect exitArea(const StartButtons& b) {
    // The cast is needed because a braced list rejects the narrowing from a non-constant int to
    // double; the other edges become double through their offsets.
    return {b.exitX - 50.0, double(b.exitY), b.exitX + 150.0, b.exitY + 100.0};
}

Image paintStartScreen(const StartButtons& buttons, const std::string& fontDir) {
    Fonts f(fontDir);
    WindowCanvas c = backdrop();
    // The black copy, 4 to the right and 6 lower, goes first so that the gold title covers all but
    // its shadow.
    c.text(f.title, "Ostavel", 644, 176, 132, rgb(0x000000), 0.5);
    c.text(f.title, "Ostavel", 640, 170, 132, kGold, 0.5);
    c.text(f.body, "Neige das Brett, sammle die Artefakte, finde den Ausgang.", 640, 228, 26,
           kCream, 0.5);
    drawEmblem(c, 640, 300);
    drawButton(c, f, playArea(buttons), "Spielen", rgb(0x2f8f5b));
    drawButton(c, f, exitArea(buttons), "Beenden", rgb(0x9a3b3b));
    c.text(f.body, "Im Spiel: F1 zeigt die Steuerung", 640, 760, 22, kCream * 0.8, 0.5);
    return c.image();
}

Image paintHelpScreen(const std::string& fontDir) {
    Fonts f(fontDir);
    WindowCanvas c = backdrop();
    c.fillRoundedRect({120, 40, 1160, 760}, 30, kInk, 0.75);
    c.text(f.title, "Steuerung", 640, 120, 64, kGold, 0.5);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Maus bewegen", "Brett neigen"},
        {"Linke Maustaste", "Pause / weiterspielen"},
        {"In der Pause", "Maus dreht die Kamera, Mausrad zoomt"},
        {"Leertaste", "Pause / weiterspielen"},
        {"Escape", "zum Startbildschirm (dort: Spiel beenden)"},
        {"F", "Bildrate anzeigen"},
        {"S", "Level überspringen"},
        {"F1", "diese Hilfe ein / aus"},
        {"F2", "Bildrate ein / aus"},
        {"F3", "Drahtgitter ein / aus"},
        {"F4", "Texturfilter: bilinear / nächster Nachbar"},
        {"F5", "Mipmapping: aus und vier Verfahren"},
        {"F6", "Zeichenweg: Vertex Array / Immediate Mode / VBO"},
        {"F7", "Display-Listen ein / aus"},
        {"F8", "Projektion: Frustum ein / aus"},
        {"F9", "Blending ein / aus"},
    };
    // Sixteen rows at a step of 34 put the last baseline at 180 + 15 * 34 = 690. One more would
    // land at 724, only 16 above the closing line at 740, so adding a row means a smaller step.
    double baseline = 180;
    for (const auto& [key, what] : rows) {
        c.text(f.bold, key, 450, baseline, 25, kGold, 1.0);
        c.text(f.body, what, 480, baseline, 25, kCream);
        baseline += 34;
    }
    c.text(f.body, "Sammle alle Artefakte, dann öffnet sich der Ausgang.", 640, 740, 24,
           kCream * 0.85, 0.5);
    return c.image();
}
