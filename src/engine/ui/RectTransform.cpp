/*
 * Finds a UI object's rect by climbing the parents to the nearest canvas, then laying out each
 * level inside the one above on the way back down. Resolve drives the recursion and LayoutIn
 * handles one level. The screen queries run a fresh Resolve on every call, so their cost grows
 * with depth.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Uneven margins shift the centre: left 10 and right 30 in a parent 200 wide give position -10
    // and sizeDelta -40, so the rect spans 10 to 170.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UiFrame RectTransform::LayoutIn(const UiFrame& parent) const {
    const Vec2 pMin{parent.rect.x, parent.rect.y}, pSize{parent.rect.w, parent.rect.h};
    const Vec2 aMin = pMin + Mul(anchorMin, pSize);
    const Vec2 aMax = pMin + Mul(anchorMax, pSize);
    const Vec3 local = transform().LocalScale();
    const Vec2 own{local.x, local.y};
    // The parent rect already includes the ancestors' scales, so only the pixel offsets are
    // multiplied by them. The object's own scale touches the size alone, after the pivot point is
    // fixed: 100 wide, centred at 200 and scaled by 2 spans 100 to 300.
    const Vec2 pivotPoint = aMin + Mul(aMax - aMin, pivot) + Mul(anchoredPosition, parent.scale);
    const Vec2 size = Mul((aMax - aMin) + Mul(sizeDelta, parent.scale), own);
    const Vec2 min = pivotPoint - Mul(size, pivot);
    UiFrame out;
    out.canvas = parent.canvas;
    out.scale = Mul(parent.scale, own);
    // Mirrored (negative) sizes still cover the same area.
    out.rect = {size.x < 0 ? min.x + size.x : min.x, size.y < 0 ? min.y + size.y : min.y, std::fabs(size.x),
                std::fabs(size.y)};
    return out;
}

bool RectTransform::Resolve(const Entity& go, UiFrame& out) {
    // Tested before the parent, so a nested canvas starts a new frame at scale 1 and its own
    // RectTransform is ignored. On failure `out` is left untouched.
    if (const Canvas* canvas = go.Get<Canvas>()) {
        const Vec2 size = canvas->Size();
        out = UiFrame{{0, 0, size.x, size.y}, {1, 1}, canvas};
        return true;
    }
    const Transform* parent = go.transform.Parent();
    if (!parent || !Resolve(parent->entity(), out)) return false;
    if (const RectTransform* rt = go.Get<RectTransform>()) out = rt->LayoutIn(out);
    return true;
}

RectF RectTransform::ToScreen(const UiFrame& frame) {
    return frame.canvas ? frame.canvas->CanvasToScreen(frame.rect) : RectF{};
}

RectF RectTransform::ScreenRect() const {
    UiFrame frame;
    return Resolve(entity(), frame) ? ToScreen(frame) : RectF{};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    return RectContains(ScreenRect(), p);
}

const Canvas* RectTransform::GetCanvas() const {
    UiFrame frame;
    return Resolve(entity(), frame) ? frame.canvas : nullptr;
}

} // namespace engine
