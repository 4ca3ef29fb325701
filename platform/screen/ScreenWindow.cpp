#include "platform/screen/ScreenWindow.h"

#include <GL/glew.h>  // the framebuffer types and names; its entry points are not loaded yet

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// GLEW is initialised only after the window exists, so the framebuffer entry points
// the screen needs from the start are looked up here.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer;
};

struct Screen {
    bool offscreen = false;
    GLuint framebuffer = 0;
    ScreenFit fit{};
    FramebufferCalls gl{};
    void (*reshape)(int, int) = nullptr;
    void (*mouse)(int, int, int, int) = nullptr;
    void (*passiveMotion)(int, int) = nullptr;
};

Screen screen;

template <typename Call>
Call lookUp(const char* name) {
    return reinterpret_cast<Call>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

bool hasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    std::istringstream words(all ? all : "");
    std::string word;
    while (words >> word) {
        if (word == name)
            return true;
    }
    return false;
}

// Mesa hands out an entry point for any name, so the version or the extension decides.
bool hasFramebufferObjects() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return (version && std::atoi(version) >= 3) || hasExtension("GL_ARB_framebuffer_object");
}

bool fitsRenderbuffer(int width, int height) {
    GLint maxRenderbuffer = 0;
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    return width >= 1 && height >= 1 && width <= std::min(maxRenderbuffer, maxViewport[0]) &&
           height <= std::min(maxRenderbuffer, maxViewport[1]);
}

FramebufferCalls lookUpFramebufferCalls() {
    return {lookUp<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers"),
            lookUp<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer"),
            lookUp<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers"),
            lookUp<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer"),
            lookUp<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage"),
            lookUp<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer"),
            lookUp<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus"),
            lookUp<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer")};
}

void attachRenderbuffer(const FramebufferCalls& gl, GLenum format, GLenum attachment, int width,
                        int height) {
    GLuint renderbuffer = 0;
    gl.genRenderbuffers(1, &renderbuffer);
    gl.bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    gl.renderbufferStorage(GL_RENDERBUFFER, format, width, height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
}

// The offscreen screen, left bound; 0 where the GL cannot complete it.
GLuint createScreenFramebuffer(const FramebufferCalls& gl, int width, int height) {
    GLuint framebuffer = 0;
    gl.genFramebuffers(1, &framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attachRenderbuffer(gl, GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
    attachRenderbuffer(gl, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, width, height);
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return framebuffer;
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
}

void useOffscreenScreen(int width, int height) {
    if (!hasFramebufferObjects() || !fitsRenderbuffer(width, height))
        return;
    screen.gl = lookUpFramebufferCalls();
    screen.framebuffer = createScreenFramebuffer(screen.gl, width, height);
    screen.offscreen = screen.framebuffer != 0;
}

void reshapeOnScreen(int width, int height) {
    screen.fit.windowWidth = width;
    screen.fit.windowHeight = height;
    screen.reshape(screen.fit.screenWidth, screen.fit.screenHeight);
}

void mouseOnScreen(int button, int state, int x, int y) {
    const PixelPoint at = windowToScreen(screen.fit, x, y);
    screen.mouse(button, state, at.x, at.y);
}

void passiveMotionOnScreen(int x, int y) {
    const PixelPoint at = windowToScreen(screen.fit, x, y);
    screen.passiveMotion(at.x, at.y);
}

// The window's whole back buffer: black bars around the scaled screen. The clear
// colour is the game's, so it is put back.
void drawScreenIntoWindow() {
    const FramebufferCalls& gl = screen.gl;
    const ScreenFit& fit = screen.fit;
    const PixelRect picture = pictureInWindow(fit);
    const int bottom = fit.windowHeight - picture.y - picture.height;
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    gl.blitFramebuffer(0, 0, fit.screenWidth, fit.screenHeight, picture.x, bottom,
                       picture.x + picture.width, bottom + picture.height, GL_COLOR_BUFFER_BIT,
                       GL_LINEAR);
}

}  // namespace

void openScreenWindow(int width, int height) {
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(std::max(width, 1), std::max(height, 1));
    glutCreateWindow("GLUT");
    glutFullScreen();
    const int displayWidth = glutGet(GLUT_SCREEN_WIDTH);
    const int displayHeight = glutGet(GLUT_SCREEN_HEIGHT);
    screen.fit = {width, height, displayWidth, displayHeight};
    if (displayWidth != width || displayHeight != height)
        useOffscreenScreen(width, height);
}

unsigned int screenFramebuffer() {
    return screen.framebuffer;
}

void swapScreenBuffers() {
    if (screen.offscreen)
        drawScreenIntoWindow();
    glutSwapBuffers();
    if (screen.offscreen)
        screen.gl.bindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
}

void screenReshapeFunc(void (*callback)(int, int)) {
    screen.reshape = callback;
    glutReshapeFunc(screen.offscreen ? reshapeOnScreen : callback);
}

void screenMouseFunc(void (*callback)(int, int, int, int)) {
    screen.mouse = callback;
    glutMouseFunc(screen.offscreen ? mouseOnScreen : callback);
}

void screenPassiveMotionFunc(void (*callback)(int, int)) {
    screen.passiveMotion = callback;
    glutPassiveMotionFunc(screen.offscreen ? passiveMotionOnScreen : callback);
}

PixelPoint screenToWindowPixel(int x, int y) {
    if (!screen.offscreen)
        return {x, y};
    return screenToWindow(screen.fit, x, y);
}
