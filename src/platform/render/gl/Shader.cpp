/*
 * Builds GLSL programs on demand, one for each combination of switches, and keeps them for later
 * calls. Use packs its values into a number, has Link build the program if that number has none
 * yet, and makes it current. It needs a current GL context.
 */
#include "platform/render/gl/Shader.h"

#include "platform/core/Error.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace {
using InfoLog = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = 0;
    InfoLog log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // Only marks the shader: GL keeps it while it is attached, so it goes with the program.
    glDeleteShader(shader);
    Require(compiled, "A shader does not compile: {}", log.data());
}
} // namespace

uint32_t Shader::Use(std::initializer_list<bool> values) {
    uint32_t variant = 0;
    // The first value is the lowest bit: true, false, true gives 5.
    for (size_t i = 0; i < values.size(); ++i)
        variant |= static_cast<uint32_t>(values.begin()[i]) << i;
    GlObject& program = _programs[variant];
    if (program == 0)
        program = Link(variant);
    glUseProgram(program);
    return program;
}

GlObject Shader::Link(uint32_t variant) const {
    // The version has to come first in the source. Switches that are off are defined as 0, so
    // shaders can also use them as numbers.
    std::string head = "#version 300 es\nprecision highp float;\n";
    for (size_t i = 0; i < _switches.size(); ++i)
        head += fmt::format("#define {} {}\n", _switches[i], variant >> i & 1);
    const auto stage = [&](std::string_view direction, std::string_view body) {
        return fmt::format("{}#define VARYING {}\n{}{}", head, direction, _source.shared, body);
    };

    GlObject program = GlObject::NewProgram();
    AttachStage(program, GL_VERTEX_SHADER, stage("out", _source.vertex));
    AttachStage(program, GL_FRAGMENT_SHADER, stage("in", _source.fragment));
    glLinkProgram(program);

    GLint linked = 0;
    InfoLog log{};
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    Require(linked, "A shader does not link: {}", log.data());
    return program;
}
