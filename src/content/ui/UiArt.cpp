// The HUD's looks: joystick, cursor, buttons, panel ornaments, and one 16x16 icon per skill and stat.
// Skill icons sit on a rounded tile coloured by element, the symbol inked so it reads when small.
#include "content/art/ArtKit.h"

#include <cmath>

namespace content::art {

namespace {

using namespace pal;

// Icon tile colours by element.
const Color kTileStorm = Color::Hex(0x23306a), kTileFire = Color::Hex(0x6a2230),
            kTileFrost = Color::Hex(0x1f5470);
const Color kTileNature = Color::Hex(0x2a5a34), kTileShadow = Color::Hex(0x3e2a62),
            kTileSteel = Color::Hex(0x45425a);
const Color kTileGold = Color::Hex(0x6a4a1e), kTileWater = Color::Hex(0x1e4a8a);
// Shared by icons of one kind: kIce by the ice sword and ice field, kGhost by the wisp and ghost
// sword.
const Color kIce = Color::Hex(0x9fe8ff), kGhost = Color::Hex(0xcfc4ff);

// Takes the figure by value, so the outline goes on a copy and the caller's figure stays as it
// was.
Figure Ink(Figure s) {
    return s.WithOutline(ink);
}

// Puts a symbol on the common tile. Figures paint in list order, so the tile and its pale top line
// go in first and the symbol is appended over them. The tile covers 1 to 15 of the 16 units, which
// leaves one unit on each side for the outline. Symbol coordinates are in the same 16 by 16 space,
// with y growing downwards.
LookDef Icon(const char* name, Color tile, std::vector<Figure> symbol) {
    std::vector<Figure> s = {Figure::RoundedRect({1, 1, 14, 14}, 3, tile).WithOutline(ink).WithShading(0.35f),
                             Figure::Line({3.5f, 2.5f}, {12.5f, 2.5f}, 1, Alpha(grey0, 0.25f))};
    s.insert(s.end(), symbol.begin(), symbol.end());
    return Canvas(name, 16, 16, std::move(s));
}

std::vector<Figure> Bolt(Color fill) {
    return {Ink(Figure::Polygon(
        {{9.5f, 2.5f}, {4, 9}, {7.5f, 9}, {6, 13.5f}, {12, 6.5f}, {8.5f, 6.5f}, {10.5f, 2.5f}}, fill))};
}

// The one sword drawing behind the ice sword, ghost sword and damage icons, which differ only in
// tile, blade and guard colours. A change here shows in all three.
std::vector<Figure> Swords(Color blade, Color guard) {
    std::vector<Figure> s;
    AddSword(s, {4, 12}, {12.5f, 3.5f}, 2.5f, blade, guard, brn2);
    // AddSword appends its own shapes, so they are outlined afterwards. The result of WithOutline
    // is dropped, which works because it changes the shape in place.
    for (Figure& shape : s)
        shape.WithOutline(ink);
    return s;
}

void SkillIcons(Looks& out) {
    out.push_back(Icon("icon_lightning", kTileStorm, Bolt(gold1)));
    // The shaft ends at (10, 6), the midpoint of the head's back edge from (8, 4) to (12, 8). It
    // is drawn again last, without ink, so that the head's outline does not cut across the joint.
    out.push_back(Icon("icon_light_arrow", kTileGold,
                       {Figure::Glow({8, 8}, 7, Alpha(gold0, 0.4f)),
                        Ink(Figure::Line({3.5f, 12.5f}, {10, 6}, 1.2f, gold0)),
                        Ink(Figure::Triangle({8, 4}, {12.5f, 3.5f}, {12, 8}, gold0)),
                        Figure::Line({3.5f, 12.5f}, {10, 6}, 1, gold0)}));
    out.push_back(Icon("icon_fire_slash", kTileFire,
                       {Ink(Figure::Polygon(Crescent({5, 8}, 7, 3.5f, -70, 70), orn1)),
                        Figure::Polygon(Crescent({5.5f, 8}, 6, 1.5f, -55, 55), gold0)}));
    // The other stars in these icons start at -90; -70 turns this one by 20 degrees so that it
    // looks as if it is spinning.
    out.push_back(Icon("icon_shuriken", kTileSteel,
                       {Ink(Figure::Polygon(Star({8, 8}, 6, 2, 4, -70), grey1).WithShading(0.5f)),
                        Figure::Circle({8, 8}, 1, grey4)}));
    // The eyes and teeth come after both bone shapes, which would otherwise cover them.
    out.push_back(
        Icon("icon_skull", kTileShadow,
             {Ink(Figure::Circle({8, 7}, 4.5f, grey0)), Ink(Figure::RoundedRect({5.5f, 10, 5, 3}, 1, grey1)),
              Figure::RoundedRect({5, 6, 2, 2}, 0, ink), Figure::RoundedRect({9, 6, 2, 2}, 0, ink),
              Figure::RoundedRect({6, 11, 1, 1}, 0, grey3), Figure::RoundedRect({9, 11, 1, 1}, 0, grey3)}));
    out.push_back(Icon("icon_ice_sword", kTileFrost, Swords(kIce, blu2)));
    std::vector<Figure> rain;
    // Each p is the centre of a falling star. Its trail starts 4 units up and to the left, so the
    // star at (10.5, 6) has a trail from (6.5, 2). The trail goes in first and the star hides its
    // end.
    for (Vec2 p : {Vec2{10.5f, 6}, Vec2{6, 10.5f}}) {
        rain.push_back(Figure::Line({p.x - 4, p.y - 4}, p, 1, Alpha(gold0, 0.7f)));
        rain.push_back(Ink(Figure::Polygon(Star(p, 3.6f, 1.6f, 5, -90), gold1)));
    }
    out.push_back(Icon("icon_rain", kTileStorm, rain));
    out.push_back(Icon("icon_water", kTileWater,
                       {Ink(Figure::Polygon(Drop({8, 9.5f}, 3.8f), blu1).WithShading(0.5f)),
                        Figure::Circle({6.8f, 9}, 1, blu0)}));
    // The shield has the same five corners as icon_armor, so change both together to keep them
    // alike. The two flames share a base point, with the smaller, brighter one painted second as
    // the core.
    out.push_back(Icon("icon_fire_shield", kTileFire,
                       {Ink(Figure::Polygon({{3.5f, 3.5f}, {12.5f, 3.5f}, {12, 9}, {8, 13}, {4, 9}}, grey2)
                                .WithShading(0.4f)),
                        Figure::Polygon(Flame({8, 11}, 4.5f, 7, 0.5f), orn1),
                        Figure::Polygon(Flame({8, 11}, 2.5f, 4, 0.3f), gold0)}));
    out.push_back(Icon("icon_molotov", kTileGold,
                       {Ink(Figure::RoundedRect({5, 7, 6, 6.5f}, 2, Color::Hex(0xb8742a))),
                        Ink(Figure::RoundedRect({7, 4.5f, 2, 3}, 0.5f, Color::Hex(0xd99a4a))),
                        Figure::Polygon(Flame({8, 5}, 4, 4.5f, 1), orn1),
                        Figure::Polygon(Flame({8, 5}, 2, 2.5f, 0.5f), gold0)}));
    out.push_back(Icon("icon_toxic", kTileNature,
                       {Ink(Figure::Circle({8, 9.5f}, 3.8f, Color::Hex(0x8fe04a))),
                        Ink(Figure::RoundedRect({7, 3.5f, 2, 3}, 0.5f, grey1)),
                        Figure::Circle({6.8f, 8.5f}, 1, Color::Hex(0xd8ff8a)),
                        Figure::Circle({11.5f, 4}, 1, Alpha(Color::Hex(0xd8ff8a), 0.9f)),
                        Figure::Circle({4.5f, 5}, 0.8f, Alpha(Color::Hex(0xd8ff8a), 0.9f))}));
    std::vector<Figure> tornado = {
        Ink(Figure::Polygon({{3, 3.5f}, {13, 3.5f}, {9, 9}, {8.5f, 13}, {7, 9}}, grey1))};
    // The bands shrink with the funnel: at y = 5 they run from 5.5 to 11, at 7.5 from 6.25 to
    // 9.75, and at 10 from 7 to 8.5.
    for (float y : {5.0f, 7.5f, 10.0f})
        tornado.push_back(Figure::Line({5.5f + (y - 5) * 0.3f, y}, {11 - (y - 5) * 0.5f, y}, 1, grey3));
    out.push_back(Icon("icon_tornado", kTileSteel, tornado));
    std::vector<Figure> flake;
    // Three bars through the centre make six arms, so half a turn in steps of 60 degrees is
    // enough. For i = 0 the angle is a quarter turn and d is about (0, 5), which gives the upright
    // bar from (8, 3) to (8, 13).
    for (int i = 0; i < 3; ++i) {
        const float a = 3.14159265f * i / 3 + 1.5708f;
        const Vec2 d{std::cos(a) * 5, std::sin(a) * 5};
        flake.push_back(Ink(Figure::Line(Vec2{8, 8} - d, Vec2{8, 8} + d, 1.2f, kIce)));
    }
    // Painted last to cover the crossing, where the outlines of later bars cut over the earlier
    // ones.
    flake.push_back(Figure::Circle({8, 8}, 1.2f, grey0));
    out.push_back(Icon("icon_ice_field", kTileFrost, flake));
    out.push_back(Icon("icon_wisp", kTileShadow,
                       {Figure::Glow({9, 7}, 6, Alpha(kGhost, 0.6f)),
                        Figure::Polygon({{3, 12}, {7, 8}, {10, 10}}, Alpha(kGhost, 0.6f)),
                        Ink(Figure::Circle({9, 7}, 3, kGhost)), Figure::Circle({8.5f, 6.5f}, 1.2f, grey0)}));
    out.push_back(Icon("icon_electric_ball", kTileStorm,
                       {Figure::Glow({8, 8}, 6.5f, Alpha(gold1, 0.5f)),
                        Ink(Figure::Circle({8, 8}, 3.5f, gold1)), Figure::Circle({7.2f, 7.2f}, 1.4f, gold0),
                        Figure::Line({3, 4}, {5, 6}, 1, gold0), Figure::Line({13, 12}, {11, 10}, 1, gold0),
                        Figure::Line({12.5f, 3.5f}, {10.5f, 5.5f}, 1, gold0)}));
    out.push_back(Icon("icon_ghost_sword", kTileShadow, Swords(kGhost, pur1)));
    out.push_back(
        Icon("icon_bubble", kTileWater,
             {Ink(Figure::Ring({9.5f, 9}, 4, 1, blu0)), Figure::Circle({9.5f, 9}, 3, Alpha(blu0, 0.25f)),
              Ink(Figure::Ring({5, 5}, 2.2f, 1, blu0)), Figure::RoundedRect({8, 7, 1, 1}, 0, grey0)}));
    std::vector<Figure> statikk = {Ink(Figure::Circle({3.5f, 12}, 1.5f, blu1)),
                                   Ink(Figure::Circle({12.5f, 4}, 1.5f, blu1))};
    // The zigzag starts and ends inside the two end circles, about 0.7 from their centres with a
    // radius of 1.5, so no gap shows between wire and node.
    AddPolyline(statikk, ZigZag({4, 11.5f}, {12, 4.5f}, 4, 1.8f, 2), 1.2f, grey0);
    out.push_back(Icon("icon_statikk", kTileStorm, statikk));
    // The rear figure is painted first, in one flat colour and without ink, so it falls behind the
    // outlined front one. Both eyes sit at the same offset from their head's centre, 1 left and
    // 0.5 up.
    out.push_back(
        Icon("icon_clone", kTileSteel,
             {Figure::Circle({10.5f, 5}, 2.4f, pur1), Figure::RoundedRect({8, 7.5f, 5, 6}, 2, pur1),
              Figure::RoundedRect({9.5f, 4.5f, 1, 1}, 0, ink), Ink(Figure::Circle({6, 6}, 2.4f, skin0)),
              Ink(Figure::RoundedRect({3.5f, 8.5f, 5, 5}, 2, blu1)),
              Figure::RoundedRect({5, 5.5f, 1, 1}, 0, ink)}));
    // Built like the light arrow: the shaft meets the middle of the head's back edge at (10, 6)
    // and is repeated without ink over the joint.
    out.push_back(Icon("icon_spear", kTileGold,
                       {Ink(Figure::Line({3.5f, 12.5f}, {10, 6}, 1.2f, brn0)),
                        Ink(Figure::Polygon({{9, 5}, {13, 3}, {11, 7}}, grey0)),
                        Figure::Line({3.5f, 12.5f}, {10, 6}, 1, brn0)}));
}

// The stats panel's table refers to all of these icons by name, so renaming one means changing its
// row there as well.
void StatIcons(Looks& out) {
    out.push_back(Icon("icon_damage", kTileFire, Swords(grey0, gold1)));
    out.push_back(
        Icon("icon_speed", kTileNature,
             {Ink(Figure::Polygon({{5, 3.5f}, {9, 3.5f}, {9, 9}, {12.5f, 10}, {12.5f, 12.5f}, {4.5f, 12.5f}},
                                  brn1)),
              Figure::Line({5, 11.5f}, {12.5f, 11.5f}, 1, brn2),
              Ink(Figure::Polygon({{9, 5}, {13, 3}, {12, 6}, {9, 7}}, grey0))}));
    out.push_back(
        Icon("icon_health", kTileFire,
             {Ink(Figure::Polygon(
                  {{8, 13}, {3, 7.5f}, {3, 5}, {5, 3.5f}, {8, 5.5f}, {11, 3.5f}, {13, 5}, {13, 7.5f}}, red1)),
              Figure::RoundedRect({4.5f, 5, 1.5f, 1.5f}, 0, red0)}));
    out.push_back(
        Icon("icon_armor", kTileSteel,
             {Ink(Figure::Polygon({{3.5f, 3.5f}, {12.5f, 3.5f}, {12, 9}, {8, 13}, {4, 9}}, grey1)
                      .WithShading(0.5f)),
              Figure::Line({8, 4.5f}, {8, 11.5f}, 1, grey3), Figure::Line({4.5f, 7}, {11.5f, 7}, 1, grey3)}));
    // The stem goes in first so that the leaves cover its upper end.
    std::vector<Figure> clover = {Figure::Line({8, 8}, {10.5f, 13.5f}, 1.2f, grn3)};
    // Leaf centres lie 4.6 apart along each side, exactly twice the radius of 2.3, so neighbours
    // just touch. That leaves a small hole in the middle, reaching about 0.95 from the centre,
    // which the dot of radius 1.2 then closes.
    for (Vec2 d : {Vec2{-2.3f, -2.3f}, Vec2{2.3f, -2.3f}, Vec2{-2.3f, 2.3f}, Vec2{2.3f, 2.3f}})
        clover.push_back(Ink(Figure::Circle(Vec2{8, 7.5f} + d, 2.3f, grn1)));
    clover.push_back(Figure::Circle({8, 7.5f}, 1.2f, grn0));
    out.push_back(Icon("icon_luck", kTileNature, clover));
    // A full ring becomes a horseshoe: a rectangle in the tile's own colour paints out the lower
    // half, then the straight arms and pale tips go on top. The rectangle's colour has to follow
    // the tile colour, and it must stay between the ring and the arms.
    out.push_back(Icon(
        "icon_magnet", kTileSteel,
        {Ink(Figure::Ring({8, 8}, 5, 3, red1)), Figure::RoundedRect({2.5f, 8, 11, 6}, 0, kTileSteel),
         Ink(Figure::RoundedRect({3, 8, 3, 3}, 0, red1)), Ink(Figure::RoundedRect({10, 8, 3, 3}, 0, red1)),
         Ink(Figure::RoundedRect({3, 11, 3, 2}, 0, grey0)),
         Ink(Figure::RoundedRect({10, 11, 3, 2}, 0, grey0))}));
    out.push_back(Icon("icon_crit", kTileGold,
                       {Ink(Figure::Polygon(Star({8, 8}, 6, 2.5f, 8, -90), orn1)),
                        Figure::Polygon(Star({8, 8}, 3.5f, 1.5f, 4, -90), gold0)}));
    // The outline narrows to a waist one unit wide at y = 8, from 7.5 to 8.5. The end bars come
    // last to cover its top and bottom edges.
    out.push_back(
        Icon("icon_cooldown", kTileFrost,
             {Ink(Figure::Polygon({{4, 3}, {12, 3}, {8.5f, 8}, {12, 13}, {4, 13}, {7.5f, 8}}, grey1)),
              Figure::Triangle({5.5f, 12.5f}, {10.5f, 12.5f}, {8, 9.5f}, gold1),
              Figure::Triangle({6, 4}, {10, 4}, {8, 6.5f}, gold1),
              Figure::Line({3, 2.5f}, {13, 2.5f}, 1, brn1), Figure::Line({3, 13.5f}, {13, 13.5f}, 1, brn1)}));
}

// clang-format off
void Hud(Looks& out) {
    std::vector<Figure> base = {Figure::Circle({24, 24}, 23, Alpha(ink, 0.35f)).Smooth(),
                               Figure::Ring({24, 24}, 23, 2, Alpha(grey0, 0.55f)).Smooth(),
                               Figure::Ring({24, 24}, 15, 1, Alpha(grey0, 0.18f)).Smooth()};
    // Four arrowheads, a quarter turn apart, between the inner ring at 15 and the outer one at 23.
    // d points outwards and n is d turned by a quarter. For i = 0 the tip is (43, 24) and the back
    // corners are (40, 27) and (40, 21).
    for (int i = 0; i < 4; ++i) {
        const float a = 1.5708f * i;
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        const Vec2 tip = Vec2{24, 24} + d * 19;
        base.push_back(Figure::Triangle(tip, tip - d * 3 + n * 3, tip - d * 3 - n * 3, Alpha(grey0, 0.45f)));
    }
    out.push_back(Canvas("ui_joystick_base", 48, 48, base));
    // The dark disc is one unit larger than the knob and half a unit lower, so it shows as a soft
    // shadow that is thicker underneath.
    out.push_back(Canvas("ui_joystick_knob", 24, 24,
                         {Figure::Circle({12, 12.5f}, 11, Alpha(ink, 0.4f)).Smooth(),
                          Figure::Circle({12, 12}, 10, Alpha(grey1, 0.9f)).WithShading(0.5f).Smooth(),
                          Figure::Ring({12, 12}, 10, 1.2f, Alpha(grey0, 0.9f)).Smooth(),
                          Figure::Circle({9, 8.5f}, 2.5f, Alpha(grey0, 0.8f)).Smooth()}));
    // One character is one cell, so every row must keep its ten characters. Upper and lower case
    // are separate keys: w is the rim and W the fill. The dot has no colour entry.
    out.push_back(Grid("ui_cursor", {
        "w.........",
        "ww........",
        "wWw.......",
        "wWWw......",
        "wWWWw.....",
        "wWWWWw....",
        "wWWWWWw...",
        "wWWWWWWw..",
        "wWWWWWWWw.",
        "wWWWWwwww.",
        "wWwWWw....",
        "ww.wWWw...",
        "w...wWw...",
        "....wWWw..",
        ".....ww..."}, {{'w', grey0}, {'W', grey1}}, {0.0f, 1.0f}));
    // Plain symbols for buttons: unlike Icon, this adds no tile and no ink outline, and it gives
    // each look the same closing arguments.
    const auto symbol = [&](const char* name, std::vector<Figure> s) { out.push_back(Canvas(name, 16, 16, std::move(s), kCentre, true)); };
    symbol("ui_icon_pause", {Figure::RoundedRect({3.5f, 2.5f, 3, 11}, 0.5f, grey0), Figure::RoundedRect({9.5f, 2.5f, 3, 11}, 0.5f, grey0)});
    symbol("ui_icon_speed", {Figure::Triangle({1.5f, 3}, {8, 8}, {1.5f, 13}, grey0), Figure::Triangle({8, 3}, {14.5f, 8}, {8, 13}, grey0)});
    symbol("ui_icon_play", {Figure::Triangle({4, 2.5f}, {13.5f, 8}, {4, 13.5f}, grey0)});
    symbol("ui_icon_close", {Figure::Line({3.5f, 3.5f}, {12.5f, 12.5f}, 2.5f, grey0), Figure::Line({12.5f, 3.5f}, {3.5f, 12.5f}, 2.5f, grey0)});
    symbol("ui_icon_check", {Figure::Line({2.5f, 8.5f}, {6, 12}, 2.5f, grn1), Figure::Line({6, 12}, {13.5f, 3.5f}, 2.5f, grn1)});
    // Eight points with radii as close as 7 and 5 read as gear teeth. The hub is a dark disc
    // painted on top, not a hole.
    std::vector<Figure> gear = {Figure::Polygon(Star({8, 8}, 7, 5, 8, -90), grey1).WithShading(0.4f), Figure::Circle({8, 8}, 2, grey4)};
    symbol("ui_icon_settings", gear);
    // The body starts at y = 7 and covers the lower part of the ring centred at y = 6, so only the
    // shackle shows.
    symbol("ui_icon_lock", {Figure::Ring({8, 6}, 4, 1.6f, grey1), Figure::RoundedRect({3, 7, 10, 8}, 1.5f, gold1).WithShading(0.5f),
                            Figure::RoundedRect({7, 9.5f, 2, 3}, 0.5f, gold3)});
    symbol("ui_icon_kills", {Figure::Circle({8, 7}, 5.5f, grey0).WithShading(0.3f), Figure::RoundedRect({5, 10.5f, 6, 4}, 1, grey1),
                             Figure::RoundedRect({5, 6, 2, 3}, 0.5f, ink), Figure::RoundedRect({9, 6, 2, 3}, 0.5f, ink),
                             Figure::Line({7, 12.5f}, {7, 14}, 1, grey3), Figure::Line({9, 12.5f}, {9, 14}, 1, grey3)});
    symbol("ui_star", {Figure::Polygon(Star({8, 8.5f}, 7.5f, 3.2f, 5, -90), gold1).WithShading(0.5f)});
}
// clang-format on

void Ornaments(Looks& out) {
    // Drawn for the top left corner, with both lines running right and down from (1, 1); other
    // corners need it mirrored or turned.
    out.push_back(
        Canvas("ui_panel_corner", 10, 10,
               {Figure::Line({1, 1}, {9, 1}, 2, gold2), Figure::Line({1, 1}, {1, 9}, 2, gold2),
                Figure::Polygon({{1, 1}, {5, 1}, {1, 5}}, gold1), Figure::Circle({5, 5}, 1.3f, gold0)},
               kCentre, true));
    out.push_back(
        Canvas("ui_divider", 40, 5,
               {Figure::Line({2, 2.5f}, {38, 2.5f}, 1, gold2),
                Figure::Polygon({{16, 2.5f}, {20, 0}, {24, 2.5f}, {20, 5}}, gold1).WithShading(0.5f),
                Figure::Circle({9, 2.5f}, 1, gold1), Figure::Circle({31, 2.5f}, 1, gold1)},
               kCentre, true));
    // The face ends at y = 11.5 and the dark base at 13.5, which leaves a lip of 2 units below it.
    out.push_back(Canvas("ui_button", 32, 14,
                         {Figure::RoundedRect({0.5f, 1.5f, 31, 12}, 3, Color::Hex(0x8a4a1e)),
                          Figure::RoundedRect({0.5f, 0.5f, 31, 11}, 3, orn1).WithShading(0.4f),
                          Figure::Line({3, 2}, {29, 2}, 1, Alpha(gold0, 0.7f))},
                         kCentre, true));
    // The same face moved down by 2 to sit where the lip was, with its highlight moved from y = 2
    // to 4. Canvas size and bottom edge match ui_button, so swapping the two looks does not shift
    // the button.
    out.push_back(Canvas("ui_button_pressed", 32, 14,
                         {Figure::RoundedRect({0.5f, 2.5f, 31, 11}, 3, orn2).WithShading(0.3f),
                          Figure::Line({3, 4}, {29, 4}, 1, Alpha(orn0, 0.5f))},
                         kCentre, true));
    out.push_back(Canvas("ui_slot", 18, 18,
                         {Figure::RoundedRect({0.5f, 0.5f, 17, 17}, 3, Alpha(ink, 0.7f)).WithOutline(gold2),
                          Figure::RoundedRect({2, 2, 14, 14}, 2, Alpha(grey5, 0.8f))}));
}

} // namespace

// The way in from outside: appends every look of these four groups to the caller's list and leaves
// what is already there alone.
void AddUi(Looks& out) {
    Hud(out);
    Ornaments(out);
    SkillIcons(out);
    StatIcons(out);
}

} // namespace content::art
