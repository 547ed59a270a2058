#pragma once

namespace dusk {
class Node;
}

// Makes a node draw grey, as locked things do, or normally again. A grey node ignores its tint and opacity;
// its children are not affected.
namespace dusk::ShaderEffects {

void setGreyEffect(Node& node);
void resetGLState(Node& node);
// Grey at a fifth of the image's alpha.
void setGreyFadeEffect(Node& node);

// A grey of these weights of red, green and blue, at `wa` of the alpha. Each call makes a shader of its own.
void setShaderEffect(Node& node, float wr = 1, float wg = 1, float wb = 1, float wa = 1);
// How far a locked thing fades, of 255.
inline constexpr int kLockedOpacity = 100;
// A grey at that share of the alpha, as a locked hero's icon, which would otherwise not show its opacity.
// The shader is shared and made ready with the usual grey one.
void setLockedEffect(Node& node);
void setGreyEffect1(Node& node);
// The same picture as `setGreyEffect`, from a second shared shader.
void setGreyEffect2(Node& node);
// Only makes the shared grey shader.
void setBtGreyEffect(Node& node);
// Asks the renderer to make the shared grey and locked shaders ready, so that the first grey picture of a
// screen does not hold up its frame. For a loading screen.
void prepare();

}  // namespace dusk::ShaderEffects

// The same for a node that may be gone.
namespace dusk::GameMgr {

void setGreyEffect(Node* node);
void resetGLState(Node* node);

}  // namespace dusk::GameMgr
