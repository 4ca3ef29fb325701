// Bitmap-font display lists from X core fonts, in place of the Windows font calls
// (CreateFontA, SelectObject, wglUseFontBitmapsA, DeleteObject), on GLX.
//
// Contract: buildFontBitmaps fills `count` consecutive display lists from listBase with
// the glyphs of the characters first .. first + count - 1, each drawing its bitmap at
// the raster position and advancing it by the glyph's width, like wglUseFontBitmapsA.
// The font is an X core font (glXUseXFont) chosen by face, pixel height and weight:
// - the height is a character height in pixels (its sign is ignored; 0 takes 12);
// - a weight of 600 or more asks for a bold face;
// - the face "Arial" (no core font has that name) takes a Helvetica-metric face,
//   Nimbus Sans (fonts-urw-base35) or else adobe-helvetica (xfonts-75dpi/100dpi); any
//   other face is looked up as an X font family; "fixed" serves when nothing matches.
// The font is released again before the call returns; the lists stay valid.
// Rasterising glyphs takes a round trip to the X server for each, and the game builds
// the same four fonts again at every level load: so each font's glyphs are rasterised
// once per GL context into lists of the layer's own, kept for the run, and every build
// of that font (the first included) fills the caller's lists with calls of those.
// Where Mesa's glXUseXFont differs: it leaves the space without its advance and raises
// GL_OUT_OF_MEMORY, so the space's list is rebuilt as a blank bitmap that advances by
// the space's width, and the GL errors the call raised are cleared.
// Returns false, building nothing, when dc is null or no font can be loaded.
#pragma once

#include <GL/glew.h>

#include "platform/windows/WinTypes.h"

bool buildFontBitmaps(HDC dc, const char* face, int height, int weight, int first, int count,
                      GLuint listBase);
