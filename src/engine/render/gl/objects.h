#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace zarv::gl {

/// Owns one of the current context's objects.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    ~Handle() { Delete(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources leave out the version and precision lines. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name = 0;
};

/// A texture that can be drawn into.
class Target {
public:
    /// `With` also keeps a stencil, in which the world marks the pixels that a shadow caster took.
    enum class Depth { Without, With };

    Target(glm::ivec2 size, Depth depth, GLenum wrap = GL_CLAMP_TO_EDGE);

    glm::ivec2 Size() const { return size; }
    GLuint Color() const { return color; }
    /// Directs drawing here, over its whole size.
    void Bind() const;
    Bitmap Read() const;

private:
    glm::ivec2 size;
    Texture color;
    Renderbuffer depthBuffer;
    Framebuffer framebuffer;
};

/// Gives the texture storage and linear filtering, and leaves it bound.
void AllocateTexture(GLuint texture, glm::ivec2 size, int levels, GLenum wrap);
/// Describes one attribute of the bound vertex buffer. Bytes are read as fractions of 255.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace zarv::gl
