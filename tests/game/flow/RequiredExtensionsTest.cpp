// The six extension checks of start-up, each alone and in their order, on the real GL
// with GLEW's answers switched off one by one (Mesa cannot remove some of them alone).
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Exception.h"
#include "game/RequiredExtensions.h"

namespace {

struct Check {
    GLboolean* glewAnswer;
    const char* missingText;
};

const Check checks[] = {
    {&__GLEW_ARB_vertex_program,
     "WARNUNG: Ihre Grafikkarte besitzt keine Möglichkeit Shader-Programme zu laden"},
    {&__GLEW_ARB_vertex_buffer_object,
     "WARNUNG: Ihre Grafikkarte besitzt keine Unterstützung für VBO"},
    {&__GLEW_ARB_depth_texture,
     "WARNUNG: Ihre Grafikkarte besitzt keine Unterstützung von Tiefentexturen"},
    {&__GLEW_ARB_fragment_program, "WARNUNG: Ihre Grafikkarte unterstützt keine Fragment-Shader"},
    {&__GLEW_ARB_vertex_shader, "WARNUNG: Ihre Grafikkarte unterstützt keine Vertex-Shader"},
    {&__GLEW_ARB_shader_objects, "WARNUNG: Ihre Grafikkarte unterstützt keine Shader-Objekte"},
};

// Switches GLEW's answers off for the checks from..to and puts them back afterwards.
class MissingExtensions {
public:
    MissingExtensions(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i <= to; ++i) {
            kept.push_back(*checks[i].glewAnswer);
            *checks[i].glewAnswer = GL_FALSE;
        }
        first = from;
    }
    ~MissingExtensions() {
        for (std::size_t i = 0; i < kept.size(); ++i)
            *checks[first + i].glewAnswer = kept[i];
    }

private:
    std::size_t first = 0;
    std::vector<GLboolean> kept;
};

// The message of the Exception thrown, or "" when none was.
std::string failureOfTheChecks() {
    try {
        requireExtensions();
    } catch (const Exception&) {
        return Exception::message;
    }
    return "";
}

TEST(RequiredExtensions, TheRealGlHasEveryOne) {
    for (const Check& check : checks)
        EXPECT_TRUE(*check.glewAnswer) << check.missingText;
    EXPECT_EQ(failureOfTheChecks(), "");
}

TEST(RequiredExtensions, EachMissingOneIsNamedAndEarlierChecksComeFirst) {
    const std::size_t last = std::size(checks) - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        {
            const MissingExtensions alone(i, i);
            EXPECT_EQ(failureOfTheChecks(), checks[i].missingText) << "missing alone: " << i;
        }
        const MissingExtensions withAllLater(i, last);
        EXPECT_EQ(failureOfTheChecks(), checks[i].missingText) << "missing from " << i << " on";
    }
    EXPECT_EQ(failureOfTheChecks(), "") << "every answer put back";
}

}  // namespace
