// The two maps: the dungeon (stone floor, brick walls, pillars, torches, bones, crates) and the
// jungle (grass, hedge walls, trees, rocks, bushes, flowers, logs), plus the soft shadows under
// characters. Ground and wall tiles are 16x16 (one unit), fully opaque and seamless: every pattern
// repeats every 16 px and details wrap around the edges. They are lit from the top-left, so they
// should not be mirrored at random.
#include "content/art/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

using namespace pal;

// Dungeon stone: 'g' grout, 'd' shadow edge, 's' stone, 'S' a paler stone, 'l' lit edge, 'h' speck,
// 'k' crack, 'm' moss, 'p'/'P' pebbles, 'w' damp.
const Palette kDungeonPal = {
    {'g', Color::Hex(0x24222f)}, {'d', Color::Hex(0x312f3e)}, {'s', Color::Hex(0x3a3848)},
    {'S', Color::Hex(0x3f3d4f)}, {'t', Color::Hex(0x373545)}, {'l', Color::Hex(0x454359)},
    {'h', Color::Hex(0x413f54)}, {'k', Color::Hex(0x22202c)}, {'m', Color::Hex(0x3c5a44)},
    {'M', Color::Hex(0x4e7452)}, {'p', Color::Hex(0x55526a)}, {'P', Color::Hex(0x6a6784)},
    {'w', Color::Hex(0x2c3446)}, {'W', Color::Hex(0x36405a)}};
// Dungeon wall: 'T' top face, 't' its mortar, 'L' top rim light, 'F' front bricks, 'f' front mortar,
// 'D' front shadow, 'k' the contact line at the foot.
const Palette kDungeonWallPal = {
    {'L', Color::Hex(0x8d88a3)}, {'T', Color::Hex(0x6d6883)}, {'U', Color::Hex(0x615c77)},
    {'t', Color::Hex(0x4e4a63)}, {'F', Color::Hex(0x4a4660)}, {'E', Color::Hex(0x54506b)},
    {'f', Color::Hex(0x2c2a3c)}, {'D', Color::Hex(0x3a374e)}, {'k', Color::Hex(0x15131e)}};
// Jungle grass: 'g' base, 'd' dark blade, 'l' light blade, 'L' tip, plus flowers, clover and dirt.
const Palette kGrassPal = {{'g', Color::Hex(0x3d6b35)},
                           {'d', Color::Hex(0x30582c)},
                           {'l', Color::Hex(0x4c7e3f)},
                           {'L', Color::Hex(0x5f9449)},
                           {'w', Color::Hex(0xf2f0e6)},
                           {'y', gold1},
                           {'p', pnk0},
                           {'c', Color::Hex(0x57924a)},
                           {'C', Color::Hex(0x6caa58)},
                           {'b', Color::Hex(0x4f5a34)},
                           {'B', Color::Hex(0x5e6038)},
                           {'o', Color::Hex(0x7a7a6a)},
                           {'O', Color::Hex(0x9a9a88)}};
// Jungle hedge: leaf clumps on top ('a'..'c'), shaded front ('e', 'f'), roots and soil at the foot.
const Palette kHedgePal = {
    {'a', Color::Hex(0x8fcf5a)}, {'A', Color::Hex(0x6db04a)}, {'b', Color::Hex(0x4f913d)},
    {'c', Color::Hex(0x3a7434)}, {'e', Color::Hex(0x2c5a2e)}, {'f', Color::Hex(0x214526)},
    {'r', Color::Hex(0x5a3e2a)}, {'k', Color::Hex(0x142818)}, {'y', gold1}};

int Wrap(int v) {
    return ((v % 16) + 16) % 16;
}

// Flagstones in two courses of 8 px. The upper course always has a joint on the tile's left edge and
// the lower course never does, so variants may move their inner joints (below) and still meet their
// neighbours without a seam.
struct Joints {
    int upper;    // inner joint of the upper course (the other one is at x = 0)
    int lower[2]; // both joints of the lower course, inside the tile
};
constexpr Joints kFloorJoints[4] = {{10, {5, 13}}, {6, {3, 11}}, {9, {2, 12}}, {12, {6, 14}}};

Rows Flagstones(const Joints& layout, std::uint32_t seed) {
    Rows rows = Blank(16, 16);
    for (int y = 0; y < 16; ++y) {
        const bool lower = y >= 8;
        const int joints[2] = {lower ? layout.lower[0] : 0, lower ? layout.lower[1] : layout.upper};
        for (int x = 0; x < 16; ++x) {
            // Distance (px) from the last joint to the left, and to the next joint on the right.
            int from = 99, to = 99, stone = 0;
            for (int j = 0; j < 2; ++j) {
                const int d = Wrap(x - joints[j]);
                if (d < from) from = d, stone = j + (lower ? 2 : 0);
                to = std::min(to, Wrap(joints[j] - x - 1));
            }
            const int ly = y % 8;
            char c = (Hash(stone, 0, seed) % 3 == 0) ? 'S' : (Hash(stone, 1, seed) % 3 == 0 ? 't' : 's');
            if (from == 0 || ly == 0)
                c = 'g';
            else if (to == 0 || ly == 7)
                c = 'd';
            else if (from == 1 || ly == 1)
                c = 'l';
            else if (Hash(x, y, seed + 5) % 100 < 7)
                c = 'h';
            rows[y][x] = c;
        }
    }
    return rows;
}

Rows DungeonFloor(int variant) {
    Rows r = Flagstones(kFloorJoints[variant], 3 + variant);
    switch (variant) {
    case 1: // a crack across the upper-right stone
        for (auto [x, y] : {std::pair{10, 2}, {11, 3}, {11, 4}, {12, 5}, {13, 5}, {9, 2}, {12, 6}})
            r[y][x] = 'k';
        break;
    case 2: // moss creeping along the grout, a pebble
        for (auto [x, y] :
             {std::pair{3, 8}, {4, 8}, {5, 8}, {4, 9}, {4, 7}, {12, 9}, {12, 10}, {12, 11}, {11, 8}})
            r[y][x] = 'm';
        r[8][4] = r[9][12] = 'M';
        r[4][3] = 'p', r[4][4] = 'P', r[5][4] = 'p';
        break;
    case 3: // a damp patch and rubble
        for (int y = 10; y < 14; ++y)
            for (int x = 6; x < 11; ++x)
                if ((x - 8) * (x - 8) + (y - 12) * (y - 12) < 5 && r[y][x] != 'g') r[y][x] = 'w';
        r[11][7] = 'W';
        r[3][12] = 'p', r[3][13] = 'P', r[5][2] = 'p', r[13][14] = 'p';
        break;
    default:
        break;
    }
    return r;
}

// A raised block: a bricked top face, then a darker bricked front face five pixels tall. The top
// variant (`front` off) is all top face, for wall cells with more wall below them.
Rows DungeonWall(bool front = true) {
    Rows r = Blank(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            char c;
            if (y == 0)
                c = 'L';
            else if (y < 10 || !front) {
                const int course = front ? (y >= 5 ? 1 : 0) : (y / 5) % 2;
                const int shift = course * 4;
                const bool mortar = y % 5 == 0 || Wrap(x - shift) % 8 == 0;
                c = mortar ? 't'
                           : (y % 5 == 1 || Wrap(x - shift) % 8 == 1 ? 'L'
                                                                     : (Hash(x, y, 9) % 9 == 0 ? 'U' : 'T'));
                if (y == 9 && front) c = 'U';
            } else if (y == 15)
                c = 'k';
            else {
                const int shift = y >= 13 ? 3 : 0;
                const bool mortar = y == 10 || y == 13 || Wrap(x - shift) % 6 == 0;
                c = mortar ? 'f' : (y == 11 || y == 14 ? 'E' : 'F');
                if (!mortar && Wrap(x - shift) % 6 == 5) c = 'D';
            }
            r[y][x] = c;
        }
    }
    return r;
}

// Grass blades scattered with wrap-around so neighbours join without a seam.
Rows Grass(std::uint32_t seed, int blades) {
    Rows r(16, std::string(16, 'g'));
    for (int i = 0; i < blades; ++i) {
        const int x = static_cast<int>(Hash(i, 1, seed) % 16), y = static_cast<int>(Hash(i, 2, seed) % 16);
        const bool light = Hash(i, 3, seed) % 3 != 0;
        r[y][x] = light ? 'l' : 'd';
        r[Wrap(y + 1)][x] = light ? 'l' : 'd';
        if (light && Hash(i, 4, seed) % 2) r[y][x] = 'L';
        if (Hash(i, 5, seed) % 3 == 0) r[Wrap(y + 1)][Wrap(x + 1)] = light ? 'l' : 'd';
    }
    return r;
}

Rows JungleGrass(int variant) {
    Rows r = Grass(21, 16);
    switch (variant) {
    case 1: // a little white flower
        for (auto [x, y] : {std::pair{5, 6}}) {
            r[y][x] = 'y';
            r[Wrap(y - 1)][x] = r[Wrap(y + 1)][x] = r[y][Wrap(x - 1)] = r[y][Wrap(x + 1)] = 'w';
        }
        r[12][11] = 'p';
        break;
    case 2: // a clover patch
        for (auto [x, y] : {std::pair{6, 7}, {7, 7}, {6, 8}, {8, 8}, {7, 9}, {9, 9}, {8, 10}, {10, 8}})
            r[y][x] = 'c';
        r[7][6] = r[8][8] = 'C';
        break;
    case 3: // a worn patch of earth and a pebble
        for (int y = 8; y < 15; ++y)
            for (int x = 2; x < 12; ++x) {
                const int d = (x - 6) * (x - 6) + (y - 11) * (y - 11) * 2;
                if (d < 14 + static_cast<int>(Hash(x, y, 2) % 6)) r[y][x] = d < 6 ? 'B' : 'b';
            }
        r[3][11] = 'o', r[3][12] = 'O', r[4][11] = 'o';
        break;
    default:
        break;
    }
    return r;
}

// Leaf clumps on top, a shaded wall of leaves in front, roots and a dark foot line; the top variant
// is all clumps.
Rows JungleWall(bool front = true) {
    Rows r = Blank(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Clumps every 8 px (top) and offset by 4 (lower band); lit on their top-left.
            const int band = front ? (y < 5 ? 0 : 1) : (y < 5 ? 0 : y < 10 ? 1 : 2);
            const int cx = Wrap(x - (band % 2) * 4) % 8, cy = y - band * 5;
            char c;
            if (y < 10 || !front) {
                const int dx = cx - 3, dy = std::min(cy, 4) - 2;
                const int d2 = dx * dx + dy * dy;
                c = d2 <= 2 ? (dx + dy < 0 ? 'a' : 'A') : d2 <= 6 ? 'b' : 'c';
                if (front && band == 1 && y == 9) c = 'c';
            } else if (y == 15)
                c = 'k';
            else {
                c = (Hash(x, y, 4) % 4 == 0) ? 'f' : 'e';
                if (y == 10) c = 'c';
                if (y >= 13 && (x == 3 || x == 11 || (y == 14 && (x == 4 || x == 10)))) c = 'r';
            }
            r[y][x] = c;
        }
    }
    r[3][5] = 'y';
    return r;
}

// clang-format off
void DungeonProps(Looks& out) {
    const Palette stone = {{'L', Color::Hex(0x9a95b0)}, {'l', Color::Hex(0x7a7590)}, {'m', Color::Hex(0x625d78)},
                           {'d', Color::Hex(0x4a4660)}, {'D', Color::Hex(0x36334a)}, {'k', Color::Hex(0x24222f)}};
    out.push_back(Grid("dungeon_pillar", {
        ".LLllllllmmmmd.",
        "LlllllllmmmmmdD",
        "dmmmmmmmmmdddDD",
        "..LllllmmmmdD..",
        "..LllllmmmmdD..",
        "..Llllmmmmmdd..",
        "...LlllmmmdD...",
        "...LllmmmmdD...",
        "...LllmmmmdD...",
        "...LllmmkmdD...",
        "...LllmmmkdD...",
        "...LlllmmkdD...",
        "...LllmmmmdD...",
        "...LllmmmmdD...",
        "...LllmmmmdD...",
        "...LlllmmmdD...",
        "...LllmmmmdD...",
        "...LllmmmmdD...",
        "...LllmmmmdD...",
        "...LlllmmmdD...",
        "...LllmmmmdD...",
        "...LllmmmmdD...",
        "..LllllmmmmdD..",
        "..LllllmmmmdD..",
        ".Llllllmmmmmdd.",
        "LllllllmmmmmddD",
        "dmmmmmmmmmmdDDD",
        "DDDDDDDDDDDDDDD"}, stone, kBase));
    out.push_back(Canvas("dungeon_torch", 12, 24, {
        Figure::Glow({6, 6}, 6, Alpha(orn1, 0.6f)),
        Figure::Line({6, 12}, {6, 22}, 2, grey4).WithOutline(ink),
        Figure::Line({3, 23}, {9, 23}, 2, grey4).WithOutline(ink),
        Figure::Polygon({{2, 9}, {10, 9}, {8, 13}, {4, 13}}, grey3).WithOutline(ink).WithShading(0.5f),
        Figure::Polygon(Flame({6, 10}, 6, 9, 0.5f), orn1),
        Figure::Polygon(Flame({6, 10}, 4, 6, 0.3f), gold1),
        Figure::Polygon(Flame({6, 10}, 2, 3, 0), Color::Hex(0xfff4c0))}, {0.5f, 0.04f}));
    out.push_back(Canvas("dungeon_bones", 18, 11, {
        Figure::Line({2, 8}, {9, 6}, 1.5f, grey1), Figure::Circle({2, 8.5f}, 1.2f, grey1), Figure::Circle({9.5f, 5.5f}, 1.2f, grey1),
        Figure::Line({11, 9}, {16, 9.5f}, 1.5f, grey2), Figure::Circle({16.5f, 9}, 1, grey2),
        Figure::Circle({12, 4.5f}, 3.5f, grey0).WithShading(0.4f), Figure::RoundedRect({10, 7, 4, 2}, 0.5f, grey1),
        Figure::RoundedRect({10, 4, 1.5f, 1.5f}, 0, grey5), Figure::RoundedRect({12.5f, 4, 1.5f, 1.5f}, 0, grey5),
        Figure::Line({4, 2}, {7, 3}, 1, grey2)}, kCentre, true));
    const Palette wood = {{'L', brn0}, {'T', brn1}, {'t', Color::Hex(0x96623a)}, {'u', brn2}, {'U', brn3},
                          {'n', grey2}, {'k', Color::Hex(0x2a1a14)}};
    out.push_back(Grid("dungeon_crate", {
        "LLLLLLLLLLLLLLLL",
        "LTTTTTTTTTTTTTTu",
        "LTtTTTTtTTTTtTTu",
        "LTTTTTTTTTTTTTTu",
        "uuuuuuuuuuuuuuuu",
        "nUTTTTTTTTTTTTUn",
        "UUtTTTTtTTTTtTUU",
        "UTUTTTTTTTTTTUTU",
        "UTTUtTTTTTTtUTTU",
        "UTtTUTTTTTTUTtTU",
        "UTTTTUTtTTUTTTTU",
        "UTTtTTUTTUTTtTTU",
        "UTTTTTTUUTTTTTTU",
        "nUUUUUUUUUUUUUUn",
        "kkkkkkkkkkkkkkkk"}, wood, {0.5f, 0.3f}));
}
// clang-format on

void JungleProps(Looks& out) {
    const Color leaf0 = Color::Hex(0x8fcf5a), leaf1 = Color::Hex(0x5fa844), leaf2 = Color::Hex(0x3f8a3c),
                leaf3 = Color::Hex(0x2c6634), bark = Color::Hex(0x6e4a30), barkDark = Color::Hex(0x4a3020);
    out.push_back(Canvas("jungle_tree", 40, 48,
                         {Figure::Polygon({{14, 47}, {17, 30}, {23, 30}, {26, 47}, {21, 44}, {19, 44}}, bark)
                              .WithOutline(ink)
                              .WithShading(0.5f),
                          Figure::Line({21, 34}, {22, 43}, 1, barkDark),
                          Figure::Polygon({{11, 47}, {16, 41}, {17, 47}}, barkDark).WithOutline(ink),
                          Figure::Polygon({{23, 47}, {25, 41}, {30, 47}}, barkDark).WithOutline(ink),
                          Figure::Circle({10, 24}, 9, leaf3).WithOutline(ink),
                          Figure::Circle({30, 24}, 9, leaf3).WithOutline(ink),
                          Figure::Circle({18, 27}, 7, leaf3).WithOutline(ink),
                          Figure::Circle({20, 16}, 14, leaf2).WithOutline(ink).WithShading(0.45f),
                          Figure::Circle({11, 21}, 7, leaf2).WithShading(0.4f),
                          Figure::Circle({29, 21}, 7, leaf2).WithShading(0.4f),
                          Figure::Circle({14, 10}, 5, leaf1),
                          Figure::Circle({24, 8}, 4, leaf1),
                          Figure::Circle({9, 18}, 3, leaf1),
                          Figure::Circle({20, 17}, 3, leaf1),
                          Figure::Circle({12, 8}, 2, leaf0),
                          Figure::Circle({23, 6}, 1.5f, leaf0),
                          Figure::Circle({8, 16}, 1.2f, leaf0),
                          Figure::Circle({27, 24}, 1.2f, red1),
                          Figure::Circle({15, 25}, 1.2f, red1),
                          Figure::Circle({31, 15}, 1.2f, red1)},
                         {0.5f, 0.04f}, true));
    const Color rock0 = Color::Hex(0x9a9aa8), rock1 = Color::Hex(0x77778a), rock2 = Color::Hex(0x55566a);
    out.push_back(Canvas(
        "jungle_rock", 20, 15,
        {Figure::Polygon({{2, 14}, {0.5f, 8}, {5, 2.5f}, {12, 1}, {18, 4}, {19.5f, 11}, {17, 14}}, rock1)
             .WithShading(0.6f),
         Figure::Line({8, 6}, {11, 10}, 1, rock2), Figure::Line({11, 10}, {15, 11}, 1, rock2),
         Figure::Polygon({{4, 4}, {7, 2}, {12, 1.5f}, {9, 4}}, rock0),
         Figure::Polygon({{5, 2.5f}, {12, 1}, {15, 2.5f}, {10, 3.5f}, {6, 4}}, leaf2),
         Figure::RoundedRect({9, 2, 2, 1}, 0, leaf1)},
        {0.5f, 0.15f}, true));
    out.push_back(
        Canvas("jungle_bush", 20, 15,
               {Figure::Circle({5.5f, 9}, 5, leaf3).WithOutline(ink),
                Figure::Circle({14.5f, 9}, 5, leaf3).WithOutline(ink),
                Figure::Circle({10, 7}, 6.5f, leaf2).WithOutline(ink).WithShading(0.5f),
                Figure::Circle({5.5f, 9.5f}, 3.5f, leaf2).WithShading(0.3f),
                Figure::Circle({8, 4.5f}, 2.2f, leaf1), Figure::Circle({4, 8}, 1.2f, leaf1),
                Figure::Circle({13, 9}, 1.2f, pnk1), Figure::Circle({7, 11}, 1.2f, pnk1),
                Figure::Circle({15.5f, 6.5f}, 1.2f, pnk1), Figure::RoundedRect({3, 13, 14, 2}, 1, leaf3)},
               {0.5f, 0.15f}, true));
    std::vector<Figure> flowers;
    const struct {
        Vec2 at;
        Color petal;
    } blooms[] = {{{3, 4}, grey0}, {{9, 2.5f}, pnk0}, {{14, 6}, gold1}, {{6, 9}, gold1}, {{12, 10}, grey0}};
    for (const auto& b : blooms) {
        flowers.push_back(Figure::Line({b.at.x, b.at.y + 1}, {b.at.x, b.at.y + 3}, 1, leaf3));
        flowers.push_back(Figure::Circle(b.at, 1.6f, b.petal).WithOutline(Alpha(ink, 0.8f)));
        flowers.push_back(
            Figure::RoundedRect({b.at.x - 0.5f, b.at.y - 0.5f, 1, 1}, 0, b.petal == gold1 ? orn2 : gold1));
    }
    out.push_back(Canvas("jungle_flowers", 17, 14, flowers));
    out.push_back(
        Canvas("jungle_log", 30, 13,
               {Figure::RoundedRect({2, 2, 25, 9}, 4, bark).WithShading(0.5f),
                Figure::Line({6, 5}, {22, 5}, 1, barkDark), Figure::Line({9, 8}, {20, 8}, 1, barkDark),
                Figure::Circle({25.5f, 6.5f}, 4.5f, Color::Hex(0xc89a64)).WithOutline(barkDark),
                Figure::Ring({25.5f, 6.5f}, 3, 1, Color::Hex(0x9a6e44)),
                Figure::RoundedRect({25, 6, 1, 1}, 0, barkDark),
                Figure::Polygon({{5, 2}, {13, 1}, {16, 2.5f}, {10, 3.5f}, {5, 3.5f}}, leaf2),
                Figure::Line({9, 11}, {9, 12.5f}, 1, leaf1), Figure::Line({15, 11}, {16, 12.5f}, 1, leaf1)},
               {0.5f, 0.2f}, true));
}

void Shadows(Looks& out) {
    const struct {
        const char* name;
        int w, h;
    } sizes[] = {{"shadow_small", 10, 4}, {"shadow", 14, 6}, {"shadow_big", 36, 12}};
    for (const auto& s : sizes) {
        const float cx = s.w * 0.5f, cy = s.h * 0.5f;
        out.push_back(
            Canvas(s.name, s.w, s.h,
                   {Figure::Polygon(Blob({cx, cy}, cx, cy, cy), pal::shadow),
                    Figure::Polygon(Blob({cx, cy}, cx - 1.5f, cy - 1, cy - 1), Alpha(pal::shadow, 0.15f))}));
    }
}

} // namespace

void AddMaps(Looks& out) {
    for (int i = 0; i < 4; ++i)
        out.push_back(Flat("dungeon_floor_" + std::to_string(i), DungeonFloor(i), kDungeonPal));
    out.push_back(Flat("dungeon_wall", DungeonWall(), kDungeonWallPal));
    out.push_back(Flat("dungeon_wall_top", DungeonWall(false), kDungeonWallPal));
    DungeonProps(out);
    for (int i = 0; i < 4; ++i)
        out.push_back(Flat("jungle_grass_" + std::to_string(i), JungleGrass(i), kGrassPal));
    out.push_back(Flat("jungle_wall", JungleWall(), kHedgePal));
    out.push_back(Flat("jungle_wall_top", JungleWall(false), kHedgePal));
    JungleProps(out);
    Shadows(out);
}

} // namespace content::art
