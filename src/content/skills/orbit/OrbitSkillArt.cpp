// The skill objects that stay out after their cast: electric balls and their sparks, soul swords,
// bubble turrets with their bubbles, the chain bolt. Drawn pointing right (+x), like the other shots.
#include "content/skills/orbit/OrbitSkillArt.h"

#include <cmath>

namespace content::art {

namespace {

using namespace pal;

const Color kVolt0 = Color::Hex(0xf2f8ff), kVolt1 = Color::Hex(0x9ad8ff), kVolt2 = Color::Hex(0x6a7cff);
const Color kSoul0 = Color::Hex(0xeae4ff), kSoul1 = Color::Hex(0xa99cf0), kSoul2 = Color::Hex(0x5a48b8);
const Color kFoam0 = Color::Hex(0xeafcff), kFoam1 = Color::Hex(0x8fe0f4), kFoam2 = Color::Hex(0x3aa0c8);

void Volts(Looks& out) {
    // A crackling orb: arcs leaving a bright core in four directions.
    std::vector<Figure> orb = {Figure::Glow({10, 10}, 10, Alpha(kVolt2, 0.6f), 1.4f),
                               Figure::Circle({10, 10}, 5, kVolt2).WithShading(0.5f),
                               Figure::Circle({10, 10}, 3.4f, kVolt1), Figure::Circle({9, 9}, 1.6f, kVolt0)};
    for (int i = 0; i < 4; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 4 + 0.4f;
        const Vec2 from{10 + std::cos(a) * 4, 10 + std::sin(a) * 4};
        const Vec2 to{10 + std::cos(a) * 9.5f, 10 + std::sin(a) * 9.5f};
        AddPolyline(orb, ZigZag(from, to, 3, 1.2f, static_cast<std::uint32_t>(i + 3)), 1, kVolt0);
    }
    out.push_back(Fx("orbit_eball", 20, 20, orb));
    // The combo spark: a short forked dart.
    std::vector<Figure> spark = {Figure::Glow({9, 4}, 6, Alpha(kVolt1, 0.7f), 1.3f)};
    const std::vector<Vec2> zig = ZigZag({1, 4}, {17, 4}, 4, 1.5f, 21);
    AddPolyline(spark, zig, 2.5f, Alpha(kVolt2, 0.9f));
    AddPolyline(spark, zig, 1, kVolt0);
    out.push_back(Fx("orbit_eball_shot", 18, 8, spark));
    // The chain bolt: a long jagged line with a white-hot head.
    std::vector<Figure> chain = {Figure::Glow({30, 5}, 5, Alpha(kVolt0, 0.9f), 1.2f)};
    const std::vector<Vec2> line = ZigZag({1, 5}, {31, 5}, 7, 3, 33);
    AddPolyline(chain, line, 3.5f, Alpha(kVolt2, 0.6f));
    AddPolyline(chain, line, 1.5f, kVolt1);
    AddPolyline(chain, ZigZag(line[3], {10, 0.5f}, 2, 1, 9), 1, Alpha(kVolt0, 0.9f));
    out.push_back(Fx("orbit_statikk", 32, 10, chain));
}

void Souls(Looks& out) {
    std::vector<Figure> sword = {Figure::Glow({13, 5}, 12, Alpha(kSoul1, 0.45f), 1.4f),
                                 Figure::Polygon({{0, 5}, {4, 2}, {3, 5}, {4, 8}}, Alpha(kSoul1, 0.5f))};
    AddSword(sword, {2, 5}, {25, 5}, 4, Alpha(kSoul0, 0.9f), Alpha(kSoul1, 0.95f), Alpha(kSoul2, 0.95f));
    sword.push_back(Figure::Line({9, 4.5f}, {22, 4.5f}, 0.8f, Alpha(grey0, 0.9f)));
    out.push_back(Fx("orbit_soul_sword", 26, 10, sword));
}

void Bubbles(Looks& out) {
    // The turret: a floating shell with a nozzle ring and a bubble forming inside.
    std::vector<Figure> turret = {Figure::Glow({9, 9}, 9, Alpha(kFoam1, 0.4f), 1.6f),
                                  Figure::Circle({9, 9}, 6.5f, kFoam2).WithOutline(blu3).WithShading(0.55f),
                                  Figure::Ring({9, 9}, 4.5f, 1, kFoam1),
                                  Figure::Circle({9, 9}, 2.6f, Alpha(kFoam0, 0.8f)),
                                  Figure::Circle({7.5f, 7.5f}, 0.9f, grey0)};
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5 - 1.5708f;
        turret.push_back(Figure::Circle({9 + std::cos(a) * 6.5f, 9 + std::sin(a) * 6.5f}, 1, kFoam0));
    }
    out.push_back(Fx("orbit_bubble_turret", 18, 18, turret));
    out.push_back(Fx("orbit_bubble_shot", 12, 12,
                     {Figure::Circle({6, 6}, 5, Alpha(kFoam1, 0.35f)).Smooth(),
                      Figure::Ring({6, 6}, 5, 1, Alpha(kFoam0, 0.95f)).Smooth(),
                      Figure::Line({3.5f, 4.5f}, {4.8f, 3}, 1.2f, grey0)}));
    // The burst: a broken ring of droplets.
    std::vector<Figure> pop = {Figure::Ring({10, 10}, 8, 1, Alpha(kFoam0, 0.7f)).Smooth()};
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 8;
        pop.push_back(Figure::Circle({10 + std::cos(a) * 8.5f, 10 + std::sin(a) * 8.5f}, 1.2f, kFoam1));
    }
    out.push_back(Fx("orbit_bubble_pop", 20, 20, pop));
}

} // namespace

void AddOrbitSkills(Looks& out) {
    Volts(out);
    Souls(out);
    Bubbles(out);
}

} // namespace content::art
