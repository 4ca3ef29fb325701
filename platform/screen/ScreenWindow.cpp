#include "platform/screen/ScreenWindow.h"

#include <GL/glew.h>  // the framebuffer types and names; its entry points are not loaded yet

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/screen/ScreenLimits.h"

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
    bool fitted = false;     // the window shows a screen of the fixed size in fit
    bool offscreen = false;  // the window has another size: the game draws offscreen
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

// The offscreen screen is made when the window first takes another size than the
// screen, and kept; while the window has the screen's size, the game draws into the
// window. Where the GL cannot complete the offscreen screen, the window is the screen.
void followWindowSize(int width, int height) {
    screen.fit.windowWidth = width;
    screen.fit.windowHeight = height;
    screen.offscreen = width != screen.fit.screenWidth || height != screen.fit.screenHeight;
    if (screen.offscreen && screen.framebuffer == 0)
        screen.framebuffer =
            createScreenFramebuffer(screen.gl, screen.fit.screenWidth, screen.fit.screenHeight);
    if (screen.offscreen && screen.framebuffer == 0)
        screen.fitted = screen.offscreen = false;
    screen.gl.bindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer());
}

void reshapeOnScreen(int width, int height) {
    if (screen.fitted)
        followWindowSize(width, height);  // gives the fit up where no offscreen screen can be made
    if (screen.fitted)
        screen.reshape(screen.fit.screenWidth, screen.fit.screenHeight);
    else
        screen.reshape(width, height);
}

PixelPoint onScreen(int x, int y) {
    return screen.fitted ? windowToScreen(screen.fit, x, y) : PixelPoint{x, y};
}

void mouseOnScreen(int button, int state, int x, int y) {
    const PixelPoint at = onScreen(x, y);
    screen.mouse(button, state, at.x, at.y);
}

void passiveMotionOnScreen(int x, int y) {
    const PixelPoint at = onScreen(x, y);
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
    const int displayWidth = glutGet(GLUT_SCREEN_WIDTH);
    const int displayHeight = glutGet(GLUT_SCREEN_HEIGHT);
    glutInitWindowPosition(0, 0);
    glutInitWindowSize(displayWidth, displayHeight);
    glutCreateWindow("GLUT");
    glutFullScreen();
    screen.fit = {width, height, displayWidth, displayHeight};
    screen.fitted = hasFramebufferObjects() && screenFits(width, height, glScreenLimit());
    if (!screen.fitted)
        return;
    screen.gl = lookUpFramebufferCalls();
    followWindowSize(displayWidth, displayHeight);
}

unsigned int screenFramebuffer() {
    return screen.offscreen ? screen.framebuffer : 0;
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
    glutReshapeFunc(reshapeOnScreen);
}

void screenMouseFunc(void (*callback)(int, int, int, int)) {
    screen.mouse = callback;
    glutMouseFunc(mouseOnScreen);
}

void screenPassiveMotionFunc(void (*callback)(int, int)) {
    screen.passiveMotion = callback;
    glutPassiveMotionFunc(passiveMotionOnScreen);
}

PixelPoint screenToWindowPixel(int x, int y) {
    if (!screen.fitted)
        return {x, y};
    return screenToWindow(screen.fit, x, y);
}
