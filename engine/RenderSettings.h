// The render switches that F1 to F9 toggle. Everything that draws reads them through a
// pointer to const; the game application owns the one global record.
#pragma once

struct RenderSettings {
    int helpScreen;    // F1: draw the help screen instead of the scene
    int showFps;       // F2 and F: show the frame rate
    int wireframe;     // F3: polygons as lines, room left out
    int textureFilter; // F4: 0 bilinear, 1 nearest
    int mipmapMode;    // F5: 0 none, 1 to 4 the four mipmap filters
    int renderMode;    // F6: 0 vertex arrays, 1 immediate mode, 2 vertex buffer objects
    int displayLists;  // F7: draw the level from its display lists
    int frustum;       // F8: window projection with glFrustum
    int blending;      // F9: blend translucent groups and particles
};
