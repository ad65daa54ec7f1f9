#pragma once
// Small builders the run HUD and the menu share, so that every screen has the same look: panels,
// labels, raised buttons, icons and the dim that blocks everything under a modal panel.
// Positions are canvas reference pixels with y up; `anchor` is both the anchor and the pivot.
#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {
class World;
}

namespace content::ui {

using engine::Color;
using engine::Entity;
using engine::Vec2;

/// Where a box sits in its parent: the anchor point (fractions, y up) and the offset from it.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kCentre{0.5f, 0.5f},
    kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Button face colours used across the game.
namespace palette {
inline constexpr Color kGo = Color::Hex(0x45BF64);      // continue, play
inline constexpr Color kNeutral = Color::Hex(0x3A8EDB); // restart, choices
inline constexpr Color kDanger = Color::Hex(0xD9483B);  // exit, die
inline constexpr Color kMagic = Color::Hex(0x7A55C8);   // side panels
inline constexpr Color kGold = Color::Hex(0xE0A526);
inline constexpr Color kGoldText = Color::Hex(0xFFD34D);
inline constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.62f};
} // namespace palette

engine::Canvas* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder);
/// An empty box at a fixed place.
Entity* Node(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size);
/// An empty box filling its parent, inset by the margins.
Entity* Fill(engine::World& world, Entity* parent, const std::string& name, float left = 0, float bottom = 0,
             float right = 0, float top = 0);

/// A bold outlined label.
engine::UiText* Label(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                      Vec2 size, const std::string& text, int fontSize, Color color = Color::White(),
                      engine::TextAlign align = engine::TextAlign::Center);
/// A label filling its parent.
engine::UiText* FillLabel(engine::World& world, Entity* parent, const std::string& name,
                          const std::string& text, int fontSize, Color color = Color::White(),
                          engine::TextAlign align = engine::TextAlign::Center);
/// The theme's framed panel. It takes the pointer over its own rect.
engine::UiImage* Panel(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       Vec2 size);
/// A plain rounded box that lets the pointer through (backgrounds, tracks, rules).
engine::UiImage* Box(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                     Vec2 size, Color color, float radius = 0);
/// A look from the atlas, aspect kept, pointer passes through.
engine::UiImage* Icon(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                      Vec2 size, const std::string& look);
/// A raised button with a caption and no operation bound.
engine::UiButton* Button(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                         Vec2 size, const std::string& label, Color color, int fontSize = 26);
/// A bar on `go`: the theme's dark track with a fill image inside it, `inset` px from the edge, which
/// the returned slider fills and colours from `gradient`. `fillOut` receives the fill image.
engine::UiSlider* FilledBar(engine::World& world, Entity* go, const engine::Gradient& gradient, float radius,
                            engine::UiImage** fillOut, float inset = 3, float borderWidth = 2);
/// A full-screen dim that takes every pointer press, so nothing behind a modal panel can be clicked.
engine::UiImage* Blocker(engine::World& world, Entity* parent, Color color = palette::kDim);
/// A titled panel with a thin rule under the title; returns the panel image.
engine::UiImage* TitledPanel(engine::World& world, Entity* parent, const std::string& name, Vec2 anchor,
                             Vec2 pos, Vec2 size, const std::string& title, Color titleColor,
                             engine::UiText** titleOut = nullptr);

} // namespace content::ui
