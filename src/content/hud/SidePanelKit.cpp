/*
 * Resizes a side panel and adds its close button, body rows and captions. Callers fit the height
 * first and then place rows by index; Row returns the plate on which Caption and other controls
 * are put. A panel without the needed root or body gives null or no change.
 */
#include "content/hud/SidePanelKit.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace content::sidepanel {

using namespace content::ui;

namespace {

// Half of the 720 px canvas, since the panels are positioned from its vertical centre.
constexpr float kCanvasHalfHeight = 360;
constexpr float kBodyInset = 8;
constexpr Color kRowEven = Color::Hex(0x1B2236, 0.95f);
constexpr Color kRowOdd = Color::Hex(0x222B42, 0.95f);

} // namespace

void FitHeight(const SidePanelRefs& panel, float height) {
    if (engine::UiText* p = panel.placeholder.Get()) p->entity().Activate(false);
    engine::Entity* root = panel.root.Get();
    auto* rect = root ? root->Get<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Moves the centre so that the top stays at kPanelTop. A height of 572 gives 360 - 118 - 286 =
    // -44, and the top is at -44 + 286 = 242, which is 118 px below the canvas top; the original
    // 484 gives 0.
    rect->anchoredPosition.y = kCanvasHalfHeight - kPanelTop - height * 0.5f;
    rect->sizeDelta.y = height;
}

engine::UiButton* AddCloseButton(engine::World& world, const SidePanelRefs& panel,
                                 std::function<void()> onClick) {
    engine::Entity* root = panel.root.Get();
    if (!root) return nullptr;
    engine::UiButton* b = Button(world, root, "Close", kTopRight, {-16, -20}, {48, 48}, "", palette::kDanger);
    Icon(world, &b->entity(), "Icon", kCentre, {0, 2}, {26, 26}, "ui_icon_close");
    b->onClick = std::move(onClick);
    return b;
}

// Returns null without a body, and Caption does not test its row, so callers check the body first.
Entity* Row(engine::World& world, const SidePanelRefs& panel, int index, float height, float step,
            const std::string& name) {
    engine::Entity* body = panel.body.Get();
    if (!body) return nullptr;
    // Down is negative: with a step of 44, row 0 starts at -8 and row 2 at -96.
    const float y = -kBodyInset - step * static_cast<float>(index);
    engine::UiImage* plate =
        Box(world, body, name, kTop, {0, y}, {0, height}, index % 2 ? kRowOdd : kRowEven, 8);
    // As wide as the body, less the inset on both sides.
    auto* rect = plate->Get<engine::RectTransform>();
    rect->anchorMin.x = 0;
    rect->anchorMax.x = 1;
    // With the anchors on both edges of the body this is a difference from its width: a 296 px
    // body gives a 280 px row. It replaces the width of 0 passed to Box.
    rect->sizeDelta.x = -2 * kBodyInset;
    return &plate->entity();
}

engine::UiText* Caption(engine::World& world, Entity* row, float x, float width, const std::string& text,
                        int fontSize) {
    engine::UiText* t = Label(world, row, "Caption", kLeft, {x, 0}, {width, 34}, text, fontSize,
                              engine::kDefaultTheme.mutedText, engine::TextAlign::Left);
    t->bold = false;
    return t;
}

} // namespace content::sidepanel
