#include "content/hud/AlertArt.h"

#include <cmath>
#include <string>

namespace content::art {

namespace {

constexpr int kSize = 40;
constexpr float kBadgeRadius = 12.5f;
constexpr float kTipReach = 19.0f; // px from the centre to the arrow's point
constexpr float kTipHalfWidth = 8.5f;

// A round badge with a point sticking out towards `angle` (radians, y up as on screen).
LookDef Pin(int direction) {
    const float a = static_cast<float>(direction) * 3.14159265f / 4.0f;
    const Vec2 c{kSize / 2.0f, kSize / 2.0f};
    // Look pixels run y down: flip the angle's y.
    const Vec2 dir{std::cos(a), -std::sin(a)}, side{-dir.y, dir.x};
    const Vec2 tip = c + dir * kTipReach;
    const Vec2 base = c + dir * (kBadgeRadius * 0.55f);
    std::vector<Figure> s;
    s.push_back(
        Figure::Triangle(tip, base + side * kTipHalfWidth, base - side * kTipHalfWidth, Color::White())
            .WithOutline(pal::ink, 2));
    s.push_back(Figure::Circle(c, kBadgeRadius, Color::White()).WithOutline(pal::ink, 2));
    s.push_back(Figure::Circle(c, kBadgeRadius - 3, Alpha(pal::ink, 0.55f)));
    return Canvas("ui_edge_arrow_" + std::to_string(direction), kSize, kSize, std::move(s));
}

} // namespace

void AddAlertLooks(Looks& out) {
    for (int d = 0; d < 8; ++d)
        out.push_back(Pin(d));
}

} // namespace content::art
