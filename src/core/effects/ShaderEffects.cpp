/*
 * Draws nodes in grey by giving them a fragment shader that replaces each colour with a weighted
 * sum of its red, green and blue. The fixed looks mostly take their shader from one shared set in
 * the process context, while setShaderEffect builds a new one for its weights. The GameMgr
 * functions add a null check in front.
 */
#include "core/effects/ShaderEffects.h"

#include <fmt/format.h>

#include "engine/base/Context.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

// The renderer places every vertex in the world itself, so one vertex shader serves for all of these.
std::shared_ptr<Shader> shaderOf(std::string fragment) {
  return std::make_shared<Shader>(Shader::kUsualVertex, std::move(fragment));
}

namespace ShaderFrags {

std::string Frag2Fmt(float wr, float wg, float wb, float wa) {
  // The doubled braces come out as single ones. {:f} writes 1 as "1.000000", and the decimal point
  // matters: GLSL ES does not multiply a vec4 by an integer. The last factor scales colour and
  // alpha together.
  return fmt::format(R"(
    precision mediump float;
    uniform sampler2D u_texture;
    varying highp vec2 v_texCoord;
    void main() {{
      vec4 texel = texture2D(u_texture, v_texCoord);
      float grey = dot(texel.rgb, vec3({:f}, {:f}, {:f}));
      gl_FragColor = vec4(grey, grey, grey, texel.a) * {:f};
    }})",
                     wr, wg, wb, wa);
}

// The luma weights of ITU-R BT.709.
std::string luma(float alpha) { return Frag2Fmt(0.2126f, 0.7152f, 0.0722f, alpha); }
// The weights add up to 1, so white stays white and pure green becomes a grey of 0.7152.
std::string GreyScale() { return luma(1); }
std::string GreyAndFade() { return luma(0.2f); }
// The float divisor gives 100 / 255 = 0.392; an integer division would give 0 and draw nothing.
std::string Locked() { return Frag2Fmt(0.3f, 0.59f, 0.11f, ShaderEffects::kLockedOpacity / 255.f); }

}  // namespace ShaderFrags

struct SharedShaders {
  std::shared_ptr<Shader> grey = shaderOf(ShaderFrags::GreyScale());
  // The same source as `grey` but a separate Shader object, so the two do not compare equal as
  // pointers.
  std::shared_ptr<Shader> secondGrey = shaderOf(ShaderFrags::GreyScale());
  std::shared_ptr<Shader> greyAndFade = shaderOf(ShaderFrags::GreyAndFade());
  std::shared_ptr<Shader> locked = shaderOf(ShaderFrags::Locked());
};

SharedShaders& shared() { return processContext().get<SharedShaders>(); }

}  // namespace

void ShaderEffects::setGreyEffect(Node& node) { node.setShader(shared().grey); }

// Without a shader the node gets the renderer's usual one, and shares its neighbours' batch again.
void ShaderEffects::resetGLState(Node& node) { node.setShader(nullptr); }

void ShaderEffects::setGreyFadeEffect(Node& node) { node.setShader(shared().greyAndFade); }

// Weights that add up to more than 1 brighten: with the defaults a mid grey of 0.5 sums to 1.5 and
// shows as white.
void ShaderEffects::setShaderEffect(Node& node, float wr, float wg, float wb, float wa) {
  node.setShader(shaderOf(ShaderFrags::Frag2Fmt(wr, wg, wb, wa)));
}

void ShaderEffects::setLockedEffect(Node& node) { node.setShader(shared().locked); }

// Goes through setShaderEffect, so unlike the other fixed looks it makes a new shader on each
// call.
void ShaderEffects::setGreyEffect1(Node& node) { setShaderEffect(node, 0.4f, 0.4f, 0.2f, 1); }

void ShaderEffects::setGreyEffect2(Node& node) { node.setShader(shared().secondGrey); }

void ShaderEffects::setBtGreyEffect(Node&) { shared(); }

void ShaderEffects::prepare() {
  const SharedShaders& shaders = shared();
  // The faded and the second grey shader are not part of this request.
  ProgramWarmup::getInstance().request({shaders.grey, shaders.locked});
}

// Only null is caught here; any other pointer must lead to a living node.
void GameMgr::setGreyEffect(Node* node) {
  if (node) ShaderEffects::setGreyEffect(*node);
}

void GameMgr::resetGLState(Node* node) {
  if (node) ShaderEffects::resetGLState(*node);
}

}  // namespace dusk
