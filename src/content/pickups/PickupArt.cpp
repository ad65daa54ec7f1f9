// Things lying on the ground to pick up: experience gems (small blue, green, big red), gold, food,
// chests and the special items. All glint from the top-left so they catch the eye on either map.
#include "content/art/ArtKit.h"

#include <cmath>

namespace content::art {

namespace {

using namespace pal;

// Gem ramps: 'w' glint, 'a' highlight, 'A' light, 'b' body, 'c' shadow.
const Palette kBlueGem = {{'w', grey0}, {'a', blu0}, {'A', blu1}, {'b', blu2}, {'c', blu3}};
const Palette kGreenGem = {{'w', grey0}, {'a', grn0}, {'A', grn1}, {'b', grn2}, {'c', grn3}};
// The 'A' step is a literal colour here, while the blue and green ramps use palette entries
// throughout.
const Palette kRedGem = {{'w', grey0}, {'a', red0}, {'A', Color::Hex(0xff5a6a)}, {'b', red1}, {'c', red2}};
// 'T', 't', 'u' are the wood from light to dark, 'G' and 'g' the metal trim, 'k' the keyhole, 'i'
// the dark inside, 'O' and 'o' the coins. 'G' and 'o' share gold1 under separate keys, so trim or
// coins can be recoloured alone.
const Palette kChestPal = {
    {'T', brn1},  {'t', brn2}, {'u', brn3},  {'g', gold2}, {'G', gold1},
    {'y', gold3}, {'k', ink},  {'O', gold0}, {'o', gold1}, {'i', Color::Hex(0x2a1a14)}};
const Color kMeat = Color::Hex(0xc0603a), kMeatLight = Color::Hex(0xe8905a), kBone = Color::Hex(0xf1ead8);
const Color kSack = brn1, kSackDark = brn2;

// clang-format off
void Gems(Looks& out) {
    // Each string is one row of pixels, and '.' has no palette entry, so it stays clear. Keep the
    // rows of a grid equally long: 7 x 8 here, 7 x 10 for green, 10 x 9 for red. The pickup
    // templates look the three gems up by these names, so a rename has to be made there as well.
    out.push_back(Grid("gem_blue", {
        "...a...",
        "..awb..",
        ".aAAbb.",
        "aAAbbbc",
        "abbbbcc",
        ".bbbcc.",
        "..bcc..",
        "...c..."}, kBlueGem));
    out.push_back(Grid("gem_green", {
        "...a...",
        "..aAb..",
        ".awAbb.",
        "aAAAbbc",
        "aAAbbbc",
        "aAAbbbc",
        "abbbbcc",
        ".bbbcc.",
        "..bcc..",
        "...c..."}, kGreenGem));
    out.push_back(Grid("gem_red", {
        "..aaaaaa..",
        ".aAwAAbbb.",
        "aAwAAbbbbc",
        "aAAAbbbbcc",
        "bbbbbbbccc",
        ".bbbbbbcc.",
        "..bbbbcc..",
        "...bbcc...",
        "....cc...."}, kRedGem));
}

void Chests(Looks& out) {
    // Shared by both chests. Five lid rows over these seven make each image 16 x 12, so swapping
    // closed for open keeps the size; a lid with another row count would break that.
    const Rows front = {
        "gttttttGGttttttg",
        "gGGGGGGkkGGGGGGg",
        "guuuuuuGGuuuuuug",
        "gTTTTTTTTTTTTTug",
        "gTTTTTTTTTTTTTug",
        "gtttttttttttttug",
        "gggggggggggggggg"};
    out.push_back(Grid("chest", Stacked({
        "...tttttttttt...",
        ".ttTTTTTTTTTTtt.",
        "tTTTTTTTTTTTTTTu",
        "gTTTTTTTTTTTTTTg",
        "gTTTTTTTTTTTTTug"}, front), kChestPal));
    // The lid's last row holds the coins, directly above the front's top edge, so they seem to
    // peek over the rim.
    out.push_back(Grid("chest_open", Stacked({
        ".tttttttttttttt.",
        "guuuuuuuuuuuuuug",
        "giiiiiiiiiiiiiig",
        "gggggggggggggggg",
        "giOoOOoOOoOOoOig"}, front), kChestPal));
}
// clang-format on

void Money(Looks& out) {
    // Figures are painted in list order, so the glint comes last to stay on top. The disc reaches
    // 4.5 + 4.3 = 8.8, just inside the 9-pixel canvas.
    out.push_back(
        Canvas("coin", 9, 9,
               {Figure::Circle({4.5f, 4.5f}, 4.3f, gold1).WithShading(0.7f),
                Figure::Ring({4.5f, 4.5f}, 3.0f, 1, gold2), Figure::Line({4.5f, 3}, {4.5f, 6}, 1, gold3),
                Figure::RoundedRect({2, 2, 1, 1}, 0, gold0)},
               kCentre, true));
    std::vector<Figure> pile = {Figure::Polygon(Blob({8, 9}, 8, 5, 1.5f), gold2).WithShading(0.5f)};
    // The order decides the overlap: coins are 2.3 in radius, so the last one at (6, 5) covers
    // part of those at (4, 8) and (8, 6).
    for (Vec2 p : {Vec2{4, 8}, Vec2{8, 6}, Vec2{12, 8.5f}, Vec2{8, 9.5f}, Vec2{6, 5}}) {
        pile.push_back(Figure::Circle(p, 2.3f, gold1).WithOutline(gold3));
        // The glint starts one pixel up and left of the coin's centre, at (3, 7) for the coin at
        // (4, 8). It is pushed with its coin, so a later coin can cover it.
        pile.push_back(Figure::RoundedRect({p.x - 1, p.y - 1, 1, 1}, 0, gold0));
    }
    out.push_back(Canvas("gold_pile", 16, 11, pile, kCentre, true));
    // The neck narrows from 6 wide at the top to 2 at y = 5, where the gold tie hides its join
    // with the sack.
    out.push_back(Canvas("item_gold_bag", 14, 15,
                         {Figure::Polygon(Blob({7, 10}, 6.3f, 5.5f, 4.5f), kSack).WithShading(0.6f),
                          Figure::Polygon({{4, 1}, {10, 1}, {8, 5}, {6, 5}}, kSackDark),
                          Figure::Line({4.5f, 5}, {9.5f, 5}, 1.5f, gold2),
                          Figure::Circle({7, 10}, 2.8f, gold1).WithOutline(gold3),
                          Figure::Line({7, 8.5f}, {7, 11.5f}, 1, gold3)},
                         kCentre, true));
}

void Consumables(Looks& out) {
    // The bone is drawn before the meat, which hides its inner end at (8, 7).
    out.push_back(Canvas("food_meat", 16, 13,
                         {Figure::Line({8, 7}, {13, 10}, 2, kBone), Figure::Circle({14, 9}, 1.5f, kBone),
                          Figure::Circle({13.2f, 11.5f}, 1.5f, kBone),
                          Figure::Polygon(Blob({5.5f, 6}, 5.5f, 5, 4.5f), kMeat).WithShading(0.6f),
                          Figure::Circle({4, 4}, 1.5f, kMeatLight),
                          Figure::Line({6, 9}, {8, 8}, 1, Color::Hex(0x8a3a24))},
                         kCentre, true));
    // clang-format off
    out.push_back(Grid("item_heart", {
        ".aaa...rrr.",
        "awaar.rrrrd",
        "aaarrrrrrrd",
        "aarrrrrrrdd",
        "rrrrrrrrrdd",
        ".rrrrrrrdd.",
        "..rrrrrdd..",
        "...rrrdd...",
        "....rdd...."}, {{'a', red0}, {'w', grey0}, {'r', red1}, {'d', red2}}));
    out.push_back(Grid("item_magnet", {
        "..rrrrrrrr..",
        ".rRRRRRRRrd.",
        "rRRrrrrrrRrd",
        "rRr......rrd",
        "rRr......rrd",
        "rRr......rdd",
        "wWw......wwd",
        "wWw......wwd",
        "ggg......ggg"}, {{'R', red0}, {'r', red1}, {'d', red2}, {'w', grey0}, {'W', grey1}, {'g', grey2}}));
    // clang-format on
    std::vector<Figure> flake = {Figure::Glow({7.5f, 7.5f}, 7.5f, Alpha(blu1, 0.5f))};
    // Three lines through the centre, at 90, 150 and 210 degrees, give six arms, because each runs
    // 6 pixels both ways.
    for (int i = 0; i < 3; ++i) {
        const float a = 3.14159265f * i / 3 + 1.5708f;
        const Vec2 d{std::cos(a) * 6, std::sin(a) * 6};
        flake.push_back(Figure::Line(Vec2{7.5f, 7.5f} - d, Vec2{7.5f, 7.5f} + d, 1.5f, Color::Hex(0xbff0ff)));
        // Both ends of a line get a pair of barbs. They start at 0.6 of the arm, 3.6 from the
        // centre, and go 1.5 outward and 1.5 to either side. For the first line's positive end
        // that is from (7.5, 11.1) to (6, 12.6) and (9, 12.6).
        for (float end : {-1.0f, 1.0f}) {
            const Vec2 tip = Vec2{7.5f, 7.5f} + d * (0.6f * end);
            const Vec2 n{-d.y * 0.25f, d.x * 0.25f};
            flake.push_back(Figure::Line(tip, tip + d * (0.25f * end) + n, 1, grey0));
            flake.push_back(Figure::Line(tip, tip + d * (0.25f * end) - n, 1, grey0));
        }
    }
    // Painted after the arms to cover the point where they cross.
    flake.push_back(Figure::Circle({7.5f, 7.5f}, 1.5f, grey0));
    out.push_back(Canvas("item_freeze", 15, 15, flake, kCentre, true));
    // The screen-clearing bomb: red, not black like the thrown one, with a skull on it.
    out.push_back(
        Canvas("item_bomb", 14, 15,
               {Figure::Circle({7, 9}, 5.2f, red1).WithShading(0.6f),
                Figure::RoundedRect({5.5f, 2.5f, 3, 2}, 0.5f, grey2),
                Figure::Line({8.5f, 2.5f}, {11, 1}, 1, brn0), Figure::Circle({12, 1}, 1.2f, gold0),
                Figure::Circle({7, 8.5f}, 2.6f, grey0), Figure::RoundedRect({6, 11, 3, 1}, 0, grey0),
                Figure::RoundedRect({5, 8, 2, 2}, 0, red3), Figure::RoundedRect({8, 8, 2, 2}, 0, red3)},
               kCentre, true));
    // The loop's lower edge lies at 4.5 + 3.8 = 8.3, so a stem starting at y = 8 joins it without
    // a gap. The bright line runs one pixel left of the stem's middle, on the lit side.
    out.push_back(Canvas(
        "item_revival", 13, 16,
        {Figure::Ring({6.5f, 4.5f}, 3.8f, 2, gold1).WithShading(0.4f),
         Figure::Line({6.5f, 8}, {6.5f, 15.5f}, 2.5f, gold1), Figure::Line({1.5f, 9}, {11.5f, 9}, 2, gold1),
         Figure::Line({5.5f, 9}, {5.5f, 15}, 1, gold0), Figure::RoundedRect({5, 1, 1, 1}, 0, gold0)},
        kCentre, true));
    // The blue tip reuses three corners of the white blade, so its edge follows the outline. Move
    // those points in both polygons together.
    out.push_back(
        Canvas("item_feather", 12, 15,
               {Figure::Polygon({{1, 14}, {3, 8}, {7, 3}, {11, 0.5f}, {10, 5}, {7, 10}, {3, 13}}, grey0)
                    .WithShading(0.4f),
                Figure::Polygon({{7, 3}, {11, 0.5f}, {10, 5}}, blu0), Figure::Line({1, 14}, {9, 3}, 1, grey2),
                Figure::Line({4, 8}, {2.5f, 7}, 1, grey1), Figure::Line({7, 9}, {8, 10}, 1, grey1)},
               kCentre, true));
    std::vector<Figure> flower = {Figure::Line({7, 9}, {7, 15}, 1, grn2),
                                  Figure::Polygon({{7, 13}, {11, 10}, {10, 13}}, grn1)};
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart. y grows downward, so the -90 degree start points up and
        // puts the first petal at (7, 2.8). Neighbouring centres are about 3.8 apart, less than
        // two radii of 2.4, so the ring closes.
        const float a = 6.2831853f * i / 5 - 1.5708f;
        flower.push_back(
            Figure::Circle({7 + std::cos(a) * 3.2f, 6 + std::sin(a) * 3.2f}, 2.4f, pnk1).WithShading(0.5f));
    }
    // The petals leave a hole of about 0.8 in radius in the middle; this disc of radius 2, painted
    // after them, fills it.
    flower.push_back(Figure::Circle({7, 6}, 2, gold1));
    flower.push_back(Figure::RoundedRect({6, 5, 1, 1}, 0, gold0));
    out.push_back(Canvas("item_flower", 14, 16, flower, kCentre, true));
    // The glow's radius of 7 just reaches the edge of the 14-pixel canvas, leaving the solid orb
    // of 4.5 a soft rim.
    out.push_back(Canvas("combo_orb", 14, 14,
                         {Figure::Glow({7, 7}, 7, Alpha(pur1, 0.7f)),
                          Figure::Circle({7, 7}, 4.5f, pur1).WithShading(0.6f),
                          Figure::Circle({7, 7}, 2.8f, pnk0), Figure::Circle({6, 6}, 1.3f, grey0),
                          Figure::Polygon(Star({11, 3}, 2.5f, 0.7f, 4, -90), gold0)}));
}

} // namespace

// Appends to the list without clearing it, so looks added earlier stay.
void AddPickups(Looks& out) {
    Gems(out);
    Money(out);
    Chests(out);
    Consumables(out);
}

} // namespace content::art
