/*
 * Assembles the objects a screen is made of and hands back the component a caller is likely to
 * adjust. Node and Fill create an entity with its RectTransform, either placed at a point or
 * stretched over the parent, and the label, image and button builders add their component on top.
 * FilledBar instead decorates an entity the caller already has, and TitledPanel is composed from
 * Panel, Label and Box. Nothing is remembered between calls; the result lives in the world's
 * objects.
 */
#include "content/ui/UiKit.h"

#include <algorithm>

#include "engine/core/World.h"

namespace content::ui {

engine::Canvas* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder) {
    auto* canvas = world.CreateObject(name)->Add<engine::Canvas>();
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Entity* Node(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
             Vec2 size) {
    Entity* go = world.CreateObject(name, parent);
    go->Add<engine::RectTransform>()->Place(anchor, pos, size);
    return go;
}

Entity* Fill(engine::World& world, Entity* parent, const std::string& name, float left, float bottom,
             float right, float top) {
    Entity* go = world.CreateObject(name, parent);
    go->Add<engine::RectTransform>()->Stretch(left, bottom, right, top);
    return go;
}

namespace {

// Expects an entity that already has its RectTransform from Node or Fill; Label and FillLabel
// differ only in which of the two they use.
engine::UiText* Text(Entity* go, const std::string& text, int fontSize, Color color,
                     engine::TextAlign align) {
    auto* t = go->Add<engine::UiText>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    t->bold = true;
    // Larger text gets a heavier outline: size 39 is outlined with 2, size 40, which TitledPanel
    // uses, with 3.
    t->outline = fontSize >= 40 ? 3 : 2;
    t->shrinkToFit = true;
    return t;
}

} // namespace

engine::UiText* Label(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                      Vec2 size, const std::string& text, int fontSize, Color color,
                      engine::TextAlign align) {
    return Text(Node(world, parent, name, anchor, pos, size), text, fontSize, color, align);
}

engine::UiText* FillLabel(engine::World& world, Entity* parent, const std::string& name,
                          const std::string& text, int fontSize, Color color, engine::TextAlign align) {
    return Text(Fill(world, parent, name), text, fontSize, color, align);
}

engine::UiImage* Panel(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       Vec2 size) {
    auto* image = Node(world, parent, name, anchor, pos, size)->Add<engine::UiImage>();
    image->ApplyPanelStyle();
    return image;
}

engine::UiImage* Box(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                     Vec2 size, Color color, float radius) {
    auto* image = Node(world, parent, name, anchor, pos, size)->Add<engine::UiImage>();
    image->color = color;
    image->cornerRadius = radius;
    // Decoration must not take the pointer, or a box laid over a button would swallow its presses.
    image->raycastTarget = false;
    return image;
}

// Puts the track image and the slider on `go` itself and the fill on a child, so `go` needs its
// rect before this call.
engine::UiSlider* FilledBar(engine::World& world, Entity* go, const engine::Gradient& gradient, float radius,
                            engine::UiImage** fillOut, float inset, float borderWidth) {
    auto* track = go->Add<engine::UiImage>();
    track->color = engine::kDefaultTheme.trackColor;
    track->cornerRadius = radius;
    track->borderWidth = borderWidth;
    track->borderColor = engine::kDefaultTheme.trackBorder;
    track->raycastTarget = false;
    auto* fill = Fill(world, go, "Fill", inset, inset, inset, inset)->Add<engine::UiImage>();
    // Reducing the radius by the inset keeps the fill's corners parallel to the track's: radius 10
    // with inset 3 gives 7. With radius 2 and inset 3 the result would be negative, so it stops at
    // 0.
    fill->cornerRadius = std::max(0.0f, radius - inset);
    fill->shading = 0.9f;
    fill->raycastTarget = false;
    auto* slider = go->Add<engine::UiSlider>();
    // The bar works in fractions from 0 to 1 and starts empty, so callers divide by their own
    // maximum before setting the value.
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->value = 0;
    slider->fillGradient = gradient;
    slider->fillImage = fill;
    if (fillOut) *fillOut = fill;
    return slider;
}

engine::UiImage* Icon(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                      Vec2 size, const std::string& look) {
    auto* image = Node(world, parent, name, anchor, pos, size)->Add<engine::UiImage>();
    image->lookName = look;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::UiButton* Button(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                         Vec2 size, const std::string& label, Color color, int fontSize) {
    auto* button = Node(world, parent, name, anchor, pos, size)->Add<engine::UiButton>();
    button->label = label;
    button->color = color;
    button->fontSize = fontSize;
    return button;
}

engine::UiImage* Blocker(engine::World& world, Entity* parent, Color color) {
    // Fill's default margins are zero, so this covers exactly the parent's rect; it dims the whole
    // screen only if the parent spans it.
    auto* image = Fill(world, parent, "Blocker")->Add<engine::UiImage>();
    image->color = color;
    image->raycastTarget = true;
    return image;
}

engine::UiImage* TitledPanel(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor,
                             Vec2 pos, Vec2 size, const std::string& title, Color titleColor,
                             engine::UiText** titleOut) {
    engine::UiImage* panel = Panel(world, parent, name, anchor, pos, size);
    Entity* go = &panel->entity();
    // Offsets run down from the panel's top edge. For a panel 400 wide the title is 360 wide and
    // occupies 18 to 74 below the edge, and the rule is 340 wide at 80 to 82, so the panel's own
    // content should start lower than that.
    engine::UiText* t = Label(world, go, "Title", kTop, {0, -18}, {size.x - 40, 56}, title, 40, titleColor);
    Box(world, go, "Rule", kTop, {0, -80}, {size.x - 60, 2}, engine::kDefaultTheme.panelBorder);
    if (titleOut) *titleOut = t;
    return panel;
}

} // namespace content::ui
