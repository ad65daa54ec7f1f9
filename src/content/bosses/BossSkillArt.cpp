// Boss skills read as hostile at a glance: deep red and violet for Death, frost for the Wedingo,
// thorny green-brown for the Elder Leaf, pale ghost light for the Vengeful Spirit. Flying ones
// point right (+x), the way they fly unrotated.
#include "content/bosses/BossSkillArt.h"

namespace content::art {

namespace {

using namespace pal;

const Color kBone = Color::Hex(0xe8e2d0), kBlood = Color::Hex(0xc0203a), kVoid = Color::Hex(0x3a1248);
const Color kFrost0 = Color::Hex(0xf0fbff), kFrost1 = Color::Hex(0x9fdcff), kFrost2 = Color::Hex(0x3f7fd8);
const Color kWisp0 = Color::Hex(0xf4f0ff), kWisp1 = Color::Hex(0xb0a0ff), kWisp2 = Color::Hex(0x6a4ad8);
const Color kBark = Color::Hex(0x6a4428), kThorn = Color::Hex(0xd8c890);

// A reaper's blade round a short haft, with a blood-red glow so it shows on dark floors.
void Scythe(Looks& out) {
    out.push_back(Solid("bskill_scythe", 24, 24,
                        {Figure::Glow({12, 12}, 11, Alpha(kBlood, 0.45f), 1.3f),
                         Figure::Line({5, 19}, {16, 6}, 2, kBark),
                         Figure::Polygon(Crescent({13, 13}, 10.5f, 5, 170, 305), kBone).WithShading(0.5f),
                         Figure::Polygon(Crescent({13.5f, 13}, 9, 1.5f, 190, 290), kBlood),
                         Figure::Circle({16, 6}, 1.8f, kVoid)}));
}

// A frost crescent: the concave side trails, the bright edge leads.
void Slash(Looks& out) {
    out.push_back(Fx("bskill_slash", 20, 30,
                     {Figure::Polygon(Crescent({4, 15}, 14, 7, -78, 78), Alpha(kFrost2, 0.5f)).Smooth(),
                      Figure::Polygon(Crescent({5, 15}, 13, 4.5f, -70, 70), kFrost1),
                      Figure::Polygon(Crescent({6, 15}, 12, 2, -58, 58), kFrost0)}));
}

// A knot of thorny roots bursting out of cracked ground.
void Roots(Looks& out) {
    out.push_back(
        Solid("bskill_roots", 28, 28,
              {Figure::Circle({14, 20}, 11, Alpha(kBark, 0.55f)).Smooth(),
               Figure::Polygon({{4, 24}, {8, 8}, {10, 2}, {12, 10}, {13, 24}}, brn1).WithShading(0.5f),
               Figure::Polygon({{12, 25}, {16, 6}, {18, 0}, {20, 8}, {22, 25}}, kBark).WithShading(0.5f),
               Figure::Polygon({{19, 24}, {23, 12}, {26, 7}, {26, 14}, {25, 24}}, brn1).WithShading(0.5f),
               Figure::Triangle({8, 12}, {4, 10}, {8, 15}, kThorn),
               Figure::Triangle({18, 10}, {22, 7}, {19, 14}, kThorn),
               Figure::Polygon({{10, 16}, {5, 13}, {9, 19}}, grn2),
               Figure::Polygon({{22, 16}, {27, 12}, {23, 19}}, grn1)}));
}

// Where something is about to land: a red disc with a bright rim and a cross of cracks.
void Warning(Looks& out) {
    out.push_back(Fx("bskill_warning", 32, 32,
                     {Figure::Circle({16, 16}, 15, Alpha(kBlood, 0.28f)).Smooth(),
                      Figure::Ring({16, 16}, 15, 2, Alpha(red1, 0.95f)).Smooth(),
                      Figure::Ring({16, 16}, 8, 1, Alpha(red0, 0.6f)).Smooth(),
                      Figure::Line({10, 16}, {22, 16}, 1, Alpha(red0, 0.7f)),
                      Figure::Line({16, 10}, {16, 22}, 1, Alpha(red0, 0.7f))}));
}

// A spectral blade: pale core, violet haze.
void GhostSword(Looks& out) {
    std::vector<Figure> s = {Figure::Glow({13, 5}, 12, Alpha(kWisp2, 0.55f), 1.4f)};
    AddSword(s, {1, 5}, {26, 5}, 3.5f, kWisp0, kWisp1, kWisp2);
    out.push_back(Fx("bskill_ghost_sword", 27, 10, s));
}

} // namespace

void AddBossSkills(Looks& out) {
    Scythe(out);
    Slash(out);
    Roots(out);
    Warning(out);
    GhostSword(out);
}

} // namespace content::art
