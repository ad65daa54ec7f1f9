// The bosses: two to three times a hero's height, built from shaded vector shapes with an ink
// outline, facing left. Two frames each (idle = the first).
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

using namespace pal;

// Colours that only bosses use.
const Color kRobe = Color::Hex(0x382e4e), kHood = Color::Hex(0x4a3f68), kVoid = Color::Hex(0x120e1a);
// Unnamed-namespace constants: this kBark and the one in BossSkillArt.cpp are separate and differ
// in value, so repainting the tree leaves the root skill alone.
const Color kBark = Color::Hex(0x8a5a36), kBarkDark = Color::Hex(0x5e3a26);
const Color kFur = Color::Hex(0x4d3f45), kFurLight = Color::Hex(0x6b5a5e), kAntler = Color::Hex(0xdccfb2);
const Color kSpirit = Color::Hex(0x8fe8e0), kSpiritDeep = Color::Hex(0x3aa9b4);
const Color kGlut = Color::Hex(0xd0509a), kGlutDark = Color::Hex(0x8a2a6a), kMaw = Color::Hex(0x3a0f24);
const Color kPumpkin = Color::Hex(0xf08a24), kPumpkinDark = Color::Hex(0xb4561a),
            kVine = Color::Hex(0x2f6a3a);
const Color kKingSlime = Color::Hex(0x5ab4ff), kKingSlimeDark = Color::Hex(0x2f6fe0);

// Shading stays 0 unless asked for; larger masses pass 0.4 to 0.6. Small details inside a body,
// such as eyes and belts, skip this helper, because an ink line would swallow shapes one or two
// units wide.
Figure Inked(Figure s, float shading = 0.0f) {
    return s.WithOutline(ink).WithShading(shading);
}

// Calls the drawing function with 0, then 1, on two canvases of one size. Most of these functions
// just test the frame against zero, but Death uses it as a distance, so a higher number would push
// that figure further down.
void AddBoss(Looks& out, const char* name, int w, int h, std::vector<Figure> (*draw)(int frame)) {
    AddTwoFrames(out, Canvas(name, w, h, draw(0), kCentre, true), Canvas(name, w, h, draw(1), kCentre, true));
}

// y grows downwards, so the points rise by subtraction. With left 13, bottom 9, width 14 and
// height 6 the step is 3.5: tips at x 13, 20 and 27, notches at 16.5 and 23.5. The outer tips
// reach y 3, the middle one 2.7, the notches 5.7. It appends to s, so call it after the head it
// has to cover.
void Crown(std::vector<Figure>& s, float left, float bottom, float width, float height) {
    const float step = width / 4;
    s.push_back(Inked(Figure::Polygon({{left, bottom},
                                       {left, bottom - height},
                                       {left + step, bottom - height * 0.55f},
                                       {left + step * 2, bottom - height * 1.05f},
                                       {left + step * 3, bottom - height * 0.55f},
                                       {left + width, bottom - height},
                                       {left + width, bottom}},
                                      gold1),
                      0.5f));
    // Jewel positions scale with the crown but their radii are fixed, so a much smaller crown
    // would be crowded by them.
    s.push_back(Figure::Circle({left + step * 2, bottom - height * 0.35f}, 1.2f, red1));
    s.push_back(Figure::Circle({left + step * 0.8f, bottom - height * 0.3f}, 0.8f, blu1));
    s.push_back(Figure::Circle({left + step * 3.2f, bottom - height * 0.3f}, 0.8f, grn1));
}

std::vector<Figure> Death(int frame) {
    // The frame number is itself the offset: the figure sinks by one unit on the second frame. A
    // new body part needs + f on its y, or it comes loose.
    const float f = static_cast<float>(frame);
    std::vector<Figure> s;
    s.push_back(Figure::Polygon({{20, 12 + f}, {30, 19 + f}, {35, 40 + f}, {5, 40 + f}, {11, 19 + f}}, kRobe)
                    .WithShading(0.5f));
    // The hem starts lower but gets shorter: 39.5 + 5 and 40.5 + 4 both end at 44.5, so the
    // cloth's lower edge stays still while the body sinks.
    s.push_back(Figure::Polygon(Teeth(5, 35, 39.5f + f, 5.0f - f, 6), kRobe));
    s.push_back(Inked(Figure::Circle({20, 15 + f}, 9, kHood), 0.5f));
    // Later figures cover earlier ones, so the order is hood opening, skull, sockets, eyes.
    s.push_back(Figure::Circle({16.5f, 16 + f}, 6, kVoid));
    s.push_back(Figure::Circle({16, 16 + f}, 4.5f, grey1).WithShading(0.4f));
    s.push_back(Figure::RoundedRect({13, 15 + f, 2, 2}, 0, kVoid));
    s.push_back(Figure::RoundedRect({16.5f, 15 + f, 2, 2}, 0, kVoid));
    // A 1x1 eye in the middle of a 2x2 socket leaves a dark rim of half a unit. Besides the shared
    // sinking, the second frame just swaps its red.
    s.push_back(Figure::RoundedRect({13.5f, 15.5f + f, 1, 1}, 0, frame ? red0 : red1));
    s.push_back(Figure::RoundedRect({17, 15.5f + f, 1, 1}, 0, frame ? red0 : red1));
    s.push_back(Figure::Line({13.5f, 19.5f + f}, {18, 19.5f + f}, 1, grey3));
    // The scythe, held out in front.
    s.push_back(Inked(Figure::Line({12.5f, 4 + f}, {18, 45}, 2, brn2)));
    // The blade moves with the shaft's upper end; the shaft's foot at (18, 45) stays planted.
    s.push_back(Inked(Figure::Polygon(Crescent({20, 16 + f}, 13.5f, 4.5f, 160, 243), grey1), 0.6f));
    // Sleeve and hand come last so that the hand lies over the shaft.
    s.push_back(Figure::Line({13, 24 + f}, {20, 22 + f}, 3, kRobe));
    s.push_back(Figure::Circle({13.8f, 24 + f}, 1.8f, grey1));
    return s;
}

std::vector<Figure> Leaf(int frame) {
    // One offset drives the tree: the outer roots spread by 1, the left arm rises by 2, the right
    // one drops by 1 and the leaves shift right by 1. Trunk and face hold still.
    const float sway = frame ? 1.0f : 0.0f;
    std::vector<Figure> s;
    // Roots as feet.
    s.push_back(Inked(Figure::Polygon({{14, 40}, {8 - sway, 47}, {16, 46}, {19, 42}}, kBarkDark)));
    s.push_back(Inked(Figure::Polygon({{26, 41}, {28, 47}, {37 + sway, 47}, {30, 40}}, kBarkDark)));
    s.push_back(Inked(Figure::Polygon({{19, 42}, {20, 47}, {25, 47}, {25, 42}}, kBarkDark)));
    // Branch arms.
    s.push_back(Inked(Figure::Line({15, 27}, {6, 22 - sway * 2}, 3, kBark)));
    // Both twigs start where the arm ends, so that point must be written the same in all three
    // lines; on the second frame it is (6, 20).
    s.push_back(Inked(Figure::Line({6, 22 - sway * 2}, {4, 15 - sway * 2}, 2, kBark)));
    s.push_back(Inked(Figure::Line({6, 22 - sway * 2}, {1.5f, 21 - sway * 2}, 2, kBark)));
    s.push_back(Inked(Figure::Line({30, 27}, {38, 31 + sway}, 3, kBark)));
    s.push_back(Inked(Figure::Line({38, 31 + sway}, {41, 27 + sway}, 2, kBark)));
    // Trunk and face.
    s.push_back(Inked(Figure::RoundedRect({13, 17, 18, 27}, 5, kBark), 0.5f));
    s.push_back(Figure::Line({27, 22}, {27, 41}, 1, kBarkDark));
    s.push_back(Figure::Line({16, 36}, {16, 42}, 1, kBarkDark));
    s.push_back(Figure::RoundedRect({15, 25, 5, 4}, 1.5f, kVoid));
    s.push_back(Figure::RoundedRect({22, 25, 5, 4}, 1.5f, kVoid));
    // Centred in the socket: 15 + 5 / 2 = 17.5, and 24.5 for the other eye.
    s.push_back(Figure::Circle({17.5f, 27}, 1.2f, frame ? gold0 : grn0));
    s.push_back(Figure::Circle({24.5f, 27}, 1.2f, frame ? gold0 : grn0));
    s.push_back(Figure::RoundedRect({16, 32, 10, 4}, 2, kVoid));
    // The teeth hang from the mouth's top edge at 32 and are 1.6 long in a mouth 4 high, so a dark
    // gap remains below them.
    s.push_back(Figure::Polygon(Teeth(17, 25, 32, 1.6f, 4), grn0));
    // Crown of leaves, lit from the top-left.
    s.push_back(Inked(Figure::Circle({11 + sway, 14}, 7.5f, grn3), 0.4f));
    s.push_back(Inked(Figure::Circle({33 + sway, 14}, 7.5f, grn3), 0.4f));
    // Comes after the two side clumps so that it overlaps their inner edges.
    s.push_back(Inked(Figure::Circle({22 + sway, 12}, 11, grn2), 0.5f));
    s.push_back(Inked(Figure::Circle({15 + sway, 7}, 6, grn2), 0.5f));
    s.push_back(Inked(Figure::Circle({29 + sway, 7}, 6, grn2), 0.5f));
    s.push_back(Figure::Circle({14 + sway, 5}, 2.5f, grn1));
    s.push_back(Figure::Circle({21 + sway, 3.5f}, 2, grn1));
    s.push_back(Figure::Circle({9 + sway, 12}, 2, grn1));
    // These dots add the same sway as the clumps, or they would slide across the leaves.
    for (Vec2 p : {Vec2{18, 12}, Vec2{30, 10}, Vec2{25, 17}, Vec2{10, 17}})
        s.push_back(Figure::Circle({p.x + sway, p.y}, 1.2f, pnk0));
    return s;
}

std::vector<Figure> Vengeful(int frame) {
    // Head and face stay still while the arms move against each other: at 1.5 the left hand drops
    // to 26.5 and the right one rises to 23.5.
    const float bob = frame ? 1.5f : 0.0f;
    std::vector<Figure> s;
    // The spirit: a wisp tail curling back to the right.
    s.push_back(Figure::Polygon(
                    {{14, 18}, {30, 18}, {33, 30}, {38, 40 - bob}, {30, 37}, {24, 42}, {20, 33}, {15, 28}},
                    kSpiritDeep)
                    .WithShading(0.4f));
    s.push_back(Inked(Figure::Circle({22, 15}, 9.5f, kSpirit), 0.5f));
    s.push_back(Figure::Line({15, 22}, {8, 25 + bob}, 3, kSpirit));
    s.push_back(Figure::Line({29, 22}, {34, 25 - bob}, 3, kSpiritDeep));
    s.push_back(Figure::Polygon({{15, 12}, {20, 14}, {19, 16}, {15, 15}}, kVoid));
    s.push_back(Figure::Polygon({{28, 12}, {23, 14}, {24, 16}, {28, 15}}, kVoid));
    s.push_back(Figure::RoundedRect({16, 13.5f, 2, 1}, 0, red0));
    s.push_back(Figure::RoundedRect({25, 13.5f, 2, 1}, 0, red0));
    s.push_back(Figure::RoundedRect({18, 19, 7, 3}, 1.5f, kVoid));
    // Three swords hovering around it, bobbing in turn.
    AddSword(s, {5, 4 + bob}, {5, 24 + bob}, 3, grey0, gold1, brn2);
    // AddSword takes the hilt end first, then the point, so this blade hangs downwards. Both ends
    // carry the same bob, which keeps its length and angle; the sign is opposite to the first
    // sword's, so one sinks as the other rises.
    AddSword(s, {40, 6 - bob}, {40, 26 - bob}, 3, grey0, gold1, brn2);
    AddSword(s, {3, 44 - bob}, {15, 32 - bob}, 2.5f, grey1, gold1, brn2);
    return s;
}

std::vector<Figure> Wedingo(int frame) {
    // The front hand moves the full 2 units to the left; the feet spread and the rear hand moves
    // by half of that. Body and skull stay put.
    const float reach = frame ? 2.0f : 0.0f;
    std::vector<Figure> s;
    s.push_back(Inked(Figure::Line({17, 36}, {14 - reach * 0.5f, 47}, 3, kFur)));
    s.push_back(Inked(Figure::Line({27, 36}, {29 + reach * 0.5f, 47}, 3, kFur)));
    s.push_back(Inked(Figure::RoundedRect({12, 19, 21, 21}, 8, kFur), 0.5f));
    s.push_back(Figure::Polygon(Teeth(13, 32, 38, 4, 5), kFur));
    s.push_back(Figure::Line({16, 26}, {28, 26}, 1, kFurLight));
    s.push_back(Figure::Line({17, 29}, {27, 29}, 1, kFurLight));
    // Long arms ending in bone claws.
    s.push_back(Inked(Figure::Line({14, 23}, {7 - reach, 36}, 3, kFurLight)));
    // From the hand at x 7 the claws fan out to x 4, 6 and 8 on the first frame. Both ends
    // subtract reach, so they stay attached.
    for (float dx : {-2.0f, 0.0f, 2.0f})
        s.push_back(Figure::Line({7 - reach, 36}, {6 - reach + dx, 40}, 1, kAntler));
    s.push_back(Inked(Figure::Line({31, 23}, {35 + reach * 0.5f, 35}, 3, kFur)));
    // Antlers, then the deer skull.
    for (float side : {0.0f, 1.0f}) {
        // The antler roots stand at x 17 and 25, mirrored about x 21, and dir turns the offsets
        // outwards: the beams run from (17, 9) to (12, 1) and from (25, 9) to (30, 1). The next
        // branch starts at the beam's midpoint, 2.5 out at y 5.
        const float x = 17 + side * 8;
        const float dir = side ? 1.0f : -1.0f;
        s.push_back(Inked(Figure::Line({x, 9}, {x + dir * 5, 1}, 2, kAntler)));
        s.push_back(Inked(Figure::Line({x + dir * 2.5f, 5}, {x + dir * 8, 4}, 1.5f, kAntler)));
        s.push_back(Inked(Figure::Line({x + dir * 4, 2.5f}, {x + dir * 3, -1}, 1.5f, kAntler)));
    }
    // Pushed after the antlers because it has to cover their lower ends at y 9.
    s.push_back(Inked(
        Figure::Polygon({{12, 11}, {21, 7}, {28, 10}, {26, 18}, {17, 21}, {9, 19}, {7, 15}}, grey1), 0.5f));
    s.push_back(Figure::Circle({15, 13}, 2, kVoid));
    s.push_back(Figure::Circle({22, 12}, 2, kVoid));
    s.push_back(Figure::Circle({15, 13}, 0.8f, red1));
    s.push_back(Figure::Circle({22, 12}, 0.8f, red1));
    s.push_back(Figure::Polygon(Teeth(9, 17, 18, 2, 4), grey0));
    return s;
}

std::vector<Figure> GoblinKing(int frame) {
    // Moves the club's head and spikes; the king himself is the same in both frames.
    const float lift = frame ? 3.0f : 0.0f;
    std::vector<Figure> s;
    s.push_back(Figure::Polygon({{22, 17}, {36, 20}, {40, 41}, {26, 41}}, red2).WithShading(0.4f));
    s.push_back(Inked(Figure::RoundedRect({14, 35, 6, 7}, 2, grn3)));
    s.push_back(Inked(Figure::RoundedRect({25, 35, 6, 7}, 2, grn3)));
    // The belly comes after the feet and hides their upper parts.
    s.push_back(Inked(Figure::Circle({22, 28}, 11, grn2), 0.5f));
    s.push_back(Figure::RoundedRect({12, 31, 20, 5}, 2, brn1));
    s.push_back(Figure::RoundedRect({20, 31, 4, 5}, 1, gold1));
    // Ears, head, face.
    s.push_back(Inked(Figure::Polygon({{12, 13}, {3, 9}, {12, 18}}, grn1), 0.4f));
    s.push_back(Inked(Figure::Polygon({{28, 13}, {37, 9}, {28, 18}}, grn2), 0.4f));
    s.push_back(Inked(Figure::Circle({20, 15}, 8.5f, grn1), 0.5f));
    s.push_back(Figure::RoundedRect({14, 13, 3, 3}, 1, gold1));
    s.push_back(Figure::RoundedRect({20, 13, 3, 3}, 1, gold1));
    s.push_back(Figure::RoundedRect({15, 14, 1, 2}, 0, ink));
    s.push_back(Figure::RoundedRect({21, 14, 1, 2}, 0, ink));
    s.push_back(Figure::RoundedRect({14, 19, 9, 2}, 1, grn4));
    s.push_back(Figure::Triangle({15, 19}, {16.5f, 19}, {15.5f, 22}, grey0));
    s.push_back(Figure::Triangle({20, 19}, {21.5f, 19}, {21, 22}, grey0));
    // Spans x 13 to 27, centred on the head at 20. Its base at 9 lies 2.5 below the head's top at
    // 6.5, so it sits on the brow instead of floating.
    Crown(s, 13, 9, 14, 6);
    // The club, raised on the second frame.
    s.push_back(Inked(Figure::Line({10, 31}, {5, 12 - lift}, 3, brn1)));
    s.push_back(Inked(Figure::Circle({5, 11 - lift}, 4.5f, brn1), 0.5f));
    // Each offset is about 5 long. Scaled by 0.8 it starts some 4 units from the club's centre,
    // inside the head's radius of 4.5, and scaled by 1.3 it ends at about 6.5, so a spike sticks
    // out without a gap.
    for (Vec2 d : {Vec2{-4, -3}, Vec2{0, -5}, Vec2{4, -3}, Vec2{-5, 1}})
        s.push_back(Figure::Triangle({5 + d.x * 0.8f, 11 - lift + d.y * 0.8f},
                                     {5 + d.x * 1.3f, 11 - lift + d.y * 1.3f},
                                     {5 + d.x * 0.8f + 1, 11 - lift + d.y * 0.8f + 1}, grey1));
    // The fist goes over the grip, the end of the club that lift does not move.
    s.push_back(Figure::Circle({10, 31}, 2.5f, grn1));
    return s;
}

std::vector<Figure> Glutmon(int frame) {
    // The maw opens evenly both ways: at 3 its top goes from 18 to 16.5 and its bottom from 31 to
    // 32.5. Both rows of teeth follow their own edge by half of gape.
    const float gape = frame ? 3.0f : 0.0f;
    std::vector<Figure> s;
    s.push_back(Inked(Figure::RoundedRect({8, 33, 7, 5}, 2, kGlutDark)));
    s.push_back(Inked(Figure::RoundedRect({30, 33, 7, 5}, 2, kGlutDark)));
    s.push_back(Figure::Polygon(Blob({23, 22}, 21, 17, 13), kGlut).WithShading(0.5f));
    s.push_back(Figure::Circle({12, 9}, 3, pnk0));
    // The maw: lips, teeth, tongue.
    s.push_back(Figure::RoundedRect({5, 18 - gape * 0.5f, 30, 13 + gape}, 6, kMaw));
    s.push_back(Figure::Polygon(Teeth(7, 33, 18 - gape * 0.5f, 3.5f, 7), grey0));
    // The negative length turns the teeth upwards from the lower lip.
    s.push_back(Figure::Polygon(Teeth(10, 30, 31 + gape * 0.5f, -3.5f, 4), grey0));
    s.push_back(Figure::Circle({20, 28 + gape * 0.3f}, 4, red1));
    s.push_back(Figure::Line({20, 26 + gape * 0.3f}, {20, 30 + gape * 0.3f}, 1, red2));
    // Small eyes on top.
    for (Vec2 e : {Vec2{17, 10}, Vec2{28, 9}}) {
        s.push_back(Inked(Figure::Circle(e, 3.2f, grey0)));
        // The pupils sit 1 unit left of centre, so the eyes look the way the boss faces.
        s.push_back(Figure::Circle({e.x - 1, e.y + 0.5f}, 1.5f, ink));
    }
    return s;
}

std::vector<Figure> Pumpking(int frame) {
    const float glow = frame ? 1.0f : 0.0f;
    // Shared by the eyes and the mouth, so the whole face brightens together.
    const Color light = frame ? gold0 : gold1;
    std::vector<Figure> s;
    // Cape and vine body.
    s.push_back(Figure::Polygon({{12, 24}, {30, 24}, {36, 44}, {6, 44}}, pur3).WithShading(0.4f));
    // Starts half a unit above the cape's edge at 44 to leave no seam, and ends at 46, the canvas
    // height.
    s.push_back(Figure::Polygon(Teeth(6, 36, 43.5f, 2.5f, 6), pur3));
    s.push_back(Figure::Polygon({{15, 25}, {27, 25}, {25, 42}, {17, 42}}, kVine).WithShading(0.4f));
    s.push_back(Inked(Figure::Line({14, 28}, {6, 34 - glow}, 2, kVine)));
    for (float dx : {-1.5f, 1.5f})
        s.push_back(Figure::Line({6, 34 - glow}, {5 + dx, 37 - glow}, 1, grn1));
    // The pumpkin head, ridged and lit from within.
    s.push_back(Inked(Figure::Circle({13, 17}, 8, kPumpkinDark), 0.4f));
    s.push_back(Inked(Figure::Circle({27, 17}, 8, kPumpkinDark), 0.4f));
    // Covers the inner parts of the two darker side circles, so what remains of them reads as
    // ridges.
    s.push_back(Inked(Figure::Circle({20, 16}, 10, kPumpkin), 0.5f));
    s.push_back(Figure::Line({17, 8}, {16, 24}, 1, kPumpkinDark));
    s.push_back(Figure::Line({23, 8}, {24, 24}, 1, kPumpkinDark));
    s.push_back(Figure::Triangle({11, 17}, {17, 17}, {14, 12}, kVoid));
    s.push_back(Figure::Triangle({21, 17}, {27, 17}, {24, 12}, kVoid));
    // Smaller than the dark triangle beneath, which leaves a black rim round the light.
    s.push_back(Figure::Triangle({12, 16.5f}, {16, 16.5f}, {14, 13.5f}, light));
    s.push_back(Figure::Triangle({22, 16.5f}, {26, 16.5f}, {24, 13.5f}, light));
    s.push_back(Figure::Polygon({{10, 19}, {30, 19}, {27, 24}, {13, 24}}, kVoid));
    // Teeth in the pumpkin's own colour look like flesh left by the carving. They end at 19 + 2.5
    // = 21.5, where the strip of light begins.
    s.push_back(Figure::Polygon(Teeth(11, 29, 19, 2.5f, 5), kPumpkin));
    s.push_back(Figure::RoundedRect({14, 21.5f, 12, 1.5f}, 0.5f, light));
    // Stem, leaf and a tilted crown.
    s.push_back(Inked(Figure::Polygon({{24, 7}, {31, 3}, {29, 8}}, grn2)));
    // Spans x 14 to 26, centred on the middle of the head at 20.
    Crown(s, 14, 9, 12, 6);
    return s;
}

std::vector<Figure> Slimo(int frame) {
    // The body gets 2 wider and 2 lower on the second frame. The face adds the same 2 to its y so
    // that it sinks with the top.
    const float squash = frame ? 2.0f : 0.0f;
    std::vector<Figure> s;
    s.push_back(Figure::Polygon(Blob({23, 28}, 20 + squash, 17 - squash, 8), kKingSlimeDark));
    // Its radii are 1 smaller than those of the dark blob and its centre is half a unit up and
    // left, so a dark rim shows, thicker at the lower right. That rim stands in for the ink
    // outline.
    s.push_back(
        Figure::Polygon(Blob({22.5f, 27.5f}, 19 + squash, 16 - squash, 7), kKingSlime).WithShading(0.55f));
    s.push_back(Figure::Circle({12, 20 + squash}, 3, blu0));
    s.push_back(Figure::Circle({9, 24 + squash}, 1.2f, blu0));
    for (float x : {14.0f, 24.0f}) {
        s.push_back(Figure::RoundedRect({x, 24 + squash, 3.5f, 5}, 1.5f, ink));
        s.push_back(Figure::RoundedRect({x + 0.5f, 24.5f + squash, 1.5f, 1.5f}, 0, grey0));
    }
    s.push_back(Figure::RoundedRect({18, 31 + squash, 5, 2}, 1, blu3));
    s.push_back(Figure::Circle({11, 31 + squash}, 1.8f, pnk0));
    s.push_back(Figure::Circle({31, 31 + squash}, 1.8f, pnk0));
    // Drops by 2 * 1.4 = 2.8, slightly more than the face, and stays centred on the body at x 23.
    Crown(s, 16, 13 + squash * 1.4f, 14, 8);
    return s;
}

} // namespace

// Each name is a look key that a BossDef can refer to, as its default "boss_slimo" does, so a
// rename must be made in both places. Width and height span the space in which the drawing
// function places its figures: after changing one, check shapes near the edge.
void AddBosses(Looks& out) {
    AddBoss(out, "boss_death", 40, 46, Death);
    AddBoss(out, "boss_leaf", 44, 48, Leaf);
    AddBoss(out, "boss_vengeful", 46, 46, Vengeful);
    AddBoss(out, "boss_wedingo", 42, 48, Wedingo);
    AddBoss(out, "boss_goblinking", 42, 44, GoblinKing);
    AddBoss(out, "boss_glutmon", 46, 40, Glutmon);
    AddBoss(out, "boss_pumpking", 40, 46, Pumpking);
    AddBoss(out, "boss_slimo", 46, 38, Slimo);
}

} // namespace content::art
