/*
 * Fills a texture atlas with small hand-made sprites and four generated grass tiles. RegisterArt
 * is the way in: it runs the three groups of sprites and then the tile loop, and each picture
 * becomes a LookDef that is registered under its name. A picture is either rows of characters with
 * a palette or a list of figures on a canvas of fixed size. Nothing is kept here between calls,
 * and the grass comes from fixed seeds, so each run yields the same definitions.
 */
#include "DemoArt.h"

#include <string>
#include <vector>

namespace demo {

using namespace engine;

namespace {

const Color kInk = Color::Hex(0x1a1423);

// Each character of a row is one pixel, looked up in the palette. A new letter in the rows needs a
// palette entry of its own; '.' has none and marks the cells around the figure. Sprites built here
// get the automatic ink outline.
LookDef Grid(const char* name, std::vector<std::string> rows, std::map<char, Color> palette,
             Vec2 pivot = {0.5f, 0.5f}) {
    LookDef def;
    def.name = name;
    def.grid = std::move(rows);
    def.palette = std::move(palette);
    def.pivot = pivot;
    def.autoOutline = kInk;
    return def;
}

// Figures use the pixel coordinates of the canvas, with y growing downward: the tree's trunk spans
// y 22 to 33, below its crown. Outlines are asked for figure by figure, as autoOutline keeps its
// default.
LookDef Canvas(const char* name, int w, int h, std::vector<Figure> shapes, Vec2 pivot = {0.5f, 0.5f}) {
    LookDef def;
    def.name = name;
    def.width = w;
    def.height = h;
    def.shapes = std::move(shapes);
    def.pivot = pivot;
    return def;
}

// Grids read best one row a line.
// clang-format off
void Characters(TextureAtlas& atlas) {
    // Faces left; the game flips it to face right.
    atlas.Register(Grid("knight",
                        {"....rrR.....",
                         "...rrRRr....",
                         "..hhhhhHd...",
                         ".hhhhhhHHd..",
                         ".vvvvvhHHd..",
                         ".vevvvhHHd..",
                         ".hhhhhhHHd..",
                         "..HHHHHHd...",
                         ".yhhhhHHdcC.",
                         "wyhhyhHHdcCC",
                         "wyHHyHHdccCC",
                         "w.bbbbbbbcC.",
                         "w.HH..HHd...",
                         "..kk..kk...."},
                        {{'r', Color::Hex(0xe0403a)}, {'R', Color::Hex(0x9e2b36)}, {'h', Color::Hex(0xd7dde8)},
                         {'H', Color::Hex(0x9aa6bf)}, {'d', Color::Hex(0x5d6b8a)}, {'v', Color::Hex(0x22223a)},
                         {'e', Color::Hex(0xffe066)}, {'y', Color::Hex(0xf2b33d)}, {'c', Color::Hex(0xc0303a)},
                         {'C', Color::Hex(0x7e1f2e)}, {'w', Color::Hex(0xf0f4ff)}, {'b', Color::Hex(0x7a4a33)},
                         {'k', Color::Hex(0x4a2f2a)}},
                        {0.5f, 0.1f}));
    // With nine rows, a pivot of 0.1 lies 0.9 rows above the lower edge, close to where the slime
    // rests on the ground.
    atlas.Register(Grid("slime",
                        {"....gggg....",
                         "..gGGGGGGg..",
                         ".gGlGGGGGGg.",
                         ".gllGGGGGGg.",
                         "gGGGkGGkGGGg",
                         "gGGGkGGkGGGg",
                         "gGGGGGGGGGGg",
                         "ggGGGGGGGGgg",
                         ".gggggggggg."},
                        {{'g', Color::Hex(0x2f8a4a)}, {'G', Color::Hex(0x5bd16e)}, {'l', Color::Hex(0xc8f7b0)},
                         {'k', Color::Hex(0x14202a)}},
                        {0.5f, 0.1f}));
    atlas.Register(Grid("bat",
                        {"p..............p",
                         "pp....p..p....pp",
                         "ppp...pPPp...ppp",
                         "pPPp.pPPPPp.pPPp",
                         "pPPPpPrPPrPpPPPp",
                         ".pPPPPPPPPPPPPp.",
                         "..pp.pPPPPp.pp..",
                         ".......pp......."},
                        {{'p', Color::Hex(0x5a3a7a)}, {'P', Color::Hex(0x8e5cc0)}, {'r', Color::Hex(0xff4d4d)}}));
    atlas.Register(Grid("ghost",
                        {"...wwwwww...",
                         "..wwwwwwwws.",
                         ".wwwwwwwwwss",
                         ".wwkkwwkkwss",
                         ".wwkkwwkkwss",
                         ".wwwwwwwwwss",
                         ".wwwwkkwwwss",
                         ".wwwwwwwwwss",
                         ".wwwwwwwwwss",
                         ".wwwwwwwwsss",
                         ".ww.www.wss.",
                         ".w...w...s.."},
                        {{'w', Color::Hex(0xe6f0ff)}, {'s', Color::Hex(0xa9bbd8)}, {'k', Color::Hex(0x2a2f4a)}},
                        {0.5f, 0.1f}));
    // Radius 8 around (8, 8) reaches all four edges. There is no outline, and the alpha of 0.35
    // lets the ground show through.
    atlas.Register(Canvas("shadow", 16, 16, {Figure::Circle({8, 8}, 8, Color(0.05f, 0.05f, 0.1f, 0.35f))}));
}

void Pickups(TextureAtlas& atlas) {
    atlas.Register(Grid("gem",
                        {"...c...",
                         "..cLc..",
                         ".cCLLc.",
                         "cCCCLLc",
                         "cCCCCLc",
                         ".cCCCc.",
                         "..cCc..",
                         "...c..."},
                        {{'c', Color::Hex(0x2a6fdb)}, {'C', Color::Hex(0x4fa3ff)}, {'L', Color::Hex(0xc9f0ff)}}));
    // The disc spans 1 to 9 on a canvas of 10, which leaves one pixel free on each side.
    atlas.Register(Canvas("coin", 10, 10,
                          {Figure::Circle({5, 5}, 4, Color::Hex(0xf2b33d)).WithOutline(kInk).WithShading(0.7f),
                           Figure::Line({5, 3}, {5, 7}, 1, Color::Hex(0xb87a1e))}));
    atlas.Register(Canvas("fireball", 16, 16,
                          {Figure::Glow({8, 8}, 8, Color(1.0f, 0.45f, 0.1f, 0.9f), 1.5f),
                           Figure::Circle({8, 8}, 4, Color::Hex(0xffb03a)), Figure::Circle({7, 7}, 2, Color::Hex(0xfff4c0))}));
    // The polygon is widest at x 10 and ends in a short point at x 15, so the unrotated bolt
    // points right.
    atlas.Register(Canvas("bolt", 16, 8,
                          {Figure::Glow({8, 4}, 4, Color(0.5f, 0.8f, 1.0f, 0.8f), 1.2f),
                           Figure::Polygon({{1, 4}, {10, 2}, {15, 4}, {10, 6}}, Color::Hex(0x9fe3ff)),
                           Figure::Line({6, 4}, {14, 4}, 1, Color::White())}));
}

void Props(TextureAtlas& atlas) {
    const Color leaf = Color::Hex(0x3f8f4a), leafDark = Color::Hex(0x2a6540), leafLight = Color::Hex(0x74c365);
    const Color bark = Color::Hex(0x7a4d33);
    // The figures run from trunk to dark crown, lit crown and highlights. The outlined ones leave
    // one pixel free at each edge: x from 1 to 29 of 30, y from 1 to 33 of 34. The two smaller
    // leaf circles have no outline, which would draw rings inside the crown.
    atlas.Register(Canvas("tree", 30, 34,
                          {Figure::RoundedRect({12, 22, 6, 11}, 1, bark).WithOutline(kInk).WithShading(0.5f),
                           Figure::Circle({8, 16}, 7, leafDark).WithOutline(kInk),
                           Figure::Circle({22, 16}, 7, leafDark).WithOutline(kInk),
                           Figure::Circle({15, 19}, 7, leafDark).WithOutline(kInk),
                           Figure::Circle({15, 11}, 10, leaf).WithOutline(kInk).WithShading(0.45f),
                           Figure::Circle({10, 16}, 5, leaf).WithShading(0.35f),
                           Figure::Circle({20, 16}, 5, leaf).WithShading(0.35f),
                           Figure::Circle({11, 8}, 3, leafLight), Figure::Circle({18, 6}, 2, leafLight),
                           Figure::Circle({8, 14}, 2, leafLight), Figure::Circle({16, 14}, 1.5f, leafLight)},
                          {0.5f, 0.04f}));
    // The lowest corners lie at y 10 of 12, two pixels above the lower edge. The pivot of 0.15 is
    // 1.8 pixels, so the rock stands on its base.
    atlas.Register(Canvas("rock", 16, 12,
                          {Figure::Polygon({{2, 10}, {1, 6}, {5, 2}, {11, 1}, {15, 5}, {14, 10}}, Color::Hex(0x7d8796))
                               .WithOutline(kInk)
                               .WithShading(0.6f)},
                          {0.5f, 0.15f}));
    atlas.Register(Grid("torch",
                        {"..y..",
                         ".yoy.",
                         ".ooo.",
                         "yoOoy",
                         ".oOo.",
                         ".bbb.",
                         "..b..",
                         "..b..",
                         "..b..",
                         "..b..",
                         ".bbb."},
                        {{'y', Color::Hex(0xffe066)}, {'o', Color::Hex(0xff8a2a)}, {'O', Color::Hex(0xfff4c0)},
                         {'b', Color::Hex(0x6b4430)}},
                        {0.5f, 0.05f}));
}

// clang-format on

// Grass with scattered darker and lighter blades; `feature` adds flowers, pebbles or a tuft.
LookDef GrassTile(const char* name, unsigned seed, int feature) {
    std::vector<std::string> rows(16, std::string(16, 'g'));
    // The xorshift steps below never leave zero, which would put all blades in one corner; the
    // four seeds in use give non-zero values.
    unsigned h = seed * 2654435761u + 17;
    for (int i = 0; i < 14; ++i) {
        h ^= h << 13, h ^= h >> 17, h ^= h << 5;
        // y stops at 14 so that the second pixel at y + 1 still fits into the 16 rows. For seed 11
        // the first h is 0xEDC819D7, which gives x 7 and y 12; blade 0 is light and, as 0 % 3 is
        // 0, also colours row 13.
        const int x = h % 16, y = (h >> 8) % 15;
        rows[y][x] = (i % 2) ? 'd' : 'l';
        if (i % 3 == 0) rows[y + 1][x] = rows[y][x];
    }
    // Features come after the blades so that no blade can overwrite them. Any value other than 1,
    // 2 or 3 leaves plain grass.
    if (feature == 1) rows[5][4] = rows[10][11] = 'f', rows[5][5] = rows[10][12] = 'y';
    if (feature == 2) rows[9][6] = rows[9][7] = rows[12][10] = 'p', rows[8][6] = 'P';
    if (feature == 3) rows[7][7] = rows[6][6] = rows[6][8] = rows[5][5] = rows[5][9] = 'l';
    // Built without Grid(), which would switch on the ink outline: a tile that fills its whole
    // square has no silhouette to trace.
    LookDef def;
    def.name = name;
    def.grid = std::move(rows);
    def.palette = {{'g', Color::Hex(0x355e3b)}, {'d', Color::Hex(0x2b4f33)}, {'l', Color::Hex(0x4a7a45)},
                   {'f', Color::Hex(0xf2f0e6)}, {'y', Color::Hex(0xffd34d)}, {'p', Color::Hex(0x7d8796)},
                   {'P', Color::Hex(0xaab3bf)}};
    return def;
}

} // namespace

void RegisterArt(TextureAtlas& atlas) {
    Characters(atlas);
    Pickups(atlas);
    Props(atlas);
    // i picks both the seed (11, 18, 25, 32) and the feature, so grass0 is the plain tile. The
    // name lives until the end of the loop body, which keeps c_str() valid through Register.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "grass" + std::to_string(i);
        atlas.Register(GrassTile(name.c_str(), 11u + i * 7u, i));
    }
}

} // namespace demo
