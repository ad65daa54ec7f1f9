// What heroes and enemies throw: basic attacks, skill objects and effects. Projectiles point right
// (+x), the way they fly unrotated. Hero shots are bright and cool or golden; enemy shots are red,
// purple or acid so the player tells them apart in a crowd.
#include "content/art/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

using namespace pal;

// Within each numbered family a higher number is deeper and darker. Shapes use them from the
// outside in: deep colours first, the palest last on top.
const Color kSteel = grey1, kShaft = brn1;
const Color kFire0 = Color::Hex(0xfff4c0), kFire1 = gold1, kFire2 = orn1, kFire3 = red1;
const Color kIce0 = Color::Hex(0xeafcff), kIce1 = Color::Hex(0x9fe8ff), kIce2 = Color::Hex(0x4fb8e8);
const Color kToxic0 = Color::Hex(0xd8ff8a), kToxic1 = Color::Hex(0x8fe04a), kToxic2 = Color::Hex(0x4a9a3a);
const Color kGhost0 = Color::Hex(0xd8d0ff), kGhost1 = Color::Hex(0x9a8ae8);
const Color kHostile0 = Color::Hex(0xff9ad0), kHostile1 = Color::Hex(0xe0306a);

// Three nested crescents, each thinner and shorter than the one before. The centre moves right by
// 1 as the radius shrinks by 1, so 4 + 13, 5 + 12 and 6 + 11 all put the front edge at x = 17 and
// the layers thin out towards the back.
std::vector<Figure> SlashShapes(Color glow, Color edge, Color core) {
    return {Figure::Polygon(Crescent({4, 14}, 13, 7, -75, 75), Alpha(glow, 0.45f)).Smooth(),
            Figure::Polygon(Crescent({5, 14}, 12, 4.5f, -68, 68), edge),
            Figure::Polygon(Crescent({6, 14}, 11, 2, -55, 55), core)};
}

void Arrows(Looks& out) {
    // Arrow, dagger and spear are each mirrored about the middle line of their canvas, here y =
    // 2.5 of 5, and their tips touch the right edge. Keep both when resizing, or the shot looks
    // off its flight line.
    out.push_back(Solid("proj_arrow", 16, 5,
                        {Figure::Line({2, 2.5f}, {12, 2.5f}, 1, kShaft),
                         Figure::Triangle({11, 0}, {16, 2.5f}, {11, 5}, kSteel),
                         Figure::Triangle({0, 0}, {4, 2.5f}, {2, 2.5f}, red1),
                         Figure::Triangle({0, 5}, {4, 2.5f}, {2, 2.5f}, red1)}));
    out.push_back(Solid(
        "proj_dagger", 13, 5,
        {Figure::Line({0.5f, 2.5f}, {4, 2.5f}, 2, brn2), Figure::Line({4.5f, 0}, {4.5f, 5}, 1.5f, gold1),
         Figure::Polygon({{5, 1}, {10, 1}, {13, 2.5f}, {10, 4}, {5, 4}}, kSteel).WithShading(0.6f)}));
    // The shaft runs to x = 21 while the head begins at 20, so the overlap leaves no gap between
    // them.
    out.push_back(Solid("proj_spear", 28, 7,
                        {Figure::Line({0, 3.5f}, {21, 3.5f}, 1.5f, kShaft),
                         Figure::Line({19, 1.5f}, {19, 5.5f}, 1, red1),
                         Figure::Polygon({{20, 1.5f}, {24, 1.5f}, {28, 3.5f}, {24, 5.5f}, {20, 5.5f}}, kSteel)
                             .WithShading(0.6f)}));
    // Energy bolts: a bright core inside a coloured glow.
    const struct {
        const char* name;
        Color glow, core;
    } bolts[] = {
        {"proj_bolt_red", red1, red0}, {"proj_bolt_blue", blu1, blu0}, {"proj_bolt_yellow", gold1, gold0}};
    // The three bolts share one geometry and differ only in colour. Halo, body and core are
    // painted in that order; the core's tip at 16 stays inside the body's at 17.
    for (const auto& b : bolts)
        out.push_back(Fx(b.name, 18, 9,
                         {Figure::Glow({10, 4.5f}, 8, Alpha(b.glow, 0.8f), 1.2f),
                          Figure::Polygon({{1, 4.5f}, {11, 2}, {17, 4.5f}, {11, 7}}, b.glow),
                          Figure::Polygon({{5, 4.5f}, {12, 3.5f}, {16, 4.5f}, {12, 5.5f}}, b.core)}));
    out.push_back(Fx("proj_light_arrow", 22, 9,
                     {Figure::Glow({12, 4.5f}, 10, Alpha(gold1, 0.6f), 1.3f),
                      Figure::Line({1, 4.5f}, {16, 4.5f}, 1.5f, gold0),
                      Figure::Triangle({14, 1}, {21.5f, 4.5f}, {14, 8}, kFire0),
                      Figure::Triangle({0, 1}, {5, 4.5f}, {3, 4.5f}, gold1),
                      Figure::Triangle({0, 8}, {5, 4.5f}, {3, 4.5f}, gold1)}));
    // AddSword appends to an existing list, so the halo goes in first to stay behind the blade.
    std::vector<Figure> ice = {Figure::Glow({11, 4}, 10, Alpha(kIce1, 0.55f), 1.5f)};
    AddSword(ice, {1, 4}, {22, 4}, 3.5f, kIce1, kIce2, Color::Hex(0x2a6a9a));
    // Added after the sword so the shine lies on top, half a pixel above the blade's axis at y =
    // 4.
    ice.push_back(Figure::Line({8, 3.5f}, {19, 3.5f}, 1, kIce0));
    out.push_back(Canvas("proj_sword_ice", 23, 8, ice, kCentre, true));
    std::vector<Figure> ghost = {Figure::Glow({12, 4}, 11, Alpha(kGhost1, 0.5f), 1.5f)};
    // The sword's own colours are translucent too, at 0.85 to 0.9, so the halo shows faintly
    // through the blade.
    AddSword(ghost, {1, 4}, {23, 4}, 3.5f, Alpha(kGhost0, 0.85f), Alpha(kGhost1, 0.9f), Alpha(pur2, 0.9f));
    out.push_back(Fx("proj_ghost_sword", 24, 8, ghost));
}

void Slashes(Looks& out) {
    out.push_back(Fx("proj_slash", 20, 28, SlashShapes(blu1, blu0, grey0)));
    std::vector<Figure> fire = SlashShapes(kFire3, kFire2, kFire1);
    // A fourth, thinner crescent for the hot core. It follows the same rule as the other three: 7
    // + 10 again gives a front edge at x = 17.
    fire.push_back(Figure::Polygon(Crescent({7, 14}, 10, 1.2f, -40, 40), kFire0));
    out.push_back(Fx("proj_fire_slash", 20, 28, fire));
}

void Thrown(Looks& out) {
    out.push_back(
        Solid("proj_bomb", 13, 13,
              {Figure::Circle({6, 7.5f}, 5, grey4).WithShading(0.7f),
               Figure::RoundedRect({4.5f, 1.5f, 3, 2}, 0.5f, gold2),
               Figure::Line({7.5f, 1.5f}, {10, 0.5f}, 1, brn0), Figure::Circle({11, 1}, 1.2f, gold0)}));
    // The cork comes after the neck because it overlaps its top; y grows downwards, so the cork at
    // 0 is the top of the bottle.
    out.push_back(Solid("proj_toxic_bottle", 11, 13,
                        {Figure::Circle({5.5f, 8.5f}, 4.2f, kToxic1).WithShading(0.6f),
                         Figure::RoundedRect({4, 1, 3, 4}, 0.5f, Color::Hex(0xcfe8d8)),
                         Figure::RoundedRect({3.5f, 0, 4, 2}, 0.5f, brn1),
                         Figure::Circle({4, 7.5f}, 1, kToxic0), Figure::Circle({7, 10}, 0.8f, kToxic2)}));
    // The two flames share one base point, the inner about half the size of the outer, so they
    // must be moved together. The pale label comes last, over the shaded body.
    out.push_back(Solid("proj_molotov", 11, 15,
                        {Figure::RoundedRect({2, 6, 7, 9}, 2.5f, Color::Hex(0xb8742a)).WithShading(0.6f),
                         Figure::RoundedRect({4, 3, 3, 4}, 0.5f, Color::Hex(0xd99a4a)),
                         Figure::Polygon(Flame({5.5f, 4}, 4, 5, 1), kFire2),
                         Figure::Polygon(Flame({5.5f, 4}, 2, 3, 0.5f), kFire0),
                         Figure::RoundedRect({3.5f, 9, 4, 3}, 0.5f, grey1)}));
    // A radius of 6.5 around the middle of a 13 pixel canvas lets the four points just reach the
    // edges.
    out.push_back(Solid("proj_shuriken", 13, 13,
                        {Figure::Polygon(Star({6.5f, 6.5f}, 6.5f, 2.2f, 4, -90), kSteel).WithShading(0.5f),
                         Figure::Circle({6.5f, 6.5f}, 1.3f, grey4)}));
    // Faces right like the other shots: both eyes sit right of the skull's centre line and the
    // green wedge trails back to x = 0. Each pupil starts half a pixel inside its socket, 9.5 to
    // 10 and 12.5 to 13, so a socket and its pupil move as a pair.
    out.push_back(Solid(
        "proj_skull", 16, 12,
        {Figure::Polygon(Flame({4, 6}, 6, 8, 0), Alpha(grn1, 0.0f)),
         Figure::Polygon({{0, 6}, {5, 1.5f}, {6, 10.5f}}, Alpha(grn1, 0.9f)),
         Figure::Circle({9.5f, 5.5f}, 4.8f, grey0).WithShading(0.4f),
         Figure::RoundedRect({7.5f, 8.5f, 5, 3}, 1, grey1), Figure::RoundedRect({9.5f, 4, 2, 2}, 0.5f, ink),
         Figure::RoundedRect({12.5f, 4, 2, 2}, 0.5f, ink), Figure::RoundedRect({10, 4.5f, 1, 1}, 0, grn0),
         Figure::RoundedRect({13, 4.5f, 1, 1}, 0, grn0), Figure::Line({9.5f, 10}, {12.5f, 10}, 1, grey3)}));
}

void Orbs(Looks& out) {
    out.push_back(Fx("proj_water_ball", 14, 14,
                     {Figure::Glow({7, 7}, 7, Alpha(blu1, 0.6f)),
                      Figure::Circle({7, 7}, 4.8f, blu2).WithOutline(blu3).WithShading(0.6f),
                      Figure::Circle({5.5f, 5.5f}, 1.6f, blu0), Figure::Circle({9, 9}, 0.8f, blu1)}));
    // The four short sparks are spread around the ball, one near each side, and are listed last so
    // that they stay on top of the halo.
    out.push_back(
        Fx("proj_electric_ball", 16, 16,
           {Figure::Glow({8, 8}, 8, Alpha(gold1, 0.65f)),
            Figure::Circle({8, 8}, 4.5f, gold1).WithShading(0.5f), Figure::Circle({7, 7}, 2, kFire0),
            Figure::Line({1, 4}, {4, 6}, 1, gold0), Figure::Line({12, 2}, {11, 5}, 1, gold0),
            Figure::Line({15, 11}, {12, 10}, 1, gold0), Figure::Line({4, 15}, {6, 12}, 1, gold0)}));
    // The fill is only 0.28 opaque while the rim is 0.9, so the scene shows through and the
    // outline still reads.
    out.push_back(Fx("proj_bubble", 14, 14,
                     {Figure::Circle({7, 7}, 6, Alpha(blu0, 0.28f)).Smooth(),
                      Figure::Ring({7, 7}, 6, 1.2f, Alpha(blu0, 0.9f)).Smooth(),
                      Figure::Line({4, 5}, {5.5f, 3.5f}, 1.5f, grey0),
                      Figure::Circle({9.5f, 9.5f}, 0.7f, Alpha(grey0, 0.8f))}));
    out.push_back(Fx("fx_poison_bubble", 9, 9,
                     {Figure::Circle({4.5f, 4.5f}, 3.5f, Alpha(kToxic1, 0.7f)),
                      Figure::Ring({4.5f, 4.5f}, 3.5f, 1, kToxic2),
                      Figure::RoundedRect({3, 2.5f, 1.5f, 1.5f}, 0, kToxic0)}));
    out.push_back(Fx("fx_wisp", 16, 12,
                     {Figure::Glow({10, 6}, 6, Alpha(kGhost0, 0.7f)),
                      Figure::Polygon({{0, 4}, {9, 3.5f}, {9, 8.5f}, {2, 9}}, Alpha(kGhost1, 0.5f)),
                      Figure::Circle({10, 6}, 3.2f, kGhost0), Figure::Circle({9.5f, 5.5f}, 1.5f, grey0)}));
    // Two four-pointed stars turned 45 degrees apart, the second about half the size, which
    // together give eight rays, long and short in turn.
    out.push_back(Fx("fx_hit_spark", 13, 13,
                     {Figure::Glow({6.5f, 6.5f}, 6.5f, Alpha(kFire0, 0.7f)),
                      Figure::Polygon(Star({6.5f, 6.5f}, 6.5f, 1.6f, 4, -90), kFire0),
                      Figure::Polygon(Star({6.5f, 6.5f}, 3.5f, 1.0f, 4, -45), grey0)}));
    // An exception to the pointing-right rule: the streak runs from the top left to the star at
    // (10, 10), so the picture already shows a fall down and to the right.
    out.push_back(Fx(
        "proj_rain_star", 16, 16,
        {Figure::Line({2, 2}, {8, 8}, 2.5f, Alpha(gold0, 0.3f)).Smooth(),
         Figure::Line({4, 4}, {8, 8}, 1, Alpha(kFire0, 0.8f)), Figure::RoundedRect({1, 5, 1, 1}, 0, gold0),
         Figure::RoundedRect({5, 1, 1, 1}, 0, gold0), Figure::Glow({10, 10}, 6, Alpha(gold1, 0.6f)),
         Figure::Polygon(Star({10, 10}, 5.5f, 2.4f, 5, -90), gold1).WithOutline(gold3).WithShading(0.5f)}));
}

// Draws four frames, numbered 0 to 3: a flash, two growing fireballs whose colours cool by one
// step, then smoke.
void Explosions(Looks& out) {
    const float radius[4] = {6, 11, 14, 15};
    for (int i = 0; i < 4; ++i) {
        const float r = radius[i];
        std::vector<Figure> s;
        // The halo reaches 2 pixels past the blast. In frame 2 that is 14 + 2 = 16, exactly half
        // the canvas, so a larger radius there would be cut off.
        if (i < 3) s.push_back(Figure::Glow({16, 16}, r + 2, Alpha(kFire2, 0.6f)));
        if (i == 0) {
            s.push_back(Figure::Circle({16, 16}, r, kFire1));
            s.push_back(Figure::Circle({16, 16}, r - 2.5f, kFire0));
        } else if (i < 3) {
            // The star's notches lie at r - 3, the radius of the disc drawn next, so the disc
            // fills it up to the base of the spikes. Nine spikes stand 40 degrees apart, and the
            // 20 degree change between frames 1 and 2 puts the new spikes where the gaps were.
            s.push_back(
                Figure::Polygon(Star({16, 16}, r + 1, r - 3, 9, i * 20.0f), i == 1 ? kFire2 : kFire3));
            s.push_back(Figure::Circle({16, 16}, r - 3, i == 1 ? kFire1 : kFire2));
            // Centred one pixel up and left of the blast, which gives the fireball a lit side.
            s.push_back(Figure::Circle({15, 15}, r - 6, i == 1 ? kFire0 : kFire1));
            if (i == 2)
                for (Vec2 p : {Vec2{7, 8}, Vec2{25, 9}, Vec2{24, 25}, Vec2{8, 24}})
                    s.push_back(Figure::Circle(p, 3, Alpha(grey3, 0.8f)));
        } else {
            // The last frame: a ring of smoke drifting apart, a few embers still glowing.
            for (int k = 0; k < 9; ++k) {
                // Nine puffs on a circle of radius 10 have centres about 6.8 pixels apart. Each is
                // 9 wide, so they overlap into a closed ring, and 10 + 4.5 = 14.5 stays inside the
                // half width of 16.
                const float a = 6.2831853f * k / 9;
                s.push_back(
                    Figure::Circle({16 + std::cos(a) * 10, 16 + std::sin(a) * 10}, 4.5f, Alpha(grey3, 0.5f))
                        .Smooth());
            }
            for (int k = 0; k < 9; ++k) {
                // 0.35 radians is about 20 degrees, half of the 40 degree step, so the small
                // lighter puffs fall between the large ones.
                const float a = 6.2831853f * k / 9 + 0.35f;
                s.push_back(
                    Figure::Circle({15 + std::cos(a) * 10, 15 + std::sin(a) * 10}, 2.2f, Alpha(grey2, 0.45f))
                        .Smooth());
            }
            for (Vec2 p : {Vec2{5, 12}, Vec2{27, 18}, Vec2{18, 4}, Vec2{11, 27}})
                s.push_back(Figure::RoundedRect({p.x, p.y, 1, 1}, 0, kFire1));
        }
        // The temporary string lives until the whole statement ends, so the pointer is valid
        // throughout the Fx call.
        out.push_back(Fx(("fx_explosion_" + std::to_string(i)).c_str(), 32, 32, s));
    }
}

void Fields(Looks& out) {
    std::vector<Figure> cloud;
    // Large dark puffs first, then smaller light ones, then the rings. Since each is translucent,
    // overlaps build up a denser middle. The circles span x 2 to 31 and y 3 to 25, so they just
    // fit the 32 by 26 canvas.
    for (Vec2 p : {Vec2{9, 14}, Vec2{16, 10}, Vec2{24, 13}, Vec2{13, 18}, Vec2{21, 18}})
        cloud.push_back(Figure::Circle(p, 7, Alpha(kToxic2, 0.45f)).Smooth());
    for (Vec2 p : {Vec2{10, 12}, Vec2{17, 9}, Vec2{23, 12}})
        cloud.push_back(Figure::Circle(p, 4, Alpha(kToxic1, 0.45f)).Smooth());
    for (Vec2 p : {Vec2{8, 11}, Vec2{19, 15}, Vec2{25, 9}, Vec2{14, 19}})
        cloud.push_back(Figure::Ring(p, 1.5f, 1, Alpha(kToxic0, 0.9f)));
    out.push_back(Fx("fx_toxic_cloud", 32, 26, cloud));

    std::vector<Figure> ring = {Figure::Ring({24, 24}, 22, 5, Alpha(kFire3, 0.55f)).Smooth(),
                                Figure::Ring({24, 24}, 21, 2.5f, Alpha(kFire1, 0.8f)).Smooth()};
    // Twelve flames, one every 30 degrees, near the ring's own radius. The 2 added to y shifts
    // them all down alike.
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * i / 12;
        const Vec2 p{24 + std::cos(a) * 20.5f, 24 + std::sin(a) * 20.5f + 2};
        ring.push_back(Figure::Polygon(Flame(p, 4, 6, 0.5f), Alpha(kFire2, 0.9f)));
        // Uses the same point as the outer flame at roughly half its size, so the pale core stays
        // inside.
        ring.push_back(Figure::Polygon(Flame(p, 2, 3.5f, 0.3f), kFire0));
    }
    out.push_back(Fx("fx_fire_ring", 48, 48, ring));

    // The fill is just 0.18 opaque, leaving whatever the shield surrounds visible; the rings and
    // the flames carry the shape.
    out.push_back(Fx(
        "fx_fire_shield", 32, 32,
        {Figure::Circle({16, 16}, 14, Alpha(kFire2, 0.18f)).Smooth(),
         Figure::Ring({16, 16}, 15, 2, Alpha(kFire1, 0.8f)).Smooth(),
         Figure::Ring({16, 16}, 12.5f, 1, Alpha(kFire2, 0.5f)).Smooth(),
         Figure::Polygon(Flame({7, 8}, 4, 6, -1), kFire1), Figure::Polygon(Flame({25, 10}, 4, 6, 1), kFire1),
         Figure::Polygon(Flame({16, 3}, 4, 4, 0), kFire0), Figure::Polygon(Flame({9, 27}, 3, 4, 0), kFire2),
         Figure::Polygon(Flame({24, 27}, 3, 4, 0), kFire2)}));

    std::vector<Figure> ice = {Figure::Circle({24, 24}, 23, Alpha(kIce1, 0.28f)).Smooth(),
                               Figure::Ring({24, 24}, 23, 1.5f, Alpha(kIce0, 0.7f)).Smooth()};
    for (int i = 0; i < 7; ++i) {
        // The hash of fixed numbers scatters the crystals without a random source. The remainder
        // is 0 to 27, so centres lie between 10 and 37. In the worst case, a centre at (10, 10)
        // with an arm of 4, the tip is about 22.8 from the middle, still inside the disc of radius
        // 23.
        const Vec2 c{10.0f + (Hash(i, 1, 7) % 28), 10.0f + (Hash(i, 2, 7) % 28)};
        // Arm lengths cycle through 2, 3 and 4 so that neighbouring crystals differ in size.
        const float r = 2.0f + (i % 3);
        ice.push_back(Figure::Line({c.x - r, c.y}, {c.x + r, c.y}, 1, Alpha(kIce0, 0.85f)));
        ice.push_back(Figure::Line({c.x, c.y - r}, {c.x, c.y + r}, 1, Alpha(kIce0, 0.85f)));
        ice.push_back(
            Figure::Polygon({{c.x - 1, c.y - 1}, {c.x + 1, c.y - 1}, {c.x + 1, c.y + 1}, {c.x - 1, c.y + 1}},
                            Alpha(kIce2, 0.6f)));
    }
    out.push_back(Fx("fx_ice_field", 48, 48, ice));

    std::vector<Figure> turret = {Figure::Circle({16, 16}, 15, Alpha(teal2, 0.25f)).Smooth(),
                                  Figure::Ring({16, 16}, 15, 1.5f, Alpha(teal0, 0.9f)).Smooth(),
                                  Figure::Ring({16, 16}, 11, 1, Alpha(teal1, 0.8f)).Smooth(),
                                  Figure::Polygon(Star({16, 16}, 10.5f, 5, 6, -90), Alpha(teal1, 0.35f))};
    for (int i = 0; i < 6; ++i) {
        // 0.52 radians is about 30 degrees, which lines the six studs up with the tips of the
        // six-pointed star, whose first tip is at -90. Radius 13 is midway between the rings at 11
        // and 15.
        const float a = 6.2831853f * i / 6 + 0.52f;
        turret.push_back(Figure::Circle({16 + std::cos(a) * 13, 16 + std::sin(a) * 13}, 1.2f, gold0));
    }
    out.push_back(Fx("turret_circle", 32, 32, turret));

    std::vector<Figure> quake = {Figure::Circle({24, 24}, 23, Alpha(brn2, 0.4f)).Smooth(),
                                 Figure::Ring({24, 24}, 23, 2, Alpha(brn1, 0.8f)).Smooth()};
    for (int i = 0; i < 6; ++i) {
        const float a = 6.2831853f * i / 6 + 0.3f;
        // Cracks run from the centre to radius 20, short of the rim at 23. The index is also the
        // last argument, so the six cracks do not all get the same input.
        AddPolyline(quake, ZigZag({24, 24}, {24 + std::cos(a) * 20, 24 + std::sin(a) * 20}, 4, 2, i), 1.2f,
                    Alpha(brn3, 0.9f));
    }
    out.push_back(Fx("fx_quake_zone", 48, 48, quake));
    out.push_back(Fx("fx_warning_circle", 32, 32,
                     {Figure::Circle({16, 16}, 15, Alpha(red1, 0.22f)).Smooth(),
                      Figure::Ring({16, 16}, 15, 1.5f, Alpha(red1, 0.9f)).Smooth(),
                      Figure::Ring({16, 16}, 9, 1, Alpha(red0, 0.5f)).Smooth()}));
}

// Two frames meant to alternate; the funnel itself is identical in both, and only the bands and
// the debris change.
void Tornado(Looks& out) {
    for (int frame = 0; frame < 2; ++frame) {
        std::vector<Figure> s = {
            Figure::Polygon({{1, 2}, {19, 2}, {13, 16}, {11, 27}, {8, 16}}, Alpha(grey1, 0.5f))};
        // Swirl bands inside the funnel, climbing a little each frame.
        for (int i = 0; i < 6; ++i) {
            // Bands are 4 apart and shift by 2 between frames, half a step, so switching back and
            // forth looks like an even motion.
            const float y = 3.5f + i * 4.0f + frame * 2.0f;
            // Narrows the band with the funnel: about 8.5 at y = 3.5 and about 1.2 at y = 25.5,
            // the last band of frame 1. The floor of 1 would only take over below y = 26, where
            // the width would otherwise shrink to nothing and then turn negative.
            const float half = std::max(1.0f, 9.0f * (1.0f - (y - 2.0f) / 27.0f));
            // Neighbouring bands lean to opposite sides, and each changes side with the frame,
            // which gives the wobble.
            const float shift = ((i + frame) % 2 ? 0.8f : -0.8f);
            s.push_back(Figure::Line({10 - half * 0.9f + shift, y + 0.6f}, {10 + half * 0.6f + shift, y},
                                     1.2f, Alpha(grey0, 0.9f)));
        }
        // The two specks of debris swap sides between frames, as if carried round the funnel.
        s.push_back(Figure::Circle({frame ? 17.0f : 3.5f, 7}, 1, grey2));
        s.push_back(Figure::Circle({frame ? 5.0f : 15.0f, 14}, 0.8f, grey2));
        // Both frames pass the same anchor; different ones would make the tornado jump at each
        // change.
        out.push_back(Fx(frame ? "fx_tornado_1" : "fx_tornado_0", 20, 28, s, {0.5f, 0.1f}));
    }
}

void Lightning(Looks& out) {
    std::vector<Figure> statikk = {Figure::Glow({16, 5}, 14, Alpha(blu1, 0.35f), 1.0f)};
    // Computed once and drawn twice, so the white core follows exactly the same kinks as the wide
    // blue stroke. Both ends are at y = 5 on the canvas edges, which lets copies laid end to end
    // meet.
    const std::vector<Vec2> zig = ZigZag({0, 5}, {32, 5}, 7, 3, 3);
    AddPolyline(statikk, zig, 3, Alpha(blu1, 0.7f));
    AddPolyline(statikk, zig, 1, grey0);
    out.push_back(Fx("fx_statikk_bolt", 32, 10, statikk));

    // The halo marks the point of impact near the foot, and the faint wide column lights the whole
    // path behind the bolt.
    std::vector<Figure> strike = {Figure::Glow({8, 44}, 8, Alpha(gold0, 0.8f)),
                                  Figure::Line({8, 0}, {8, 46}, 8, Alpha(gold1, 0.15f))};
    const std::vector<Vec2> bolt = ZigZag({8, 0}, {8, 45}, 8, 3.5f, 11);
    AddPolyline(strike, bolt, 3.5f, Alpha(gold1, 0.8f));
    AddPolyline(strike, bolt, 1.5f, grey0);
    // The side branch starts at the fourth point of the main bolt so that it stays attached
    // whatever shape the bolt takes. The main bolt must therefore keep at least four points.
    AddPolyline(strike, ZigZag(bolt[3], {1, 24}, 3, 1.5f, 5), 1, Alpha(gold0, 0.9f));
    out.push_back(Fx("fx_thunder_strike", 16, 48, strike, {0.5f, 0.06f}));
}

void EnemyShots(Looks& out) {
    out.push_back(
        Fx("eproj_bullet", 9, 9,
           {Figure::Glow({4.5f, 4.5f}, 4.5f, Alpha(kHostile1, 0.8f)),
            Figure::Circle({4.5f, 4.5f}, 2.6f, kHostile1), Figure::Circle({4, 4}, 1.2f, kHostile0)}));
    // The tail tapers back to x = 0 and the inner circles creep forward, from 12 to 12.5 to 13, so
    // the hottest spot leads.
    out.push_back(Fx("eproj_fireball", 18, 12,
                     {Figure::Polygon({{0, 6}, {8, 1.5f}, {12, 6}, {8, 10.5f}}, Alpha(kFire3, 0.7f)),
                      Figure::Glow({12, 6}, 6, Alpha(kFire2, 0.7f)), Figure::Circle({12, 6}, 4.2f, kFire3),
                      Figure::Circle({12.5f, 6}, 2.8f, kFire2), Figure::Circle({13, 5.5f}, 1.4f, kFire0)}));
    // The pink edge covers 195 to 285 degrees, inside the blade's 175 to 300, so the blade's ends
    // stay grey.
    out.push_back(Solid("eproj_scythe", 20, 20,
                        {Figure::Line({3, 18}, {11, 4}, 2, brn3),
                         Figure::Polygon(Crescent({12, 13}, 10, 4.5f, 175, 300), grey1).WithShading(0.5f),
                         Figure::Polygon(Crescent({12.5f, 13}, 8.5f, 1.5f, 195, 285), kHostile0),
                         Figure::Circle({11, 4}, 1.5f, kHostile1)}));
    // Drawn standing upright instead of pointing right, and given its own anchor near one end of
    // its height.
    out.push_back(
        Solid("eproj_leaf_root", 13, 18,
              {Figure::Polygon({{2, 18}, {5, 6}, {7, 0}, {9, 7}, {11, 18}}, brn1).WithShading(0.5f),
               Figure::Line({6, 10}, {7, 17}, 1, brn2), Figure::Polygon({{5, 9}, {0, 6}, {4, 11}}, grn2),
               Figure::Polygon({{9, 12}, {13, 8}, {9, 14}}, grn1)},
              {0.5f, 0.05f}));
    // Layered like the hero's swords, halo first, but in hostile reds.
    std::vector<Figure> sword = {Figure::Glow({12, 4.5f}, 12, Alpha(kHostile1, 0.5f), 1.4f)};
    AddSword(sword, {1, 4.5f}, {24, 4.5f}, 3.5f, grey1, red1, red3);
    out.push_back(Fx("eproj_boss_sword", 25, 9, sword));
    out.push_back(Solid("eproj_acid", 11, 11,
                        {Figure::Polygon(Drop({6, 6.5f}, 4), Color::Hex(0xc8e83a)).WithShading(0.5f),
                         Figure::Circle({4.5f, 6}, 1, Color::Hex(0xf4ffb0)),
                         Figure::Circle({1.5f, 9.5f}, 1, Color::Hex(0x9ab82a))}));
}

} // namespace

// Appends to the caller's list and leaves what is already there alone. The groups never read one
// another's entries, so their order here decides only the order of the list.
void AddProjectiles(Looks& out) {
    Slashes(out);
    Thrown(out);
    Explosions(out);
    Arrows(out);
    Orbs(out);
    Fields(out);
    Tornado(out);
    Lightning(out);
    EnemyShots(out);
}

} // namespace content::art
