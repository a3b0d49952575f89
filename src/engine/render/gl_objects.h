#pragma once

// Owners of OpenGL objects, for the renderer alone.

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/core/math.h"

namespace tide {

class GlObject {
 public:
  GlObject() = default;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
};

// A pair of shaders, whose vertex shader has a `uniform mat4 transform`.
class GlProgram : GlObject {
 public:
  // The sources go without their version line. Throws when they do not link.
  GlProgram(const char* vertex_source, const char* fragment_source);
  ~GlProgram() { glDeleteProgram(id_); }

  void Use(const Mat4& transform) const;

 private:
  GLuint id_ = glCreateProgram();
  GLint transform_ = -1;
};

// Triangles that are sent anew for each draw.
class GlStream : GlObject {
 public:
  struct Attribute {
    int count;
    GLenum type;
    std::size_t offset;
  };

  GlStream(std::size_t stride, std::initializer_list<Attribute> attributes);
  ~GlStream();

  void SetVertices(std::span<const std::byte> vertices);
  void Draw(std::span<const std::uint32_t> indices);

 private:
  GLuint array_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
};

// A smoothly filtered RGBA texture.
class GlTexture : GlObject {
 public:
  GlTexture(int width, int height);
  ~GlTexture();

  void Bind() const { glBindTexture(GL_TEXTURE_2D, id_); }
  // A framebuffer that draws into it.
  GLuint Framebuffer();

 private:
  GLuint id_ = 0;
  GLuint framebuffer_ = 0;
};

// The colour, depth and stencil buffers that a camera draws into.
class GlCanvas : GlObject {
 public:
  GlCanvas(int width, int height, int samples);
  ~GlCanvas();

  Vec2 Size() const { return Vec2(width_, height_); }
  void Bind() const;
  // Averages the samples of each pixel into `picture`, which has the same size.
  void Resolve(GlTexture& picture) const;

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace tide
