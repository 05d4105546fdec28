/*
 * Builds the programs, textures and drawing targets that the passes share. Everything here works
 * through the current context's bindings, and several calls leave theirs changed: making or
 * reading a target leaves its framebuffer bound. Callers therefore call Use before Set, and Bind
 * before drawing into a target. Shaders that do not build and targets that the device cannot draw
 * into end in a runtime_error.
 */
#include "engine/render/gl/objects.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zarv::gl {
namespace {

/// Everything at full precision, samplers too, whose default in a fragment shader is the lowest: the software
/// rasteriser works in full floats, and turns anything less into half floats and back at a cost in every pixel.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "precision highp sampler2DArray;\n";
using Message = std::array<char, 2048>;

// The preamble goes in front because the version line must be the very first, and the sources open
// with a line break.
void Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = fmt::format("{}{}", kPreamble, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    // Without a length the text is read up to its closing null, which a string_view need not have;
    // hence the copy.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while the program holds it. The log has to be read
    // before.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(name, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
}

// A name that the linked program does not use gives location -1, which GL ignores, so a misspelt
// one fails silently.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(name, uniform), value.x, value.y, value.z, value.w);
}

// The matrix lies column by column in memory, as GL expects, so it is not transposed.
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0][0]);
}

Target::Target(glm::ivec2 size, Depth depth, GLenum wrap) : size(size) {
    // The storage is immutable, so another size takes a new target.
    AllocateTexture(color, size, 1, wrap);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depth == Depth::With) {
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        // One buffer serves both depth and stencil. Without depth, the renderbuffer gets a name
        // but no storage.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw at {}x{}", size.x, size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer, and would otherwise keep the size of the last
    // target.
    glViewport(0, 0, size.x, size.y);
}

Bitmap Target::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, so rows are swapped end for end. Of five, 0 swaps with 4 and
    // 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

void AllocateTexture(GLuint texture, glm::ivec2 size, int levels, GLenum wrap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // With several levels, the nearest one is chosen and filtered within; a single level is only
    // filtered.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only bytes are normalised: 51 arrives as 0.2, while floats pass unchanged. The pointer
    // argument is really an offset in bytes into the bound buffer.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace zarv::gl
