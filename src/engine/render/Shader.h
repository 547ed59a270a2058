#pragma once

#include <memory>
#include <string>

namespace dusk {

// A shader program as source text; a renderer compiles it when it first draws with it.
//
// The vertex shader gets `a_position` (vec4, already in world space), `a_texCoord`, `a_color` and the matrix
// `u_projection`; the fragment shader gets `u_texture`. All colours, in and out, are multiplied by their
// alpha.
class Shader : public std::enable_shared_from_this<Shader> {
 public:
  // What draws a node that has no shader of its own.
  static constexpr const char* kUsualVertex = R"(
    uniform mat4 u_projection;
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    varying vec2 v_texCoord;
    varying lowp vec4 v_color;
    void main() {
      gl_Position = u_projection * a_position;
      v_texCoord = a_texCoord;
      v_color = a_color;
    })";
  static constexpr const char* kUsualFragment = R"(
    precision lowp float;
    uniform highp sampler2D u_texture;
    varying highp vec2 v_texCoord;
    varying vec4 v_color;
    void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

  Shader(std::string vertex, std::string fragment)
      : vertex(std::move(vertex)), fragment(std::move(fragment)) {}

  const std::string vertex;
  const std::string fragment;
};

}  // namespace dusk
