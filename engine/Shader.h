// Building the game's GLSL programs from shader files under "./Shader/".
//
// A shader is compiled from the file's text (read line by line, at most 1023
// characters a line, each line followed by a line break so that line comments and
// preprocessor lines keep their meaning). Compile and link failures are reported on
// standard error with the GL's log; a failure never stops the game. A program that
// did not link in the end is not drawn with: binding it would fail in every frame, so
// the game draws with no program (0) in its place. Programs and shaders are never
// deleted.
#pragma once

#include <GL/glew.h>

#include <string>

// The file's text, or empty text when it cannot be read: missing, not a regular file
// (a FIFO, a directory) or larger than 1 MiB.
std::string readTextFile(const char* path);

// A new program holding the compiled shader, linked once.
GLuint createProgram(const char* path, bool vertex);

// Adds the compiled shader to the program and links it again; returns the program to
// draw with: the program, or 0 (no program) when it did not link.
GLuint addShader(const char* path, bool vertex, GLuint program);

// The location of a uniform in the program to draw with; -1 for no program (0), which
// has no uniforms to ask for.
GLint uniformLocation(GLuint program, const char* name);

// Sets an integer uniform of the bound program; a location of -1 (no such uniform, or
// no program bound) is left alone, where the GL would report an error for no program.
void setUniform(GLint location, int value);
