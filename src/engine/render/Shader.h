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
  Shader(std::string vertex, std::string fragment)
      : vertex(std::move(vertex)), fragment(std::move(fragment)) {}

  const std::string vertex;
  const std::string fragment;
};

}  // namespace dusk
