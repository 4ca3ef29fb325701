/*
 * Turns shader files into linked GL programs: a file is read into text, compiled, attached and
 * linked. createProgram() starts a program with one shader and addShader() completes it; the value
 * addShader() returns is the one to draw with. uniformLocation() and setUniform() accept the 0 and
 * -1 that a failed link leads to, so callers need no checks of their own.
 */
#include "engine/Shader.h"

#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/files/RegularFile.h"

namespace {

constexpr std::streamsize lineBufferSize = 1024;
// 1 MiB: hundreds of times the game's largest shader.
constexpr std::uint64_t maxShaderFileBytes = 1u << 20;

// Shaders and programs have separate query functions, so the caller passes the pair that matches
// the object.
template <class GetLength, class GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing null and is 0 when there is no log; one zero byte
    // then still gives a valid empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), &length, log.data());
    return std::string(log.data());
}

// Text mode as the shader files were written for: a Windows line end counts as a
// plain one.
void appendLine(std::string& text, const char* line) {
    std::string_view view(line);
    if (!view.empty() && view.back() == '\r')
        view.remove_suffix(1);
    text += view;
    text += '\n';
}

GLuint compileShader(const char* path, bool vertex) {
    const std::string text = readTextFile(path);
    // This points into text, which must stay alive until glShaderSourceARB has copied it; the null
    // length array means the source ends at its null character.
    const GLcharARB* source = text.c_str();
    const GLuint shader =
        glCreateShaderObjectARB(vertex ? GL_VERTEX_SHADER_ARB : GL_FRAGMENT_SHADER_ARB);
    glShaderSourceARB(shader, 1, &source, nullptr);
    glCompileShaderARB(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        const std::string log = infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        std::fprintf(stderr, "Shader couldn't load: %s\n", log.c_str());
    }
    // The handle is returned even after a failed compilation; the link that follows then fails and
    // is reported as well.
    return shader;
}

bool linkProgram(GLuint program) {
    glLinkProgramARB(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string log = infoLog(program, glGetProgramiv, glGetProgramInfoLog);
        std::fprintf(stderr, "Shader couldn't link: %s\n", log.c_str());
    }
    return linked != 0;
}

}  // namespace

std::string readTextFile(const char* path) {
    std::string text;
    const FileContents contents = readRegularFile(path, maxShaderFileBytes);
    if (contents.status != FileStatus::ok)
        return text;
    std::istringstream file(contents.bytes);
    char line[lineBufferSize];
    // getline() fails at the end of the text and also on an overlong line, but only the end sets
    // eof, which the check after the loop uses.
    while (file.getline(line, lineBufferSize))
        appendLine(text, line);
    // A line too long for the buffer ends the reading after its first 1023 characters.
    if (file.fail() && !file.eof())
        appendLine(text, line);
    return text;
}

GLuint createProgram(const char* path, bool vertex) {
    const GLuint shader = compileShader(path, vertex);
    const GLuint program = glCreateProgramObjectARB();
    glAttachShader(program, shader);
    // The result is ignored because addShader() links again once its shader is attached.
    linkProgram(program);
    return program;
}

GLuint addShader(const char* path, bool vertex, GLuint program) {
    const GLuint shader = compileShader(path, vertex);
    glAttachShader(program, shader);
    return linkProgram(program) ? program : 0;
}

GLint uniformLocation(GLuint program, const char* name) {
    return program == 0 ? -1 : glGetUniformLocationARB(program, name);
}

void setUniform(GLint location, int value) {
    if (location != -1) glUniform1iARB(location, value);
}
