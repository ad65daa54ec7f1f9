// The common enemies: small, readable at a glance in a crowd, each with its own colour. They face left
// like the heroes; two frames each (the idle pose is the first).
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

using namespace pal;

// Each palette gives the letters of a grid's rows their colours; capitals and small letters are
// separate keys. The dot has no entry in any of them and marks a blank pixel. A new letter in some
// rows needs an entry in the palette passed with them.
const Palette kBatPal = {{'P', pur1}, {'p', pur2}, {'d', pur3}, {'r', red0}, {'w', grey0}};
const Palette kSlimePal = {{'L', grn0}, {'G', grn1}, {'g', grn2}, {'d', grn3}, {'k', ink}, {'w', grey0}};
const Palette kBonePal = {{'B', grey0}, {'b', grey1}, {'d', grey2}, {'k', grey5}, {'r', red1}, {'w', grey0},
                          {'h', brn2},  {'H', brn1},  {'W', brn1},  {'V', brn2},  {'i', grey1}};
// t holds the same green as g, so the single t in the shirt reads as skin showing through a hole.
// Change the two together.
const Palette kZombiePal = {{'G', Color::Hex(0xa3c98f)},
                            {'g', Color::Hex(0x76a06a)},
                            {'d', Color::Hex(0x4f7255)},
                            {'y', gold1},
                            {'k', ink},
                            {'s', Color::Hex(0x6a7fc0)},
                            {'S', Color::Hex(0x4a5a9a)},
                            {'t', Color::Hex(0x76a06a)},
                            {'p', brn2},
                            {'P', brn3},
                            {'n', grey5}};
const Palette kGhostPal = {{'W', grey0}, {'w', blu0}, {'s', Color::Hex(0x9ab0dc)}, {'k', blu4}, {'m', blu3}};
const Palette kGoblinPal = {{'G', grn1}, {'g', grn2}, {'d', grn3},  {'y', gold1}, {'w', grey0},
                            {'T', brn1}, {'t', brn2}, {'u', brn3},  {'c', brn2},  {'C', brn1},
                            {'n', brn3}, {'k', ink},  {'H', pur1},  {'h', pur2},  {'j', pur3},
                            {'s', brn1}, {'o', orn1}, {'O', gold0}, {'i', grey1}, {'I', grey2}};
const Palette kMushroomPal = {{'R', red0},
                              {'r', red1},
                              {'d', red2},
                              {'w', grey0},
                              {'c', Color::Hex(0xf3e6c8)},
                              {'C', Color::Hex(0xcdb894)},
                              {'k', ink},
                              {'m', red2},
                              {'n', brn2}};
const Palette kWolfPal = {{'G', grey2}, {'g', grey3}, {'d', grey4}, {'w', grey1},
                          {'k', ink},   {'y', gold1}, {'r', red1}};
const Palette kBoardPal = {{'T', brn0},  {'t', brn1}, {'u', brn2},  {'U', brn3}, {'o', orn1},
                           {'O', gold1}, {'k', ink},  {'i', grey2}, {'n', brn3}};
const Palette kBomberPal = {{'K', grey3}, {'k', grey4}, {'j', grey5}, {'w', grey0}, {'e', red1}, {'u', brn1},
                            {'x', gold1}, {'X', gold0}, {'o', orn1},  {'n', brn2},  {'b', gold2}};

// clang-format off
void Bat(Looks& out) {
    // The wings start raised, tips on row 0, and end lowered, tips on row 9. The body moves
    // against them: the r eyes go from row 5 up to row 4, as if the downstroke lifted it.
    AddTwoFrames(out,
        Grid("mob_bat", {
            "P..............P",
            "PP............PP",
            "pPP...p..p...PPp",
            "pPPP..pPPp..PPPp",
            ".pPPPpPPPPpPPPp.",
            ".ppPPPrPrPPPPpp.",
            "..pp.pPPPPp.pp..",
            "......wppw......",
            ".......dd.......",
            "................"}, kBatPal),
        Grid("mob_bat", {
            "................",
            "......p..p......",
            "......pPPp......",
            ".....pPPPPp.....",
            "..ppPPrPrPPPpp..",
            ".pPPPPPPPPPPPPp.",
            "pPPPpPwppwPpPPPp",
            "pPP..pPddPp..PPp",
            "pP....p..p....Pp",
            "P..............P"}, kBatPal));
}

// The squash trades height for width: the first frame fills 10 rows and 14 columns, the second 8
// rows and 16 columns. Blank rows on top keep both grids 11 rows tall, and both touch the last
// row, so the slime flattens onto the ground.
void Slime(Looks& out) {
    AddTwoFrames(out,
        Grid("mob_slime", {
            "................",
            ".....gggggg.....",
            "...gGGGGGGGgg...",
            "..gGLLGGGGGGgd..",
            "..gGLGGGGGGGgd..",
            ".gGGGGGGGGGGGgd.",
            ".gGkGGkGGGGGGgd.",
            ".gGkGGkGGGGGggd.",
            ".gGGGGGGGGGGggd.",
            ".ggGGGGGGGGggdd.",
            "..ggggggggggdd.."}, kSlimePal),
        Grid("mob_slime", {
            "................",
            "................",
            "................",
            ".....gggggg.....",
            "..ggGGGGGGGggg..",
            ".gGLLGGGGGGGGgd.",
            "gGGLGGGGGGGGGggd",
            "gGGkGGkGGGGGGggd",
            "gGGkGGkGGGGGgggd",
            "ggGGGGGGGGGGggdd",
            ".gggggggggggddd."}, kSlimePal));
}

// Skull, ribs and arms, 13 rows that the plain skeleton and the archer both build on.
// ArcherSkeleton recolours each r, so that letter must stay reserved for the eyes.
const Rows kSkeletonTop = {
    "....BBBBb.....",
    "...BBBBBbbd...",
    "...BkkBkkbd...",
    "...BkrBkrbd...",
    "...bBBkBbbd...",
    "....bwbwbd....",
    ".....bbbd.....",
    "......d.......",
    "...bBbBbBbd...",
    "..b.dBdBdd.b..",
    "..b.bBbBbd.b..",
    ".bb..dbdd..bb.",
    ".....bBbd....."};
const Rows kSkeletonLegs[2] = {
    {".....b..d.....",
     "....b....d....",
     "...bb....dd..."},
    {"......bd......",
     "......bd......",
     ".....bbdd....."}};

void Skeleton(Looks& out) {
    AddTwoFrames(out, Grid("mob_skeleton", Stacked(kSkeletonTop, kSkeletonLegs[0]), kBonePal),
                 Grid("mob_skeleton", Stacked(Shifted(kSkeletonTop, 0, 0), kSkeletonLegs[1]), kBonePal));
}

// Built in layers on the common skeleton: recolour the eyes, move the body 2 columns right and 1
// row down, then add hood and bow. The columns make room for the bow on the left, the row for the
// hood's crown above the skull.
void ArcherSkeleton(Looks& out) {
    const Rows hood = {
        "...hhhhhH.....",
        "..hHHHHHhh....",
        "..h.....hh....",
        "..h......h....",
        "..........h..."};
    const Rows bow = {
        "..............",
        "..............",
        "...W..........",
        "..Wi..........",
        "..Wi..........",
        ".W.i..........",
        ".W.i..........",
        ".W.i..........",
        ".V.i..........",
        ".V.i..........",
        ".VbbB.........",
        ".V.i..........",
        "..Vi..........",
        "..Vi..........",
        "...V.........."};
    Palette palette = kBonePal;
    // kBonePal has no y, so the eye colour goes into a local copy and the plain skeleton keeps its
    // red.
    palette['y'] = Color::Hex(0x7cf0ff);
    AddDrawnFrames(out, [&](int frame) {
        Rows body = Recoloured(Stacked(kSkeletonTop, kSkeletonLegs[frame]), "r", "y");
        // The arms on body row 9 land on row 10 after the shift, level with the .VbbB row of the
        // bow in frame 0. In frame 1 the bow drops one row while the body stays; its 15 rows then
        // end on row 15, still inside the 17-row figure.
        body = Paste(Paste(Shifted(body, 2, 1), Shifted(hood, 2, 0), 0, 0), bow, 0, frame);
        return Grid("mob_archer_skeleton", body, palette);
    });
}

void Zombie(Looks& out) {
    const Rows top = {
        "....gggg......",
        "...gGGGggd....",
        "..gGGGGgggd...",
        "..GyGGyggdd...",
        "..gGGGgggdd...",
        "..gkkkggdd....",
        "...gggggd.....",
        "GGgsSSSSss....",
        "ggdsSSSSsss...",
        "....sSSSSss...",
        "....sStSSss...",
        "....sSSSsSs...",
        "....ppppPP...."};
    const Rows legs[2] = {
        {"....pp..PP....",
         "...pp....PP...",
         "..nnn....nnn.."},
        {".....ppPP.....",
         ".....ppPP.....",
         "....nnnnn....."}};
    AddTwoFrames(out, Grid("mob_zombie", Stacked(top, legs[0]), kZombiePal),
                 Grid("mob_zombie", Stacked(Paste(top, {"..............", "GGg", "ggd"}, 0, 6), legs[1]),
                      kZombiePal));
}

void Ghost(Looks& out) {
    const Rows body = {
        "....wwwww.....",
        "...wWWWWwws...",
        "..wWWWWWWwss..",
        "..WkkWkkWwss..",
        "..WkkWkkWwss..",
        ".wwWWWWWWwss..",
        "ww.WWmmWWwss..",
        "w..WWWWWwwss..",
        "...wWWWWwwss.."};
    const Rows tails[2] = {
        {"...wwWWwwsss..",
         "....wwwwsss...",
         ".....wwsss....",
         "......wss.s...",
         ".......ss....."},
        {"...wwWWwwsss..",
         "...wwwwwss....",
         "....wwwss.....",
         "...s.wss......",
         ".....ss......."}};
    Palette palette = kGhostPal;
    // The loop needs the reference: a plain auto would change copies of the entries and leave the
    // palette as it was.
    for (auto& [key, colour] : palette)
        colour.a = 0.9f;
    AddTwoFrames(out, Grid("mob_ghost", Stacked(body, tails[0]), palette),
                 Grid("mob_ghost", Stacked(Shifted(body, 0, 0), tails[1]), palette));
}

// Shared by both goblins. The blank first row counts: the figure is 12 + 3 = 15 rows tall with it,
// and the rows chosen for club, hat and staff depend on it.
const Rows kGoblinTop = {
    "..............",
    "....GGGGG.....",
    "gG.GGGGGGgd.dg",
    ".gGGGGGGGGgdd.",
    "..GyGGyGGgdd..",
    "..GGGGGGGgd...",
    "...GwGwGgd....",
    "....gggd......",
    "..gTTTTTtt....",
    ".GgTTTTTttt...",
    ".G.TTuTTTtt...",
    "...TTTTTttt..."};
const Rows kGoblinLegs[2] = {
    {"....gg..gd....",
     "...gg....gd...",
     "..nnn....nnn.."},
    {".....ggdd.....",
     ".....ggdd.....",
     "....nnnnn....."}};

void Goblin(Looks& out) {
    const Rows club = {
        ".i....",
        "iIi...",
        ".I....",
        ".c....",
        ".c....",
        ".c....",
        "GG....",
        ".c....",
        ".c....",
        ".c....",
        ".C...."};
    AddDrawnFrames(out, [&](int frame) {
        // Pasted at row 3, the club's fist, its own row 6, meets the arm on body row 9; in frame 1
        // it drops one row and meets the hand pixel on row 10. The club is 11 rows long, so it
        // then ends on row 14, the last row of the body.
        return Grid("mob_goblin", Paste(Stacked(kGoblinTop, kGoblinLegs[frame]), club, 0, 3 + frame), kGoblinPal);
    });
}

void MageGoblin(Looks& out) {
    const Rows hat = {
        "........hj....",
        ".......hhj....",
        "......Hhhj....",
        ".....Hhhhhj...",
        "...HHHhhhhhjj.",
        "..............",
        "..............",
        "..............",
        "..............",
        "..hHHHHHhh....",
        "..hHHHHHhhj...",
        "...HHyHHhhj...",
        "...HHHHHhhj..."};
    // The bob is drawn into the rows: frame 1 starts with a blank row and has one shaft row fewer.
    // Both have 12 rows, so they can be pasted at the same spot.
    const Rows staff[2] = {
        {".O....", "OoO...", ".O....", ".s....", ".sG...", ".sG...", ".s....", ".s....", ".s....", ".s....",
         ".s....", ".s...."},
        {"......", ".O....", "OoO...", ".O....", ".s....", ".sG...", ".sG...", ".s....", ".s....", ".s....",
         ".s....", ".s...."}};
    AddDrawnFrames(out, [&](int frame) {
        // The goblin moves 4 rows down to fit under the hat. Its blank row 0 falls on row 4, the
        // brim, and the top of its head on row 5 directly below. The staff goes on last, in front
        // of body and robe.
        const Rows body = Paste(Shifted(Stacked(kGoblinTop, kGoblinLegs[frame]), 1, 4), hat, 1, 0);
        return Grid("mob_mage_goblin", Paste(body, staff[frame], 0, 5), kGoblinPal);
    });
}

void Mushroom(Looks& out) {
    const Rows cap = {
        "....rrrrrr....",
        "..rrRRwwRRrr..",
        ".rRwwRRRRRRrr.",
        "rRRwwRRRwwRRrd",
        "rRRRRRRRwwRrrd",
        "rrRRRRRRRRrrdd",
        ".ddrrrrrrrrdd.",
        "...ccccccCC...",
        "...ckcckcCC...",
        "...ccccccCC...",
        "...cccmmcCC...",
        "....ccccCC...."};
    // Both frames come to 15 rows: 12 of cap and 3 below, then 1 blank, 12 of cap and 2 below. The
    // feet sit on row 12 and then on row 13, so the mushroom hops while the grid keeps its size.
    AddTwoFrames(out, Grid("mob_mushroom", Stacked(cap, {"....nn..nn....", "..............", ""}), kMushroomPal),
                 Grid("mob_mushroom", Stacked(Shifted(cap, 0, 1), {"...nn....nn...", ""}), kMushroomPal));
}

void Wolf(Looks& out) {
    const Rows body = {
        "...d..d..............",
        "...dd.dd.............",
        "..dGGGGGd............",
        "..GGyGGGGd.......ddd.",
        "gGGGGGGGGdddddddddGdd",
        "GGGGGGGGGGGGGdddGGGdd",
        "kwwGGGGGGGGGGGGGGGgd.",
        "..wwwwGGGGGGGGGGGGgd.",
        "....wwwwGGGGGGGGGgd..",
        ".....wwwgggggggggd..."};
    // Legs stretched out, then gathered under the body. Four rows in each pose keep both frames at
    // 10 + 4 = 14 rows.
    const Rows legs[2] = {
        {"....Gg.Gg.....Gg.Gg..",
         "...Gg...Gg...Gg...Gg.",
         "..Gg.....Gg.Gg.....Gg",
         ".kk.......kkk......kk"},
        {"......GgGg....GgGg...",
         "......GgGg....GgGg...",
         "......GgGg....GgGg...",
         ".....kk.kk...kk.kk..."}};
    AddTwoFrames(out, Grid("mob_wolf", Stacked(body, legs[0]), kWolfPal),
                 Grid("mob_wolf", Stacked(Shifted(body, 0, 0), legs[1]), kWolfPal));
}

void Board(Looks& out) {
    const Rows board = {
        "..UuuuuuuuU...",
        ".uTTtTTtTTtu..",
        ".uTitTTtTitu..",
        ".uTTtTTtTTtu..",
        ".ukktTTtkktu..",
        ".uookTTtkoou..",
        ".uTTtTTtTTtu..",
        ".uTTtTTtTTtu..",
        ".uTkkkkkkktu..",
        ".uTkOkOkOktu..",
        ".uTTtTTtTTtu..",
        ".uTitTTtTitu..",
        ".uTTtTTtTTtu..",
        "..UuuuuuuuU..."};
    // Letters are paired by position, so o turns into O and O into o. The eyes go from orn1 to
    // gold1 and the mouth the other way, which makes the face flicker.
    Rows glow = Recoloured(board, "oO", "Oo");
    AddTwoFrames(out, Grid("mob_board", Stacked(board, {"...nn...nn....", "..nnn..nnn...."}), kBoardPal),
                 Grid("mob_board", Stacked(Shifted(glow, 0, 0), {"...nn....nn...", "..nnn....nnn.."}), kBoardPal));
}

void Bomber(Looks& out) {
    const Rows body = {
        "..........X...",
        ".........xXx..",
        "..........u...",
        ".........u....",
        "......bbb.....",
        "....kkkkkkk...",
        "...kKKkkkkkj..",
        "..kKKkkkkkkkj.",
        "..kKkwwkwwkkj.",
        "..kkkwekwekkj.",
        "..kkkkkkkkkjj.",
        "..kkkjjjjkkjj.",
        "...kkkkkkkjj..",
        "....jjjjjjj..."};
    Rows spark = Recoloured(body, "xX", "oX");
    // Recolouring has to come first. This patch adds an X at row 0, column 8, and an x at row 1,
    // column 9; recoloured afterwards, that new x would turn into o as well.
    spark = Paste(spark, {"........X.X.", ".........x..."}, 0, 0);
    AddTwoFrames(out, Grid("mob_bomber", Stacked(body, {"....nn..nn....", "...nnn.nnn...."}), kBomberPal),
                 Grid("mob_bomber", Stacked(spark, {"...nn....nn...", "..nnn....nnn.."}), kBomberPal));
}
// clang-format on

// Seen from above, head to the left: eight bent legs read as "spider" even in a crowd.
void Spider(Looks& out) {
    const Color leg = pur2, body = Color::Hex(0x5a3680), head = Color::Hex(0x6c4298);
    struct Leg {
        Vec2 anchor, knee, foot;
    };
    // One side only, four legs from front to back. The other side is mirrored across y = 8, the
    // middle of the 16-high canvas, so a y of 3 becomes 16 - 3 = 13.
    const Leg legs[4] = {{{6.5f, 7}, {3.5f, 3}, {0.5f, 5}},
                         {{7.5f, 7}, {6.5f, 2}, {4.5f, 0.5f}},
                         {{9.5f, 7}, {11, 2}, {12.5f, 0.5f}},
                         {{10.5f, 7}, {14.5f, 3}, {17, 4.5f}}};
    AddDrawnFrames(out, [&](int frame) {
        std::vector<Figure> shapes;
        for (int i = 0; i < 4; ++i) {
            for (int side = 0; side < 2; ++side) {
                // Neighbouring legs, and the two legs of a pair, take opposite steps, and the next
                // frame swaps them all. The uneven steps just fit the 18-wide canvas: the front
                // foot reaches 0.5 - 0.5 = 0 and the rear foot 17 + 1 = 18.
                const float step = ((i + side + frame) % 2 == 0) ? 1.0f : -0.5f;
                const auto at = [&](Vec2 p) { return Vec2{p.x + step, side == 0 ? p.y : 16 - p.y}; };
                // The anchor is mirrored but not stepped, so the leg stays fixed to the body while
                // knee and foot swing.
                const Vec2 anchor{legs[i].anchor.x, side == 0 ? legs[i].anchor.y : 16 - legs[i].anchor.y};
                shapes.push_back(Figure::Line(anchor, at(legs[i].knee), 1, leg));
                shapes.push_back(Figure::Line(at(legs[i].knee), at(legs[i].foot), 1, leg));
            }
        }
        // Comes after the legs so that body and head cover the anchor ends.
        shapes.push_back(Figure::Circle({11.5f, 8}, 4.6f, body).WithShading(0.6f));
        shapes.push_back(Figure::Circle({5.5f, 8}, 2.7f, head).WithShading(0.5f));
        shapes.push_back(Figure::Polygon({{12, 5.5f}, {14, 8}, {12, 10.5f}, {10, 8}}, red1));
        shapes.push_back(Figure::RoundedRect({11, 7, 1, 1}, 0, red0));
        shapes.push_back(Figure::RoundedRect({3, 6.5f, 1, 1}, 0, red0));
        shapes.push_back(Figure::RoundedRect({3, 8.5f, 1, 1}, 0, red0));
        shapes.push_back(Figure::RoundedRect({1.5f, 7, 1.5f, 2}, 0, grey1));
        return Canvas("mob_spider", 18, 16, shapes, kCentre, true);
    });
}

void Eyeball(Looks& out) {
    AddDrawnFrames(out, [&](int frame) {
        // y grows downwards, so -2.5 lifts the wing tip to 3 - 2.5 = 0.5 and 2 lowers it to 5. The
        // lower points take only 0.3 or 0.2 of the swing, which bends the wing instead of sliding
        // it whole.
        const float flap = frame == 0 ? -2.5f : 2.0f;
        std::vector<Figure> shapes;
        shapes.push_back(
            Figure::Polygon({{11, 7}, {17, 3.0f + flap}, {16, 7.5f}, {17.5f, 10.0f + flap * 0.3f}}, pur2)
                .WithShading(0.4f));
        shapes.push_back(Figure::Line({12.5f, 9}, {17.5f, 12.5f + flap * 0.2f}, 1, red2));
        shapes.push_back(Figure::Circle({8, 8}, 6, grey0).WithShading(0.35f));
        shapes.push_back(Figure::Line({10.5f, 3.5f}, {12.5f, 6}, 1, red0));
        shapes.push_back(Figure::Line({11.5f, 11}, {13.5f, 9.5f}, 1, red0));
        // Iris and pupil shift half a pixel left together in frame 1, while the highlight stays
        // put, as a reflection would.
        shapes.push_back(Figure::Circle({6.0f - frame * 0.5f, 8}, 3.2f, red1));
        shapes.push_back(Figure::Circle({5.5f - frame * 0.5f, 8}, 1.6f, ink));
        shapes.push_back(Figure::RoundedRect({5, 6, 1, 1}, 0, grey0));
        return Canvas("mob_eyeball", 19, 16, shapes, kCentre, true);
    });
}

// A translucent bubble drawn over a shielded enemy.
void ShieldBubble(Looks& out) {
    AddDrawnFrames(out, [&](int frame) {
        // Moves the upper highlight one pixel to the right and trades brightness between two
        // spots: the small dot goes from 0.8 to 0.5 alpha, the lower right streak from 0.5 to 0.8.
        // The outline stays still.
        const float shine = frame == 0 ? 0.0f : 1.0f;
        std::vector<Figure> shapes = {
            Figure::Circle({12, 12}, 11.5f, Alpha(blu1, 0.16f)).Smooth(),
            Figure::Ring({12, 12}, 11.5f, 1.6f, Alpha(blu0, 0.75f)).Smooth(),
            Figure::Ring({12, 12}, 10.0f, 1.0f, Alpha(blu1, 0.35f)).Smooth(),
            Figure::Line({6.0f + shine, 6.5f - shine * 0.5f}, {8.5f + shine, 4.5f - shine * 0.3f}, 1.5f,
                         Alpha(grey0, 0.9f)),
            Figure::Circle({5.0f, 9.5f}, 0.9f, Alpha(grey0, 0.8f - shine * 0.3f)),
            Figure::Line({16, 19.5f}, {19, 17}, 1.0f, Alpha(blu0, 0.5f + shine * 0.3f)),
        };
        return Canvas("mob_shield", 24, 24, shapes);
    });
}

} // namespace

// The look names given in these functions are keys that EnemyTemplates.cpp asks for, such as
// mob_shield for the bubble and mob_board for the stump. Its lookups are quiet, so a rename has to
// be carried over there by hand.
void AddEnemies(Looks& out) {
    Bat(out);
    Slime(out);
    Skeleton(out);
    Zombie(out);
    Ghost(out);
    Goblin(out);
    Mushroom(out);
    Wolf(out);
    Spider(out);
    Eyeball(out);
    ArcherSkeleton(out);
    MageGoblin(out);
    Board(out);
    Bomber(out);
    ShieldBubble(out);
}

} // namespace content::art
