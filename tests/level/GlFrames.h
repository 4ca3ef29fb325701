// Looking at what the level draws in the test window: the frame's pixels, and the
// primitives that reach the window (GL feedback, which reports even sub-pixel ones).
#pragma once

#include <GL/glew.h>

#include <vector>

inline constexpr int frameSize = 256;

inline std::vector<unsigned char> framePixels() {
    std::vector<unsigned char> pixels(frameSize * frameSize * 4);
    glReadPixels(0, 0, frameSize, frameSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

struct FeedbackVertex {
    float x;
    float y;
};

// The window positions of every polygon vertex the drawing sends, polygon after polygon.
template <class Draw>
std::vector<std::vector<FeedbackVertex>> feedbackPolygons(Draw draw) {
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<std::vector<FeedbackVertex>> polygons;
    for (GLint at = 0; at < used;) {
        const GLint token = static_cast<GLint>(buffer[at++]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint count = static_cast<GLint>(buffer[at++]);
            std::vector<FeedbackVertex> polygon;
            for (GLint v = 0; v < count; ++v, at += 2)
                polygon.push_back({buffer[at], buffer[at + 1]});
            polygons.push_back(polygon);
        } else if (token == GL_POINT_TOKEN || token == GL_PASS_THROUGH_TOKEN) {
            at += token == GL_POINT_TOKEN ? 2 : 1;
        } else {  // line tokens
            at += 4;
        }
    }
    return polygons;
}
