/*
 * Wraps the OpenGL ES objects used for drawing, creating them in constructors and deleting them in
 * destructors, so a context must be current for both. A program and a stream draw triangles into
 * whichever framebuffer is bound, and a canvas collects multisampled pixels until Resolve copies
 * them into a texture. The methods leave their bindings in place, so the order of calls matters.
 */
#include "engine/render/gl_objects.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tide {
namespace {

// Does not check the compilation: a shader that failed to compile makes the link fail, and the
// constructor of GlProgram reports that.
void AttachShader(GLuint program, GLenum type, const char* source) {
  // The version must be the very first line of a shader, so it goes in front of the source.
  const std::array parts{"#version 300 es\nprecision highp float;\n", source};
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader. OpenGL frees it once the program that it is attached to is gone.
  glDeleteShader(shader);
}

// Attaches to the framebuffer that is bound, so the canvas has to be bound first.
GLuint AttachBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

GlProgram::GlProgram(const char* vertex_source, const char* fragment_source) {
  AttachShader(id_, GL_VERTEX_SHADER, vertex_source);
  AttachShader(id_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(id_, reason.size(), nullptr, reason.data());
    // No destructor runs when a constructor throws, so the program is deleted here, after its log
    // has been read.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("cannot build a shader: ") + reason.data());
  }
  transform_ = glGetUniformLocation(id_, "transform");
}

void GlProgram::Use(const Mat4& transform) const {
  glUseProgram(id_);
  // Uniforms are written to the program in use, so glUseProgram has to come first.
  glUniformMatrix4fv(transform_, 1, GL_FALSE, &transform[0][0]);
}

GlStream::GlStream(std::size_t stride, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers this binding, so it must be bound before the index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  // Locations count up from 0 in the order of the list, which has to match the inputs of the
  // vertex shader.
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: an unsigned byte of 255 reaches the shader as 1. The
    // call also records the vertex buffer bound above.
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                          stride, reinterpret_cast<const void*>(attribute.offset));
  }
}

GlStream::~GlStream() {
  glDeleteVertexArrays(1, &array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GlStream::SetVertices(std::span<const std::byte> vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_STREAM_DRAW);
}

// Draws from the vertices of the last SetVertices, with the program in use.
void GlStream::Draw(std::span<const std::uint32_t> indices) {
  // Brings its index buffer along, so the upload below lands in indices_.
  glBindVertexArray(array_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
}

GlTexture::GlTexture(int width, int height) {
  glGenTextures(1, &id_);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  // There is a single level, so the filter is one that reads no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &id_);
}

// Made on the first call, so a texture that is never drawn into has none. That call also leaves it
// bound for drawing.
GLuint GlTexture::Framebuffer() {
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
  }
  return framebuffer_;
}

GlCanvas::GlCanvas(int width, int height, int samples) : width_(width), height_(height) {
  glGenFramebuffers(1, &framebuffer_);
  Bind();
  color_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
  depth_ = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
}

GlCanvas::~GlCanvas() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

void GlCanvas::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void GlCanvas::Resolve(GlTexture& picture) const {
  // Replaces the canvas as the framebuffer to draw into, so call Bind again before drawing more on
  // it.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.Framebuffer());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Copying from a multisampled buffer is what merges the samples. It requires equal rectangles
  // and formats on both sides.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tide
