// Glutmon's wind is a pale swirl, Pumpking's magic is night-violet, Slimo's is acid green: each
// reads apart from the others and from the floor.
#include "content/bosses/mini/MiniBossArt.h"

namespace content::art {

namespace {

using namespace pal;

const Color kWind = Color::Hex(0xd8f0ff), kNight = Color::Hex(0x1a0c2e), kAcid = Color::Hex(0xa8ff3a);

// Three broken rings, thinner inward: air spiralling into the mouth.
void Cyclone(Looks& out) {
    out.push_back(Fx("mboss_cyclone", 48, 48,
                     {Figure::Ring({24, 24}, 23, 1.5f, Alpha(kWind, 0.35f)).Smooth(),
                      Figure::Ring({24, 24}, 16, 1.2f, Alpha(kWind, 0.5f)).Smooth(),
                      Figure::Ring({24, 24}, 9, 1, Alpha(kWind, 0.7f)).Smooth(),
                      Figure::Glow({24, 24}, 6, Alpha(kWind, 0.4f))}));
}

// A dark orb with a violet halo and a pale eye of light.
void ShadowBullet(Looks& out) {
    out.push_back(Fx("mboss_shadow_bullet", 16, 16,
                     {Figure::Glow({8, 8}, 7.5f, Alpha(pur1, 0.6f), 1.5f),
                      Figure::Circle({8, 8}, 4.5f, kNight), Figure::Circle({9.5f, 6.5f}, 1.2f, pur0)}));
}

// A pool of darkness where the bullet fell.
void Hole(Looks& out) {
    out.push_back(Fx("mboss_hole", 32, 20,
                     {Figure::Circle({16, 10}, 9, Alpha(pur3, 0.6f)).Smooth(),
                      Figure::Circle({16, 10}, 6, Alpha(kNight, 0.9f)).Smooth(),
                      Figure::Ring({16, 10}, 9, 1, Alpha(pur2, 0.8f)).Smooth()}));
}

// The ground Slimo lands on: a disc with a bright rim, faded in as the warning.
void Quake(Looks& out) {
    // Small: the leap scales it 15 to 20 times.
    out.push_back(Fx("mboss_quake", 10, 10,
                     {Figure::Circle({5, 5}, 4.8f, Alpha(grn2, 0.35f)).Smooth(),
                      Figure::Ring({5, 5}, 4.8f, 0.6f, Alpha(kAcid, 0.9f)).Smooth(),
                      Figure::Ring({5, 5}, 2.8f, 0.4f, Alpha(grn1, 0.6f)).Smooth()}));
}

// A splash of spit round the slime.
void Acid(Looks& out) {
    out.push_back(Fx(
        "mboss_acid", 24, 12,
        {Figure::Glow({12, 6}, 6, Alpha(kAcid, 0.5f)), Figure::Circle({8, 6}, 3, Alpha(kAcid, 0.9f)),
         Figure::Circle({14, 5}, 2.5f, Alpha(grn1, 0.9f)), Figure::Circle({19, 7}, 2, Alpha(kAcid, 0.8f))}));
}

} // namespace

void AddMiniBossSkills(Looks& out) {
    Cyclone(out);
    ShadowBullet(out);
    Hole(out);
    Quake(out);
    Acid(out);
}

} // namespace content::art
