/*
 * Passes triangles, texture copies and filled rectangles on to SDL and counts them in one
 * process-wide counter. The counter is never reset, so a caller measures a frame by subtracting
 * two readings. It is a plain integer without locking, which ties these functions to one thread.
 */
#include "engine/render/DrawCalls.h"

#include <SDL.h>

#include <cstddef>

namespace engine {

static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(ScreenVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(ScreenVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(ScreenVertex, texCoord) == offsetof(SDL_Vertex, tex_coord));
// DrawTriangles reads vertex colours through an SDL_Color pointer, so both colour types must have
// the same size.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color));

namespace {

std::uint64_t g_calls = 0;

} // namespace

bool DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenVertex* vertices,
                   int vertexCount, const int* indices, int indexCount) {
    // An empty batch returns false without being counted. Past this point a call counts even if
    // SDL then rejects it.
    if (!vertices || vertexCount <= 0) return false;
    ++g_calls;
    // The raw entry point takes each attribute by pointer and stride, so no cast between vertex types.
    constexpr int stride = static_cast<int>(sizeof(ScreenVertex));
    return SDL_RenderGeometryRaw(renderer, texture, &vertices->position.x, stride,
                                 reinterpret_cast<const SDL_Color*>(&vertices->color), stride,
                                 &vertices->texCoord.x, stride, vertexCount, indices, indexCount,
                                 sizeof(int)) == 0;
}

bool DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const RectI* source, const RectI& target) {
    ++g_calls;
    const SDL_Rect dst{target.x, target.y, target.w, target.h};
    // A null source means the whole texture, scaled to the target rectangle.
    if (!source) return SDL_RenderCopy(renderer, texture, nullptr, &dst) == 0;
    const SDL_Rect src{source->x, source->y, source->w, source->h};
    return SDL_RenderCopy(renderer, texture, &src, &dst) == 0;
}

bool FillRect(SDL_Renderer* renderer, const RectF& rect, Rgba8 color) {
    ++g_calls;
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    // The renderer keeps this draw colour after the call; the blend mode is left as it was.
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    return SDL_RenderFillRectF(renderer, &r) == 0;
}

std::uint64_t DrawCallsIssued() {
    return g_calls;
}

} // namespace engine
