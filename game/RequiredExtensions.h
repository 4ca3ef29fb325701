// The OpenGL extensions the game cannot run without, checked once GLEW is initialised.
#pragma once

// Throws Exception with the German text of the first missing extension, in the order
// vertex programs, vertex buffers, depth textures, fragment programs, vertex shaders,
// shader objects.
void requireExtensions();
