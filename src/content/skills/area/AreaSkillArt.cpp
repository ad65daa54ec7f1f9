// The lingering skills: a grey whirl (violet with the combo), burning rings on scorched ground
// (blue flames from the combo bottle), and a crackling blue wisp. They lie on the ground or hover,
// so they are drawn soft and translucent enough to let the enemies inside show through.
#include "content/skills/area/AreaSkillArt.h"

#include <cmath>

namespace content::art {

namespace {

using namespace pal;

constexpr float kTau = 6.2831853f;

struct WhirlColours {
    Color dust, band, core;
};

// A funnel of widening bands, narrow at the ground, with dust at its foot.
LookDef Whirl(const char* name, WhirlColours c) {
    std::vector<Figure> s = {Figure::Glow({14, 30}, 10, Alpha(c.dust, 0.45f), 1.5f)};
    for (int i = 0; i < 7; ++i) {
        const float y = 29.0f - static_cast<float>(i) * 4;
        const float half = 3.0f + static_cast<float>(i) * 1.7f;
        const float sway = std::sin(static_cast<float>(i) * 1.3f) * 1.5f;
        s.push_back(
            Figure::RoundedRect({14 + sway - half, y - 2, half * 2, 3.2f}, 1.6f, Alpha(c.band, 0.75f)));
        s.push_back(Figure::Line({14 + sway - half * 0.6f, y - 0.5f}, {14 + sway + half * 0.4f, y - 1}, 1,
                                 Alpha(c.core, 0.9f)));
    }
    return Canvas(name, 28, 34, std::move(s), kCentre, true); // outlined: it must stand out in a crowd
}

struct RingColours {
    Color scorch, outer, flame, tip;
};

// Scorched ground inside a double crown of flames.
LookDef FireRing(const char* name, RingColours c) {
    std::vector<Figure> s = {Figure::Circle({24, 24}, 21, Alpha(c.scorch, 0.35f)).Smooth(),
                             Figure::Ring({24, 24}, 21, 3.5f, Alpha(c.outer, 0.6f)).Smooth()};
    for (int i = 0; i < 16; ++i) {
        const float a = kTau * static_cast<float>(i) / 16;
        const float r = i % 2 == 0 ? 20.0f : 17.0f;
        const Vec2 p{24 + std::cos(a) * r, 25 + std::sin(a) * r};
        const float h = i % 2 == 0 ? 7.0f : 5.0f;
        s.push_back(Figure::Polygon(Flame(p, 4, h, (i % 3) - 1.0f), Alpha(c.flame, 0.9f)));
        s.push_back(Figure::Polygon(Flame(p, 2, h * 0.55f, 0.2f), c.tip));
    }
    for (int i = 0; i < 5; ++i) {
        const Vec2 ember{14.0f + static_cast<float>(Hash(i, 3, 11) % 20),
                         14.0f + static_cast<float>(Hash(i, 4, 11) % 20)};
        s.push_back(Figure::Circle(ember, 1, Alpha(c.tip, 0.8f)));
    }
    return Fx(name, 48, 48, std::move(s));
}

LookDef Bottle(const char* name, Color glass, Color flame, Color tip) {
    return Canvas(
        name, 11, 15,
        {Figure::RoundedRect({2, 6, 7, 9}, 2.5f, glass).WithShading(0.6f),
         Figure::RoundedRect({4, 3, 3, 4}, 0.5f, grey1), Figure::Polygon(Flame({5.5f, 4}, 4, 5, 1), flame),
         Figure::Polygon(Flame({5.5f, 4}, 2, 3, 0.5f), tip), Figure::Circle({4, 9}, 1, Alpha(grey0, 0.7f))},
        kCentre, true);
}

void Whirls(Looks& out) {
    out.push_back(Whirl("skill_tornado", {brn0, grey1, grey0}));
    out.push_back(Whirl("skill_tornado_combo", {pur2, pur1, pur0}));
}

void Molotovs(Looks& out) {
    out.push_back(FireRing("skill_molotov_ring", {grey5, red1, orn1, Color::Hex(0xfff4c0)}));
    out.push_back(FireRing("skill_molotov_ring_combo", {blu4, blu2, blu1, blu0}));
    out.push_back(Bottle("skill_molotov_combo", Color::Hex(0x3a6ab8), blu1, blu0));
}

void Wisps(Looks& out) {
    out.push_back(Fx("skill_wisp", 14, 14,
                     {Figure::Glow({7, 7}, 7, Alpha(blu1, 0.75f), 1.4f), Figure::Circle({7, 7}, 3.5f, blu0),
                      Figure::Polygon(Star({7, 7}, 6, 1.5f, 4, -90), Alpha(grey0, 0.9f)),
                      Figure::Circle({6.5f, 6.5f}, 1.5f, grey0)}));
    // The electricity: arcs round a faint disc, drawn small and punched up to full size.
    std::vector<Figure> arcs = {Figure::Circle({8, 8}, 7.5f, Alpha(blu1, 0.15f)).Smooth(),
                                Figure::Ring({8, 8}, 7.5f, 0.8f, Alpha(blu0, 0.55f)).Smooth()};
    for (int i = 0; i < 4; ++i) {
        const float a = kTau * static_cast<float>(i) / 4 + 0.4f;
        const Vec2 from{8 + std::cos(a) * 2, 8 + std::sin(a) * 2};
        const Vec2 to{8 + std::cos(a + 0.5f) * 7, 8 + std::sin(a + 0.5f) * 7};
        AddPolyline(arcs, ZigZag(from, to, 4, 1.2f, static_cast<std::uint32_t>(i + 5)), 0.8f, grey0);
    }
    out.push_back(Fx("skill_wisp_electric", 16, 16, std::move(arcs)));
}

} // namespace

void AddAreaSkills(Looks& out) {
    Whirls(out);
    Molotovs(out);
    Wisps(out);
}

} // namespace content::art
