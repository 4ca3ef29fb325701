// The six shader files build into the game's three programs on Mesa with the game's
// own program building, without errors and without compiler warnings, and offer the
// samplers that the frame drawing sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataSupport.h"
#include "engine/Shader.h"

namespace {

// One row per program: the base name, which gets .vert and .frag appended, and the uniforms that
// need a location after linking. A row without samplers still has its build, link status and logs
// checked.
struct ProgramFiles {
    const char* name;
    std::vector<const char*> samplers;
};

// Joins the compile logs of the shaders attached to the program, four at most. The program's own
// link log is not part of it.
std::string shaderLogs(GLuint program) {
    GLuint shaders[4];
    GLsizei count = 0;
    glGetAttachedShaders(program, 4, &count, shaders);
    std::string logs;
    for (GLsizei i = 0; i < count; ++i) {
        GLint length = 0;
        glGetShaderiv(shaders[i], GL_INFO_LOG_LENGTH, &length);
        // The GL counts the terminating null in this length, so a length of 1 would be an empty
        // text.
        if (length > 1) {
            std::string log(static_cast<std::size_t>(length), '\0');
            glGetShaderInfoLog(shaders[i], length, nullptr, log.data());
            logs += log;
        }
    }
    return logs;
}

}  // namespace

TEST(Shaders, EveryProgramBuildsWithoutErrorsOrWarningsAndHasItsSamplers) {
    const ProgramFiles programs[] = {{"ShadowMapping", {"ShadowMap", "Texture1"}},
                                     {"PerPixelShader", {}},
                                     {"TextureShader", {"Texture0"}}};
    for (const ProgramFiles& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string base = runPath(std::string("Shader/") + p.name);
        // The capture has to span both build calls, because their error text is searched for on
        // stderr. GetCapturedStderr() also ends it, so the next round can start its own.
        testing::internal::CaptureStderr();
        const GLuint program = createProgram((base + ".vert").c_str(), true);
        addShader((base + ".frag").c_str(), false, program);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("Shader couldn't"), std::string::npos) << errors;
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE);
        EXPECT_EQ(shaderLogs(program), "");
        for (const char* sampler : p.samplers) {
            // A location of -1 means that no active uniform has this name, which also happens when
            // a shader declares a sampler but the linker drops it as unused.
            EXPECT_GE(glGetUniformLocation(program, sampler), 0) << sampler;
        }
    }
}
