// Building GLSL programs from shader files in a real GL: good files link, missing and
// broken ones are reported on standard error with the GL's log and the game goes on.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Shader.h"
#include "tests/support/GlWindow.h"

namespace {

// Line comments and a preprocessor line: they only work when every line keeps its
// line break.
const char* const vertexSource =
    "#version 110\n"
    "// the position as the fixed pipeline would compute it\n"
    "void main() {\n"
    "    gl_Position = ftransform(); // no own transform\n"
    "}\n";
const char* const fragmentSource =
    "#version 110\n"
    "#define RED vec4(1.0, 0.0, 0.0, 1.0)\n"
    "void main() { gl_FragColor = RED; } // the end";  // no line break at the end

// Shader files written for one test and removed after it.
class TempFiles {
  public:
    // Failed removals are ignored, so a path written twice, and therefore listed twice, does no
    // harm.
    ~TempFiles() {
        for (const auto& path : written)
            std::remove(path.c_str());
    }
    // Binary mode keeps \r\n as given. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before the path is returned. Writing a name again replaces
    // the earlier contents.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = testing::TempDir() + "shader_test_" + name;
        std::ofstream(path, std::ios::binary) << text;
        written.push_back(path);
        return path;
    }

  private:
    std::vector<std::string> written;
};

class ShaderGl : public gltest::GlTest {
  protected:
    // Runs the two steps in the order they depend on: createProgram makes the program from the
    // vertex file, then addShader adds the fragment file to it and returns what to draw with, 0
    // after a failure. Both captures are closed before returning, because gtest allows one at a
    // time per stream and tests call this in a loop.
    GLuint build(const std::string& vertexPath, const std::string& fragmentPath) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const GLuint program = createProgram(vertexPath.c_str(), true);
        drawWith = addShader(fragmentPath.c_str(), false, program);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return program;
    }
    static GLint linkStatus(GLuint program) {
        // GL leaves the value alone when the query fails, so -1 stays distinct from GL_FALSE.
        GLint linked = -1;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        return linked;
    }

    // Each test gets a fresh fixture, so its shader files go when the test ends.
    TempFiles files;
    GLuint drawWith = 0;  // what addShader returned
    std::string out;
    std::string err;
};

TEST_F(ShaderGl, AProgramFromGoodFilesLinksAndDraws) {
    const GLuint program =
        build(files.write("good.vert", vertexSource), files.write("good.frag", fragmentSource));
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "");
    EXPECT_EQ(linkStatus(program), GL_TRUE);
    EXPECT_EQ(drawWith, program) << "a linked program is drawn with";

    glUseProgram(program);
    // The rectangle covers the whole window, so any pixel will do. Green at 0 tells the shader's
    // red from GL's initial white.
    glRectf(-1, -1, 1, 1);
    glUseProgram(0);
    const gltest::Rgba pixel = gltest::readPixel(10, 10);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST_F(ShaderGl, WindowsLineEndsBuildLikePlainOnes) {
    std::string crlf;
    // Turns each \n into \r\n. The vertex text is used because its #version line and its comments
    // depend on where lines end.
    for (const char* c = vertexSource; *c; ++c)
        crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    const GLuint program =
        build(files.write("crlf.vert", crlf), files.write("crlf.frag", fragmentSource));
    EXPECT_EQ(err, "");
    EXPECT_EQ(linkStatus(program), GL_TRUE);
}

TEST_F(ShaderGl, FailuresAreReportedWithTheGlLogAndDrawnWithNoProgram) {
    const std::string vertex = files.write("ok.vert", vertexSource);
    const struct {
        const char* name;
        std::string fragmentPath;
        const char* report;
    } cases[] = {
        {"missing fragment shader", testing::TempDir() + "no_such_shader.frag", "Shader couldn't"},
        {"syntax error", files.write("broken.frag", "void main() { gl_FragColor = ; }\n"),
         "Shader couldn't load: "},
        {"undeclared name", files.write("undeclared.frag", "void main() { gl_FragColor = x; }\n"),
         "Shader couldn't load: "},
    };
    for (const auto& c : cases) {
        const GLuint program = build(vertex, c.fragmentPath);
        // The program object outlives a failed fragment shader but stays unlinked; the 0 in
        // drawWith is what keeps it from being drawn with.
        EXPECT_NE(program, 0u) << c.name;
        EXPECT_NE(err.find(c.report), std::string::npos) << c.name << ": " << err;
        EXPECT_GT(err.size(), std::string(c.report).size() + 2)
            << c.name << ": the GL's log follows the report";
        EXPECT_EQ(out, "") << c.name;
        EXPECT_EQ(linkStatus(program), GL_FALSE) << c.name;
        EXPECT_EQ(drawWith, 0u) << c.name << ": no program in place of the broken one";
        // A uniform of program 0 is simply not found. Putting that question to GL itself would
        // raise an error, which the check after the loop would report.
        EXPECT_EQ(uniformLocation(drawWith, "Texture0"), -1) << c.name;
    }
    EXPECT_TRUE(gltest::takeGlErrors().empty());
}

TEST(ReadTextFile, KeepsEveryLineWithItsBreak) {
    TempFiles files;
    const struct {
        const char* name;
        std::string contents;
        std::string text;
    } cases[] = {
        {"plain lines", "a\nb\n", "a\nb\n"},
        {"last line without break", "a\nb", "a\nb\n"},
        {"windows line ends", "a\r\nb\r\n", "a\nb\n"},
        {"empty lines", "\n\nx\n", "\n\nx\n"},
        {"empty file", "", ""},
        {"a line longer than 1023 characters ends the text",
         "head\n" + std::string(1500, 'x') + "\nlost\n", "head\n" + std::string(1023, 'x') + "\n"},
    };
    for (const auto& c : cases) {
        // All cases share one file name, each overwriting the last. The text ends in a line break
        // even if the file does not, while an empty file gains none. Of the 1500 characters 1023
        // are kept, and the line after them is dropped.
        EXPECT_EQ(readTextFile(files.write("text", c.contents).c_str()), c.text) << c.name;
    }
    EXPECT_EQ(readTextFile((testing::TempDir() + "no_such_file.txt").c_str()), "");
}

// A shader path that names no regular file, or a file far larger than any shader, reads
// as empty text at once: a FIFO without a writer must not block the start-up.
TEST(ReadTextFile, WhatIsNotARegularShaderFileReadsAsEmpty) {
    TempFiles files;
    const std::string process = std::to_string(getpid());  // suites run side by side
    const std::string fifo = files.write("fifo_" + process, "");
    // mkfifo fails on an existing path. The plain file was written first just to have the path
    // listed for removal, which then removes the FIFO.
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = files.write("huge_" + process, "void main() {}\n");
    // Extends the file to one byte over 1 MiB, filled with zeros. It still begins with a valid
    // shader, so the empty result comes from its size and not from its first line.
    ASSERT_EQ(truncate(huge.c_str(), (1 << 20) + 1), 0);
    EXPECT_EQ(readTextFile(fifo.c_str()), "");
    EXPECT_EQ(readTextFile(huge.c_str()), "");
    EXPECT_EQ(readTextFile(testing::TempDir().c_str()), "");  // a directory
}

}  // namespace
