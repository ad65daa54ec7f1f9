#pragma once
// Every draw call of the render module goes through here, so a frame's calls can be counted.

#include "engine/render/RenderTypes.h"

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Indexed triangles, textured (or untextured when `texture` is null). Returns true when drawn.
bool DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenVertex* vertices,
                   int vertexCount, const int* indices, int indexCount);
/// Copies all of `texture` (or `source` px of it) into `target` px of the current target.
bool DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const RectI* source, const RectI& target);
/// Fills `rect` px of the current target with `color`, blended as the renderer is set to.
bool FillRect(SDL_Renderer* renderer, const RectF& rect, Rgba8 color);

/// Draw calls (triangles and copies) issued so far by this process; differences give a frame's count.
/// Main thread only, like all drawing.
std::uint64_t DrawCallsIssued();

} // namespace engine
