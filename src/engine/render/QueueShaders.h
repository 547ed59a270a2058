#pragma once

// The programs that the draw queue keeps for itself, beside the usual one of `Shader`.
namespace dusk::queue_shaders {

// The usual shader for shapes that are not tinted, which are most of them. A software renderer spends most of
// a frame in the fragment shader, and this one saves it a varying and a multiplication for each pixel.
inline constexpr const char* kUntintedVertex = R"(
  uniform mat4 u_projection;
  attribute vec4 a_position;
  attribute vec2 a_texCoord;
  varying vec2 v_texCoord;
  void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
  })";

// A sampler's precision is low unless it says otherwise, and then a software renderer hands each sample on as
// a half float, converting every channel twice; at high precision the same 8-bit texels come out the same
// and cost about a sixth less a pixel. Only at high precision does that renderer fill the upright quads of
// tiles that hold nothing else in 8-bit steps, several times faster, within a few levels of each channel.
inline constexpr const char* kUntintedFragment = R"(
  precision lowp float;
  uniform highp sampler2D u_texture;
  varying highp vec2 v_texCoord;
  void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

inline constexpr const char* kPlainFragment = R"(
  varying lowp vec4 v_color;
  void main() { gl_FragColor = v_color; })";

inline constexpr const char* kCutOutFragment = R"(
  precision mediump float;
  uniform sampler2D u_texture;
  uniform float u_threshold;
  varying highp vec2 v_texCoord;
  void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
  })";

}  // namespace dusk::queue_shaders
