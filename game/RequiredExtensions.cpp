/*
 * Checks a fixed table of OpenGL extensions and stops start-up with an exception at the first one
 * that is absent.
 */
#include "game/RequiredExtensions.h"

#include <GL/glew.h>

#include "engine/Exception.h"

namespace {

struct RequiredExtension {
    GLboolean present;
    const char* missingText;
};

}  // namespace

void requireExtensions() {
    // The GLEW flags are read while the table is built, so glewInit must have succeeded before;
    // until then they are zero and the first entry would throw.
    const RequiredExtension extensions[] = {
        {GLEW_ARB_vertex_program,
         "WARNUNG: Ihre Grafikkarte besitzt keine Möglichkeit Shader-Programme zu laden"},
        {GLEW_ARB_vertex_buffer_object,
         "WARNUNG: Ihre Grafikkarte besitzt keine Unterstützung für VBO"},
        {GLEW_ARB_depth_texture,
         "WARNUNG: Ihre Grafikkarte besitzt keine Unterstützung von Tiefentexturen"},
        {GLEW_ARB_fragment_program, "WARNUNG: Ihre Grafikkarte unterstützt keine Fragment-Shader"},
        {GLEW_ARB_vertex_shader, "WARNUNG: Ihre Grafikkarte unterstützt keine Vertex-Shader"},
        {GLEW_ARB_shader_objects, "WARNUNG: Ihre Grafikkarte unterstützt keine Shader-Objekte"},
    };
    for (const auto& extension : extensions) {
        if (!extension.present)
            throw Exception(extension.missingText);
    }
}
