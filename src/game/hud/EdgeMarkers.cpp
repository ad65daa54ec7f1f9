/*
 * Pins arrow markers to the screen's edge for targets out of view. Each frame AfterFrame gathers
 * the targets, turns their world positions into canvas units, lets Place find the spot on the edge
 * band and SlidePast move it off other HUD pieces, then hides the markers left over. Canvas units
 * run y up and window pixels y down, so each crossing between them divides by the canvas scale and
 * flips y.
 */
#include "game/hud/EdgeMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/chests/Chest.h"
#include "game/spawning/SpawnDirector.h"

namespace game {

std::optional<EdgeMarkers::Spot> EdgeMarkers::Place(engine::Vec2 target, engine::Vec2 size, float inset,
                                                    float topInset) {
    if (target.x >= 0 && target.x <= size.x && target.y >= 0 && target.y <= size.y) return std::nullopt;
    if (topInset < 0) topInset = inset;
    const engine::Vec2 centre = size * 0.5f;
    const engine::Vec2 d = target - centre;
    // The floor of 1 keeps the band's half extents positive when the insets are larger than half
    // the screen.
    const float halfW = std::max(1.0f, centre.x - inset);
    const float halfH = std::max(1.0f, d.y > 0 ? centre.y - topInset : centre.y - inset);
    // Scale the direction down until it touches the inset band.
    const float tx = std::abs(d.x) > 1e-4f ? halfW / std::abs(d.x) : 1e9f;
    const float ty = std::abs(d.y) > 1e-4f ? halfH / std::abs(d.y) : 1e9f;
    // The smaller factor belongs to the edge met first. On an 800 by 600 screen with inset 44, a
    // target at (1000, 300) has d = (600, 0) and halfW 356, so t is about 0.593 and the spot is
    // (756, 300).
    const float t = std::min(tx, ty);
    const float angle = std::atan2(d.y, d.x);
    // Rounds to the nearest 45 degrees. atan2 gives negative angles below the centre: down-left is
    // -135 degrees, which rounds to -3 and becomes 5 after adding 8, a valid index into
    // arrowLooks.
    int direction = static_cast<int>(std::lround(angle / (3.14159265f / 4))) % 8;
    if (direction < 0) direction += 8;
    return Spot{centre + d * t, direction};
}

void EdgeMarkers::CollectTargets() {
    m_targets.clear();
    // Bosses are listed before chests, so when markers run short the chests go without first.
    if (const SpawnDirector* d = director.Get())
        for (const auto& b : d->bossesBrought)
            if (const engine::Entity* go = b.Get(); go && go->IsActiveInTree() && go->HasTag("Enemy"))
                m_targets.push_back({go->transform.Position(), true});
    m_found.clear();
    world().FindAllByTag("Chest", m_found);
    for (engine::Entity* go : m_found) {
        const Chest* c = go->Get<Chest>();
        if (c && !c->IsRemoving() && !c->Opener()) m_targets.push_back({go->transform.Position(), false});
    }
}

float EdgeMarkers::TopInset(float scale) const {
    float top = topInset;
    for (const engine::Ref<engine::Entity>& ref : keepBelow) {
        const engine::Entity* panel = ref.Get();
        const auto* rt = panel && panel->IsActiveInTree() ? panel->Get<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        const engine::RectF r = rt->ScreenRect();
        // The deepest panel wins. A lower edge at 80 px with scale 2 and clearGap 32 gives 72,
        // which replaces a topInset of 44.
        top = std::max(top, (r.y + r.h) / scale + clearGap);
    }
    return top;
}

namespace {

// What a piece covers on screen (window px, y down): its shown children together, or itself.
std::optional<engine::RectF> Covered(const engine::Entity& piece) {
    std::optional<engine::RectF> out;
    auto add = [&out](const engine::Entity& go) {
        const auto* rt = go.Get<engine::RectTransform>();
        if (!rt) return;
        const engine::RectF r = rt->ScreenRect();
        if (!out) {
            out = r;
            return;
        }
        // Grows the rectangle to the union of what it held and the new one.
        const float x0 = std::min(out->x, r.x), y0 = std::min(out->y, r.y);
        const float x1 = std::max(out->x + out->w, r.x + r.w), y1 = std::max(out->y + out->h, r.y + r.h);
        out = engine::RectF{x0, y0, x1 - x0, y1 - y0};
    };
    const auto& children = piece.transform.Children();
    for (const engine::Transform* child : children)
        if (child->entity().IsSelfActive()) add(child->entity());
    // Only a piece with no children at all counts by its own rectangle; one whose children are all
    // hidden covers nothing.
    if (children.empty()) add(piece);
    return out;
}

} // namespace

// Takes the pieces in list order, testing each against the spot as the earlier ones left it.
// clearGap must be at least half of markerSize for a moved marker to clear the piece; the
// defaults, 32 against 27, leave 5 units between them.
engine::Vec2 EdgeMarkers::SlidePast(engine::Vec2 at, engine::Vec2 size, float scale) const {
    const float half = markerSize * 0.5f;
    for (const engine::Ref<engine::Entity>& ref : keepClearOf) {
        const engine::Entity* piece = ref.Get();
        const auto covered = piece && piece->IsActiveInTree() ? Covered(*piece) : std::nullopt;
        if (!covered) continue;
        // The piece in canvas units, y up, as the spot.
        const float left = covered->x / scale, right = (covered->x + covered->w) / scale;
        const float top = size.y - covered->y / scale, bottom = size.y - (covered->y + covered->h) / scale;
        if (at.x + half <= left || at.x - half >= right || at.y + half <= bottom || at.y - half >= top)
            continue;
        // The slack of 1 absorbs rounding in Place. A corner spot counts as a side one and so
        // moves vertically.
        const bool onSide = at.x <= inset + 1 || at.x >= size.x - inset - 1;
        // Side markers move towards the middle of the screen's height; top and bottom ones leave
        // by the piece's nearer end.
        if (onSide)
            at.y = at.y > size.y * 0.5f ? bottom - clearGap : top + clearGap;
        else
            at.x = at.x - left < right - at.x ? left - clearGap : right + clearGap;
    }
    return at;
}

void EdgeMarkers::AfterFrame() {
    CollectTargets();
    const engine::CameraFollow* cam = engine::CameraFollow::Main(world());
    const engine::Canvas* canvas = nullptr;
    // The first marker's canvas supplies the size and scale for all markers, so they must share
    // one canvas.
    if (!markers.empty())
        if (const engine::Entity* first = markers.front().root.Get())
            if (const auto* rt = first->Get<engine::RectTransform>()) canvas = rt->GetCanvas();
    size_t used = 0;
    if (cam && canvas) {
        const engine::Vec2 screen = canvas->ScreenSize();
        const float scale = canvas->ScaleFactor();
        const engine::Camera2D view = cam->View(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const engine::Vec2 size = canvas->Size();
        const float top = TopInset(scale);
        for (const Target& t : m_targets) {
            if (used >= markers.size()) break;
            const engine::Vec2 px = view.WorldToScreen({t.position.x, t.position.y});
            // Place expects y up: 200 px down at scale 2 on a canvas 540 high becomes 440.
            const auto spot = Place({px.x / scale, size.y - px.y / scale}, size, inset, top);
            if (!spot) continue;
            // A marker is taken only after Place has returned a spot, so targets on screen use
            // none up.
            const Marker& m = markers[used++];
            if (auto* rt = m.root ? m.root->Get<engine::RectTransform>() : nullptr)
                rt->anchoredPosition = SlidePast(spot->at, size, scale);
            if (auto* a = m.arrow.Get()) {
                a->lookName = arrowLooks[static_cast<size_t>(spot->direction)];
                a->color = t.boss ? bossColor : chestColor;
            }
            if (auto* i = m.icon.Get()) i->lookName = t.boss ? bossIcon : chestIcon;
            if (m.root && !m.root->IsSelfActive()) m.root->Activate(true);
        }
    }
    // Without a camera or canvas, used is still 0 and every marker is hidden here.
    for (size_t i = used; i < markers.size(); ++i)
        if (engine::Entity* go = markers[i].root.Get(); go && go->IsSelfActive()) go->Activate(false);
}

} // namespace game
