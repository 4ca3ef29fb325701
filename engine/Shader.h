// Building the game's GLSL programs from shader files under "./Shader/".
//
// A shader is compiled from the file's text (read line by line, at most 1023
// characters a line, each line followed by a line break so that line comments and
// preprocessor lines keep their meaning). Compile and link failures are reported on
// standard error with the GL's log; a failure never stops the game, and the handle is
// used all the same. Programs and shaders are never deleted.
#pragma once

#include <GL/glew.h>

#include <string>

// The file's text, or empty text when it cannot be read: missing, not a regular file
// (a FIFO, a directory) or larger than 1 MiB.
std::string readTextFile(const char* path);

// A new program holding the compiled shader, linked once.
GLuint createProgram(const char* path, bool vertex);

// Adds the compiled shader to the program and links it again; returns the program.
GLuint addShader(const char* path, bool vertex, GLuint program);
