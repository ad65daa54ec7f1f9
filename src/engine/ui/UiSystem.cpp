/*
 * Keeps the lists of live canvases and widgets, sorts the widgets into one back-to-front order,
 * and uses that order both to paint and, read backwards, to find what is under a point.
 * RebuildOrder collects and sorts the entries, PlaceEntries then fills in their rects, and hit
 * tests and drawing rely on both having run in that sequence. Widgets hold a back pointer and a
 * slot index into the list, which registering, unregistering and detaching must keep in step.
 * Hover, press, focus and the open drop-down are plain pointers, cleared when their widget
 * unregisters.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

UiSystem::UiSystem(Input* input) : m_input(input) {}

UiSystem::~UiSystem() {
    Detach();
}

void UiSystem::Attach(World& world) {
    Detach();
    m_world = &world;
    world.AddSystem(this);
    world.SetService<UiSystem>(this);
}

void UiSystem::Detach() {
    // Canvases and widgets can outlive the system, so their back pointers are reset while the
    // lists still name them.
    for (Canvas* c : m_canvases)
        c->m_system.value = nullptr;
    for (UiElement* e : m_elements)
        e->m_system.value = nullptr, e->m_slot.value = -1;
    m_canvases.clear();
    m_elements.clear();
    m_order.clear();
    m_hovered = m_pressed = nullptr;
    m_focused = nullptr;
    m_dropdown = nullptr;
    if (!m_world) return;
    m_world->RemoveSystem(this);
    // The service is withdrawn only if it is still this one, so another UiSystem published since
    // then stays in place.
    if (m_world->Service<UiSystem>() == this) m_world->SetService<UiSystem>(nullptr);
    m_world = nullptr;
}

void UiSystem::SetScreenSize(Vec2 size) {
    // An empty size is ignored and the canvases keep the last usable layout.
    if (size.x <= 0 || size.y <= 0) return;
    m_screen = size;
    for (Canvas* c : m_canvases)
        c->SetScreenSize(size);
}

// ---- registration ----

void UiSystem::Register(Canvas* canvas) {
    assert(canvas && !canvas->IsRegistered());
    if (!canvas || canvas->IsRegistered()) return;
    canvas->m_system.value = this;
    // The number is new at every registration, so a canvas that is enabled again goes above others
    // with the same sorting order.
    canvas->m_enableSeq.value = ++m_canvasSeq;
    if (m_screen.x > 0) canvas->SetScreenSize(m_screen);
    m_canvases.push_back(canvas);
    m_orderDirty = true;
}

void UiSystem::Unregister(Canvas* canvas) {
    const auto it = std::find(m_canvases.begin(), m_canvases.end(), canvas);
    if (it == m_canvases.end()) return;
    m_canvases.erase(it);
    canvas->m_system.value = nullptr;
    m_orderDirty = true;
}

void UiSystem::Register(UiElement* element) {
    assert(element && !element->IsRegistered());
    if (!element || element->IsRegistered()) return;
    element->m_system.value = this;
    element->m_slot.value = static_cast<int>(m_elements.size());
    m_elements.push_back(element);
    m_orderDirty = true;
}

void UiSystem::Unregister(UiElement* element) {
    const int slot = element->m_slot.value;
    if (element->m_system.value != this || slot < 0 || slot >= static_cast<int>(m_elements.size())) return;
    // Removal in constant time: the last widget takes the freed slot. Removing B from A, B, C, D
    // leaves A, D, C with D's slot now 1. When the widget is itself the last, these lines write
    // its own slot back, so it must be set to -1 afterwards.
    m_elements[slot] = m_elements.back();
    m_elements[slot]->m_slot.value = slot;
    m_elements.pop_back();
    element->m_slot.value = -1;
    element->m_system.value = nullptr;
    if (m_hovered == element) m_hovered = nullptr;
    if (m_pressed == element) m_pressed = nullptr;
    if (m_focused == element) m_focused = nullptr;
    if (m_dropdown == element) m_dropdown = nullptr;
    m_orderDirty = true;
}

void UiSystem::ShowDropdown(UiDropdown* dropdown) {
    if (m_dropdown == dropdown) return;
    if (UiDropdown* old = m_dropdown) {
        // Cleared before Hide, so a HideDropdown call arriving from the old list finds nothing of
        // its own left to clear.
        m_dropdown = nullptr;
        old->Hide();
    }
    if (dropdown && dropdown->IsRegistered()) m_dropdown = dropdown;
}

void UiSystem::HideDropdown(UiDropdown* dropdown) {
    if (m_dropdown == dropdown) m_dropdown = nullptr;
}

void UiSystem::SetFocus(UiSelectable* selectable) {
    // An unregistered widget counts as null and clears the focus. Whether it is interactable is
    // not checked here, but OnSubmit is sent only if it is.
    m_focused = selectable && selectable->IsRegistered() ? selectable : nullptr;
}

// ---- order and hit-testing ----

bool UiSystem::MakeEntry(UiElement* element, Entry& out) const {
    const Entity& owner = element->entity();
    uint16_t reversed[kMaxDepth];
    int depth = 0;
    bool truncated = false;
    const Canvas* canvas = nullptr;
    // Walks up to the nearest canvas, noting each object's index among its siblings. The third
    // child of a panel that is the canvas's second child gets the path 1, 2 and depth 2; a widget
    // on the canvas object itself has depth 0. Without a canvas above it a widget gets no entry,
    // so it is neither drawn nor hit.
    for (const Entity* go = &owner;;) {
        if ((canvas = go->Get<Canvas>())) break;
        const Transform* parent = go->transform.Parent();
        if (!parent) return false;
        const auto& siblings = parent->Children();
        const auto at = std::find(siblings.begin(), siblings.end(), &go->transform) - siblings.begin();
        // Past the limit the levels nearest the canvas are the ones dropped, since the walk starts
        // at the widget.
        if (depth < kMaxDepth)
            reversed[depth++] = static_cast<uint16_t>(std::min<long>(at, 0xFFFF));
        else
            truncated = true;
        go = &parent->entity();
    }
    if (canvas->m_system.value != this) return false;
    if (truncated)
        log::WarnOnce("ui-depth", "UI hierarchy deeper than 16 levels: its stacking order is approximate");
    out.element = element;
    out.canvas = canvas;
    out.depth = static_cast<uint8_t>(depth);
    // Kept deepest-first while walking up; the order compares from the canvas down.
    for (int i = 0; i < depth; ++i)
        out.path[i] = reversed[depth - 1 - i];
    const auto& comps = owner.Components();
    // Widgets sharing one object have equal paths; their component position decides, the later one
    // on top.
    out.component = static_cast<uint16_t>(std::find(comps.begin(), comps.end(), element) - comps.begin());
    return true;
}

bool UiSystem::CanvasBefore(const Canvas* a, const Canvas* b) {
    if (a->IsWorldSpace() != b->IsWorldSpace())
        return a->IsWorldSpace(); // the HUD stays over the world's bars
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->m_enableSeq.value < b->m_enableSeq.value;
}

bool UiSystem::DrawsBefore(const Entry& a, const Entry& b) {
    // Reads the ranks RebuildOrder has just assigned, so the canvases must be sorted before the
    // entries.
    if (a.canvas != b.canvas) return a.canvas->m_rank.value < b.canvas->m_rank.value;
    const int common = std::min(a.depth, b.depth);
    for (int i = 0; i < common; ++i)
        if (a.path[i] != b.path[i]) return a.path[i] < b.path[i];
    if (a.depth != b.depth) return a.depth < b.depth; // a parent draws under its children
    return a.component < b.component;
}

void UiSystem::RebuildOrder() {
    std::vector<Canvas*>& sorted = m_sortedCanvases;
    sorted.assign(m_canvases.begin(), m_canvases.end());
    std::sort(sorted.begin(), sorted.end(), CanvasBefore);
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->m_rank.value = static_cast<int>(i);
    m_order.clear();
    // Reused for every widget, so path slots past `depth` may hold old values; DrawsBefore
    // compares only levels within both depths.
    Entry entry;
    for (UiElement* e : m_elements)
        if (MakeEntry(e, entry)) m_order.push_back(entry);
    std::sort(m_order.begin(), m_order.end(), DrawsBefore);
    m_orderDirty = false;
    m_placed = false;
}

namespace {
float DrawScale(const UiFrame& frame) {
    // A canvas scale of 2 with a panel shrunk to 0.5 gives 1. The absolute value keeps a mirrored
    // widget's scale positive.
    const float canvas = frame.canvas->ScaleFactor();
    return frame.canvas->IsWorldSpace() ? canvas : canvas * std::fabs(frame.scale.y);
}
} // namespace

// Most frames only ask which canvas is on top; the rects wait for a hit test, a focus move or a draw.
void UiSystem::PlaceEntries() {
    if (m_placed) return;
    for (Entry& entry : m_order) {
        UiFrame frame;
        RectTransform::Resolve(entry.element->entity(), frame);
        entry.rect = RectTransform::ToScreen(frame);
        entry.scale = entry.canvas->ScaleFactor();
        entry.drawScale = DrawScale(frame);
    }
    m_placed = true;
}

UiElement* UiSystem::HitTest(Vec2 p) const {
    // Back to front reversed, so the first match is the top-most. A target that handles no pointer
    // is still returned and hides what lies beneath it.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        UiElement* e = it->element;
        if (e->IsRegistered() && e->IsRaycastTarget() && it->canvas->ReceivesInput() &&
            RectContains(it->rect, p))
            return e;
    }
    return nullptr;
}

UiElement* UiSystem::Raycast(Vec2 windowPoint) {
    // Rebuilds whatever m_orderDirty says, which also drops the old rects, so the answer follows
    // the current hierarchy and layout.
    RebuildOrder();
    PlaceEntries();
    return HitTest(windowPoint);
}

UiElement* UiSystem::HandlerFor(UiElement* hit) const {
    // Starts on the hit's own object and climbs, so a press on a label inside a button reaches the
    // button. The canvas object is searched too, but nothing above it.
    for (const Entity* go = &hit->entity(); go;) {
        for (Component* c : go->Components()) {
            auto* e = dynamic_cast<UiElement*>(c);
            if (e && e->IsRegistered() && e->HandlesPointer()) return e;
        }
        if (go->Get<Canvas>()) break;
        const Transform* parent = go->transform.Parent();
        go = parent ? &parent->entity() : nullptr;
    }
    return nullptr;
}

// ---- drawing ----

void UiSystem::Draw(Renderer& renderer) {
    if (!renderer.IsOpen()) return;
    SetScreenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
    UpdateWorldCameras();
    // An index loop, because PrepareDraw is widget code and a widget registered during it could
    // reallocate the vector. It runs before the rebuild so that its changes count in this draw.
    for (size_t i = 0; i < m_elements.size(); ++i)
        m_elements[i]->PrepareDraw();
    RebuildOrder();
    PlaceEntries();
    m_painter.Begin(renderer.Sdl());
    UiDrawContext ctx{renderer, m_painter, theme, 1.0f};
    for (const Entry& entry : m_order) {
        if (!entry.element->IsRegistered() || IsCulled(entry)) continue;
        ctx.scale = entry.drawScale;
        ctx.worldSpace = entry.canvas->IsWorldSpace();
        entry.element->Draw(ctx, entry.rect);
    }
    DrawFocusRing();
    if (UiDropdown* d = m_dropdown) {
        UiFrame frame;
        // Painted after all widgets and the focus ring, so the list covers them.
        if (RectTransform::Resolve(d->entity(), frame)) {
            ctx.scale = DrawScale(frame);
            ctx.worldSpace = frame.canvas->IsWorldSpace();
            d->DrawList(ctx);
        }
    }
    m_painter.End();
}

void UiSystem::UpdateWorldCameras() {
    const RenderSystem* render = nullptr;
    Camera2D camera;
    bool looked = false;
    for (Canvas* c : m_canvases) {
        if (!c->IsWorldSpace()) continue;
        // The camera is fetched at most once per call, and not at all without a world canvas. It
        // is a local, so the pointer handed out below is valid only during this call.
        if (!looked) {
            looked = true;
            render = m_world ? m_world->Service<RenderSystem>() : nullptr;
            if (render) camera = render->CurrentCamera();
        }
        c->SetCamera(render ? &camera : nullptr);
    }
}

bool UiSystem::IsCulled(const Entry& entry) const {
    if (!entry.canvas->IsWorldSpace()) return false;
    // Without a projection a world widget has no place on the window, so it is skipped.
    if (!entry.canvas->HasProjection()) return true;
    // Shadows, outlines and the focus ring reach a little past a widget's rect.
    const float m = 24.0f * entry.scale + 4.0f;
    const RectF& r = entry.rect;
    // At scale 1 the margin is 28 pixels: a widget whose right edge is at -20 is still drawn, one
    // at -30 is not.
    return r.x + r.w + m < 0 || r.y + r.h + m < 0 || r.x - m > m_screen.x || r.y - m > m_screen.y;
}

void UiSystem::DrawFocusRing() {
    if (!m_focused || !m_focused->IsRegistered()) return;
    for (const Entry& entry : m_order) {
        if (entry.element != m_focused) continue;
        const float s = entry.scale, gap = theme.focusGap * s, width = std::max(theme.focusWidth * s, 1.5f);
        const RectF r = entry.rect;
        // Grows the rect by gap plus width on every side: with a gap of 2 and a width of 3, a
        // widget 100 wide gets a ring 110 wide. The corner radius grows by the same theme sizes,
        // so the ring runs parallel to a button's corners.
        const RectF ring{r.x - gap - width, r.y - gap - width, r.w + 2 * (gap + width),
                         r.h + 2 * (gap + width)};
        const float radius = (theme.buttonRadius + theme.focusGap + theme.focusWidth) * s;
        m_painter.Halo(ring, radius, 8.0f * s,
                       {theme.focusColor.r, theme.focusColor.g, theme.focusColor.b, 0.35f});
        m_painter.StrokeRoundedRect(ring, radius, width, theme.focusColor);
        return;
    }
}

} // namespace engine
