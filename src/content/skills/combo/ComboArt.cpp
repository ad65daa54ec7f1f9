// Combo pickups must read as rarer than any item: a gold diamond frame on a glow of the combo's
// colour, a sparkle on its corner, and inside the skill as the combo changes it (three shurikens,
// a red double slash, a blue flame, a ring of tornadoes ...).
#include "content/skills/combo/ComboArt.h"

#include <cmath>

namespace content::art {

namespace {

using namespace pal;

// The symbols below write the centre as a plain 11 in many places, so a new canvas size means
// redrawing them, not just changing these two constants.
constexpr int kSize = 22;
constexpr Vec2 kMid{11, 11};

/// The gem frame around `symbol`: glow, gold diamond, dark tile in `tile`, corner sparkle.
LookDef Badge(const char* name, Color glow, Color tile, std::vector<Figure> symbol) {
    // Corners at top, right, bottom and left, with y growing downwards. The largest, r = 10, spans
    // 1 to 21 and leaves one unit of the 22 free on each side for its outline.
    const auto diamond = [](float r) {
        return std::vector<Vec2>{
            {kMid.x, kMid.y - r}, {kMid.x + r, kMid.y}, {kMid.x, kMid.y + r}, {kMid.x - r, kMid.y}};
    };
    // Later figures cover earlier ones. The diamonds shrink from 10 to 9 to 8, so the two gold
    // ones stay visible only as a rim round the tile.
    std::vector<Figure> s = {Figure::Glow(kMid, 11, Alpha(glow, 0.75f), 1.3f),
                             Figure::Polygon(diamond(10), gold2).WithOutline(ink),
                             Figure::Polygon(diamond(9), gold1).WithShading(0.6f),
                             Figure::Polygon(diamond(8), tile).WithShading(0.3f),
                             Figure::Line({7, 6.5f}, {10, 3.5f}, 1, Alpha(gold0, 0.9f))};
    s.insert(s.end(), symbol.begin(), symbol.end());
    // Added after the symbol so that nothing covers it. At (18, 4) it lies 7 + 7 = 14 from the
    // centre measured along the axes, outside the diamond's 10, in the free corner.
    s.push_back(Figure::Polygon(Star({18, 4}, 3, 0.8f, 4, -90), grey0));
    s.push_back(Figure::Circle({18, 4}, 0.8f, gold0));
    return Canvas(name, kSize, kSize, std::move(s));
}

Figure Inked(Figure s) {
    return s.WithOutline(ink);
}

// Painted from back to front: glass, liquid, neck, flame, flame core. The liquid's centre is half
// a unit lower than the glass's, which leaves a gap of 1.5 above it and 0.5 below.
std::vector<Figure> BlueMolotov() {
    return {Inked(Figure::Circle({11, 13.5f}, 3.2f, Alpha(blu0, 0.9f)).WithShading(0.5f)),
            Figure::Circle({11, 14}, 2.2f, blu1), Inked(Figure::RoundedRect({10, 8, 2, 3}, 0.5f, grey1)),
            Figure::Polygon(Flame({11, 8.5f}, 4, 5.5f, 1), blu1),
            Figure::Polygon(Flame({11, 8.5f}, 2, 3.5f, 0.5f), grey0)};
}

std::vector<Figure> ThreeStars() {
    std::vector<Figure> s;
    // Steps of 3.2 on both axes put the centres at 7.8, 11 and 14.2, a diagonal from upper left to
    // lower right.
    for (int j = -1; j <= 1; ++j) {
        const Vec2 at{11 + 3.2f * static_cast<float>(j), 11 + 3.2f * static_cast<float>(j)};
        s.push_back(Inked(Figure::Polygon(Star(at, 3.2f, 1.0f, 4, -45), grey0)));
        s.push_back(Figure::Circle(at, 0.7f, grey3));
    }
    return s;
}

std::vector<Figure> SwordFan() {
    std::vector<Figure> s;
    const Color ice = Color::Hex(0x9fe8ff);
    for (int i = 0; i < 5; ++i) {
        // Fifths of a full turn, less a quarter turn so that the first blade points straight up,
        // from (11, 9) to (11, 4.5).
        const float a = 6.2831853f * static_cast<float>(i) / 5 - 1.5708f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        s.push_back(Figure::Line({11 + dir.x * 2, 11 + dir.y * 2}, {11 + dir.x * 6.5f, 11 + dir.y * 6.5f},
                                 1.6f, ice));
        s.push_back(Figure::Circle({11 + dir.x * 6.5f, 11 + dir.y * 6.5f}, 0.6f, grey0));
    }
    s.push_back(Inked(Figure::Circle(kMid, 1.8f, blu0)));
    return s;
}

std::vector<Figure> StormSword() {
    std::vector<Figure> s;
    AddSword(s, {6, 16}, {16, 6}, 2.6f, grey0, gold1, brn2);
    // Outlines the sword's parts in place before the bolt is added, so the bolt stays without an
    // ink edge.
    for (Figure& shape : s)
        shape.WithOutline(ink);
    // The bolt runs across the blade; both have their midpoint at (11, 11).
    AddPolyline(s, ZigZag({7, 7}, {15, 15}, 4, 1.6f, 11), 1.2f, gold0);
    return s;
}

std::vector<Figure> OrbRing() {
    std::vector<Figure> s = {Figure::Ring(kMid, 5, 0.8f, Alpha(blu1, 0.8f))};
    for (int i = 0; i < 3; ++i) {
        // Thirds of a turn starting at the top, so the first orb sits at (11, 6), right on the
        // ring of radius 5.
        const float a = 6.2831853f * static_cast<float>(i) / 3 - 1.5708f;
        s.push_back(Inked(Figure::Circle({11 + std::cos(a) * 5, 11 + std::sin(a) * 5}, 1.6f, blu0)));
    }
    s.push_back(Inked(Figure::Circle(kMid, 2.4f, blu1).WithShading(0.5f)));
    s.push_back(Figure::Circle({10.3f, 10.3f}, 0.9f, grey0));
    return s;
}

// Both crescents share the centre (5, 11), left of the middle, so their arcs bulge to the right;
// the smaller one is painted over the larger.
std::vector<Figure> RedSlash() {
    return {Inked(Figure::Polygon(Crescent({5, 11}, 9, 3.2f, -62, 62), red1)),
            Inked(Figure::Polygon(Crescent({5, 11}, 6, 2.2f, -58, 58), red0))};
}

std::vector<Figure> TornadoRing() {
    std::vector<Figure> s = {Figure::Ring(kMid, 5.5f, 0.7f, Alpha(pur0, 0.6f))};
    for (int i = 0; i < 4; ++i) {
        // The eighth of a turn taken off moves the four funnels onto the diagonals, the first near
        // (14.9, 7.1). Each is a triangle with its tip down.
        const float a = 6.2831853f * static_cast<float>(i) / 4 - 0.785f;
        const Vec2 c{11 + std::cos(a) * 5.5f, 11 + std::sin(a) * 5.5f};
        s.push_back(Inked(
            Figure::Triangle({c.x - 1.8f, c.y - 1.6f}, {c.x + 1.8f, c.y - 1.6f}, {c.x, c.y + 1.8f}, pur0)));
    }
    s.push_back(Figure::Circle(kMid, 1.2f, grey0));
    return s;
}

std::vector<Figure> RisingSpears() {
    std::vector<Figure> s;
    for (float x : {7.5f, 11.0f, 14.5f}) {
        // The exact comparison holds because both sides are the same literal. The middle spear
        // rises to 4.5 and the outer two to 6.5, while all three end at 17.
        const float top = x == 11.0f ? 4.5f : 6.5f;
        s.push_back(Inked(Figure::Line({x, top + 3}, {x, 17}, 1.2f, brn1)));
        s.push_back(Inked(Figure::Triangle({x - 1.6f, top + 3.2f}, {x + 1.6f, top + 3.2f}, {x, top}, grey1)));
    }
    return s;
}

} // namespace

// The first colour of each call is the glow and the second the tile; both are plain colours, so a
// swap would compile unnoticed.
void AddComboPickups(Looks& out) {
    out.push_back(Badge("combo_pickup_molotov", blu1, blu4, BlueMolotov()));
    out.push_back(Badge("combo_pickup_shuriken", grey1, grey3, ThreeStars()));
    out.push_back(Badge("combo_pickup_sword_ice", blu0, teal3, SwordFan()));
    out.push_back(Badge("combo_pickup_lightning_sword", gold0, blu4, StormSword()));
    out.push_back(Badge("combo_pickup_eball", blu1, blu3, OrbRing()));
    out.push_back(Badge("combo_pickup_slash", red1, grey5, RedSlash()));
    out.push_back(Badge("combo_pickup_tornado", pur0, pur3, TornadoRing()));
    out.push_back(Badge("combo_pickup_spear", orn0, brn3, RisingSpears()));
}

} // namespace content::art
