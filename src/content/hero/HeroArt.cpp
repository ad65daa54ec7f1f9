// The seven hero classes. Each faces left on a 20x18 canvas with the body centred on column 10,
// so flipping about the pivot keeps the feet in place. Frames: idle, two walk frames (a stride, then
// a passing pose with the body bobbed up a pixel) and an attack pose.
#include "content/art/ArtKit.h"

namespace content::art {

namespace {

using namespace pal;

// Palettes: shared keys 'l'/'L' trousers, 'n' boots, 'f' front hand, 's'/'S' skin, 'e' eyes.
const Palette kWarriorPal = {
    {'r', red1},  {'R', red2},  {'H', grey0}, {'h', grey1}, {'d', grey3}, {'s', skin0}, {'S', skin1},
    {'e', ink},   {'f', skin0}, {'A', blu1},  {'a', blu2},  {'z', blu3},  {'C', red2},  {'c', red1},
    {'y', gold2}, {'w', grey0}, {'W', grey2}, {'g', gold1}, {'l', brn2},  {'L', brn3},  {'n', grey4}};
// 'k' and 'K' are the round charge, 'u' its fuse and 'x' and 'X' the spark; none of them is used
// for clothing, so the attack pose can lift the whole charge away. 'G' and 'g' colour the goggles.
const Palette kBoommanPal = {{'h', brn1},  {'H', brn0},  {'d', brn2},  {'G', teal0}, {'g', grey4},
                             {'s', skin0}, {'S', skin1}, {'e', ink},   {'m', brn2},  {'f', skin0},
                             {'o', orn1},  {'O', orn0},  {'q', orn2},  {'y', brn3},  {'k', grey5},
                             {'K', grey3}, {'u', brn0},  {'x', gold1}, {'X', gold0}, {'l', brn2},
                             {'L', brn3},  {'n', grey5}};
// Letters have a meaning only within one palette: here 'W' and 'V' are the upper and lower half of
// the bow, while other heroes use 'W' for a blade or a beard. 'a' is the arrow, which appears only
// in the attack pose.
const Palette kArcherPal = {{'G', grn1},  {'g', grn2},  {'D', grn3}, {'s', skin0}, {'S', skin1}, {'e', ink},
                            {'f', skin0}, {'W', brn1},  {'V', brn2}, {'i', grey1}, {'q', brn2},  {'r', red1},
                            {'y', brn3},  {'a', grey0}, {'l', brn2}, {'L', brn3},  {'n', brn3}};
// 'e' is gold instead of the usual ink, so that the eyes show against the dark face drawn with
// 'k'. 'L' has the same colour as 'k' but stays a separate key, because the shared leg rows need
// it.
const Palette kRoguePal = {{'P', grey3}, {'p', grey4},
                           {'D', grey5}, {'k', Color::Hex(0x201c2c)},
                           {'e', gold1}, {'m', grey5},
                           {'r', red1},  {'R', red2},
                           {'f', skin1}, {'y', brn2},
                           {'w', grey0}, {'W', grey2},
                           {'l', grey5}, {'L', Color::Hex(0x201c2c)},
                           {'n', brn3}};
// 'L' is the light edge of the robe here, not a trouser leg, and there is no 'l' at all. The
// shared leg rows therefore don't fit this palette, and the hero brings rows of its own.
const Palette kMagePal = {{'L', pur1},  {'b', pur2},  {'B', pur3},  {'y', gold1}, {'Y', gold2}, {'s', skin0},
                          {'S', skin1}, {'e', ink},   {'w', grey0}, {'W', grey1}, {'f', skin0}, {'t', brn1},
                          {'T', brn2},  {'o', teal1}, {'O', teal0}, {'n', brn3}};
// 'f' and 's' have the same colour but must stay separate keys: the attack pose erases the hands
// by their letter, and the face would go with them if it were drawn with 'f'.
const Palette kArbelistPal = {{'H', grey0}, {'h', grey2}, {'d', grey3}, {'s', skin0}, {'S', skin1},
                              {'e', ink},   {'c', teal1}, {'C', teal2}, {'j', teal0}, {'y', brn3},
                              {'f', skin0}, {'t', brn1},  {'T', brn2},  {'v', grey1}, {'V', grey3},
                              {'i', grey0}, {'u', brn0},  {'l', brn2},  {'L', brn3},  {'n', grey5}};
// 'k', 'K' and 'J' run from the darkest to the lightest tone of the robe, and 'w' and 'W' are the
// light and shaded side of the mask. The trouser keys are absent because the robe reaches down to
// the boots.
const Palette kPlagueDoctorPal = {{'k', Color::Hex(0x36304a)},
                                  {'K', Color::Hex(0x4e4666)},
                                  {'J', Color::Hex(0x6a6088)},
                                  {'w', Color::Hex(0xeee6cc)},
                                  {'W', Color::Hex(0xbfb392)},
                                  {'r', red1},
                                  {'f', grey4},
                                  {'g', grn1},
                                  {'G', grn0},
                                  {'h', grn2},
                                  {'y', red2},
                                  {'u', gold2},
                                  {'n', brn3}};

// Legs under a 14-row body placed at row 1 (idle, stride) or row 0 (passing, 4 rows).
const Rows kLegsIdle = {
    ".......ll..LL.......",
    ".......ll..LL.......",
    "......nnn.nnn.......",
};
// The boots move from columns 6-8 and 10-12 in the idle pose to 4-6 and 12-14, two columns outward
// on each side, so the stride stays centred under the body.
const Rows kLegsStride = {
    "......ll...LL.......",
    ".....ll.....LL......",
    "....nnn.....nnn.....",
};
// The fourth row fills the gap left by the raised body. Without it the boots would leave the
// ground together with the body.
const Rows kLegsPassing = {
    "........lLL.........",
    "........lLL.........",
    "........lLL.........",
    ".......nnnn.........",
};

// One hero before its frames are composed. The body is drawn once and shared by all poses, so a
// change to it shows in the idle, walk and attack frames alike. The palette is held by pointer and
// has to outlive this struct, which the file-level constants do.
struct HeroArt {
    const char* name;
    const Palette* palette;
    Rows body;         // 14 rows of 20
    // The position in this array is the frame number given to Pose. The row count matters as well,
    // since Pose starts the first two sets at row 15 and the last at row 14, and all of them must
    // end on row 17.
    Rows legs[3];      // idle (3 rows), stride (3 rows), passing (4 rows)
    // Every pixel of the body with one of these letters disappears, wherever it is, so a letter
    // listed here must not be used for a part that has to stay.
    std::string erase; // weapon and front-hand chars removed for the attack pose
    // The body starts at row 1 in the idle pose, so a pixel meant to cover body row 10 belongs in
    // row 11 here. Dots leave the pose beneath visible, and rows left off at the end change
    // nothing.
    Rows attack;       // pasted over the idle pose (18-row coordinates)
};

// Builds one full 18-row frame; `frame` must be 0, 1 or 2. In the idle and stride frames the body
// fills rows 1-14 and the legs rows 15-17. In the passing frame they fill rows 0-13 and 14-17. The
// soles thus stay on row 17 while the body bobs.
Rows Pose(const HeroArt& hero, int frame) {
    Rows canvas = Blank(20, 18);
    const bool passing = frame == 2;
    canvas = Paste(canvas, hero.body, 0, passing ? 0 : 1);
    return Paste(canvas, hero.legs[frame], 0, passing ? 14 : 15);
}

// Turns one hero into its three walk frames and an attack frame under the same name with "_atk"
// added, such as "hero_warrior_atk". The attack starts from the idle pose, so the feet stand still
// during it.
void AddHero(Looks& out, const HeroArt& hero) {
    const std::string name = hero.name;
    const Rows idle = Pose(hero, 0);
    AddWalk(out, Grid(name, idle, *hero.palette), Grid(name, Pose(hero, 1), *hero.palette),
            Grid(name, Pose(hero, 2), *hero.palette));
    // One dot for each erased letter: "wWgf" becomes "....", which turns those pixels transparent.
    const std::string keep(hero.erase.size(), '.');
    // Erasing has to come before pasting. The new weapon and hand use the same letters as the old
    // ones, so in the opposite order they would be wiped out too.
    const Rows attack = Paste(Recoloured(idle, hero.erase, keep), hero.attack, 0, 0);
    out.push_back(Grid(name + "_atk", attack, *hero.palette));
}

// clang-format off
HeroArt Warrior() {
    // The sword is upright in column 4 while walking. For the attack it lies flat along row 11,
    // with the tip at column 0 and the crossguard standing in column 4, so the blow points the way
    // the hero faces.
    return {"hero_warrior", &kWarriorPal,
            {"...........rr.......",
             ".........rrRRr......",
             "....w...HHHhRR......",
             "....w..HHhhhhdR.....",
             "....w.Hhhhhhhhd.....",
             "....w.hhhhhhhhd.....",
             "....w.seseSdhhd.....",
             "....w.ssssSdhhd.....",
             "....W..SSSSddd......",
             "...ggg.HAAAaaCC.....",
             "....ffhAAAaazCCC....",
             "....ff.yyyyyzCCC....",
             "......aaaaazzCCC....",
             "......aaaaazz.CC...."},
            {kLegsIdle, kLegsStride, kLegsPassing},
            "wWgf",
            {"....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....g...............",
             "wwwWgff.............",
             "....g..............."}};
}

HeroArt Boomman() {
    // The charge hangs low in front of the hip and is lifted to head height for the attack, with
    // the hand below it reaching over column 6 at the edge of the face. 'X' occurs only in the
    // attack rows, where it adds a brighter spark above the fuse.
    return {"hero_boomman", &kBoommanPal,
            {"....................",
             "........hhhh........",
             ".......hHHhhhd......",
             "......hHhhhhhhd.....",
             "......GGgGGhhhd.....",
             "......sssssshdd.....",
             "......sesesSsdd.....",
             "......sssssSsd......",
             ".......mmmmSS.......",
             "...xu.oOyOOoooq.....",
             "..kkkffOOyOoooqq....",
             ".kKkkffOOOyooqq.....",
             ".kkkk.oOOOOyoq......",
             "..kk..ooooooqq......"},
            {kLegsIdle, kLegsStride, kLegsPassing},
            "kKuxXf",
            {"...X................",
             "...xu...............",
             "..kkk...............",
             ".kKkkk..............",
             ".kkkkk..............",
             "..kkkff.............",
             ".....ff.............",
             "......f.............",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "...................."}};
}

HeroArt Archer() {
    // For the attack the bow moves from column 2 out to column 0 and the string 'i' bends back to
    // column 6, with the arrow lying across row 7. The quiver on the back uses 'q' and 'r', which
    // are not erased, so it stays in place.
    return {"hero_archer", &kArcherPal,
            {"....................",
             "........gggg........",
             "....W..gGGGgggg.....",
             "...Wi.gGGgggggDg....",
             "...Wi.GggggggggDD...",
             "..W.i.gssssgggg..D..",
             "..W.i.sesesSggg.....",
             "..Wffisssssgg..rr...",
             "..V.ffiSSSgg..rrq...",
             "..V..ifGGGggqqq.....",
             "..V..ifGGGgqq.......",
             "...V.iyyyyyyqq......",
             "....Vi.gGgggq.......",
             "......ggggggD......."},
            {kLegsIdle, kLegsStride, kLegsPassing},
            "WVif",
            {"....................",
             "....................",
             "..W.................",
             "..Wi................",
             ".W..i...............",
             ".W...i..............",
             "W.....i.............",
             "Wffaaaaaaa..........",
             "Vff...ii............",
             "V....i..............",
             ".V..i...............",
             ".V.i................",
             "..Vi................",
             "..V................."}};
}

HeroArt Rogue() {
    // The dagger points down beside the hip while walking, and the attack turns it level, with the
    // hand one row higher. The scarf keeps its own letters 'r' and 'R' and so is untouched by the
    // erasing.
    return {"hero_rogue", &kRoguePal,
            {"....................",
             "........pppp........",
             ".......pPPPppp......",
             "......pPPppppppD....",
             "......PpppppppppD...",
             "......pkkkkkpppD....",
             "......kekekkppD.....",
             "......mmmmmmpp......",
             ".......mmmmmrrrrr...",
             "......pPPPpprRrrRr..",
             ".....ffPPPpppD..rRr.",
             ".....ffyyyyypD....r.",
             ".....wpPPpppD.......",
             ".....W.pppppD......."},
            {kLegsIdle, kLegsStride, kLegsPassing},
            "wWf",
            {"....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "..wwWff.............",
             "....Wff.............",
             "....................",
             "...................."}};
}

HeroArt Mage() {
    // The staff moves from column 2 to column 6 for the attack, right in front of the face, and
    // its orb grows from three rows to four. The leg rows carry the robe on downwards, with the
    // trim 'y' meeting the last body row. In the stride the hem shifts one column to the left
    // while the boots spread, and the passing set has a third robe row to make up for the raised
    // body.
    return {"hero_mage", &kMagePal,
            {"..O.........LbB.....",
             ".OoO.......Lbb......",
             "..O.......LbbbB.....",
             "..t......LLbbbB.....",
             "..t.....LbbbbbbB....",
             "..t...yyyyyyyyyYY...",
             "..t....sesesSbbB....",
             "..t....ssssSSbB.....",
             "..tff..wwwwwWbB.....",
             "..tff.bwwwwwWbbB....",
             "..T..bLbwwwbbbbB....",
             "..T..bLLbybbbbbB....",
             "..T..bLLbybbbbbBB...",
             "..T.bLLbbyybbbbbB..."},
            {{".....bLLbbybbbbbbB..",
              "....bLLbbbybbbbbbB..",
              "......nnn...nnn....."},
             {"....bLLbbbybbbbbB...",
              "...bLLbbbbybbbbbbB..",
              "...nnn.......nnn...."},
             {".....bLLbbybbbbbbB..",
              ".....bLLbbybbbbbbB..",
              "....bLLbbbybbbbbbB..",
              "........nnnn........"}},
            "tTfoO",
            {"....................",
             "......O.............",
             ".....OoO............",
             "....OoOoO...........",
             ".....OoO............",
             "......t.............",
             "......t.............",
             "......t.............",
             ".....ff.............",
             ".....ffT............",
             ".......T............",
             ".......T............",
             "....................",
             "...................."}};
}

HeroArt Arbelist() {
    // The crossbow is already level while walking, so the attack mainly raises it: the stock goes
    // from canvas row 11 to row 8, up to the chin. The bolt tip 'i' is erased and not drawn again,
    // which makes the weapon look fired.
    return {"hero_arbelist", &kArbelistPal,
            {"....................",
             "....................",
             "........hHhhh.......",
             ".......hHhhhhd......",
             ".....dhhhhhhhhhdd...",
             ".......sesesSd......",
             ".......sssssSd......",
             "........SSSSd.......",
             ".v.....cjccccCu.....",
             ".v.....cjjcccCCu....",
             "ivttttttffccccCu....",
             ".v....TTffyycccu....",
             ".v.....cjcccCCu.....",
             ".......cccccCC......"},
            {kLegsIdle, kLegsStride, kLegsPassing},
            "vVtTif",
            {"....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "v...................",
             "v...................",
             "vttttttTff..........",
             "v.....TTff..........",
             "v...................",
             "v...................",
             "....................",
             "...................."}};
}

HeroArt PlagueDoctor() {
    // The green flask is carried at the hip and held up in front of the mask for the attack, where
    // the hand covers the tip of the beak. The buckle 'u' sits right beside the flask in the idle
    // pose but is not in the erase list, so it stays on the belt. As with the other robed hero,
    // the leg rows continue the robe and its light fold 'J'.
    return {"hero_plaguedoctor", &kPlagueDoctorPal,
            {"....................",
             ".........kKKKk......",
             ".........KJKkk......",
             ".........kkkkk......",
             ".........yyyyyy.....",
             "......KKJJKKkkkkkk..",
             ".........wwwwkk.....",
             ".........wrwwKk.....",
             "....wwwwwwwwwKk.....",
             "......WWWWwwkk......",
             "........kKJkkkk.....",
             ".......fkKJkkkkk....",
             ".....GgfkKJkkkkkk...",
             ".....hguyyyyyykkk..."},
            {{".......kJKkkkkkkk...",
              "......kJKkkkkkkkkk..",
              "........nnn..nnn...."},
             {"......kJKkkkkkkkk...",
              ".....kJKkkkkkkkkkkk.",
              ".....nnn.......nnn.."},
             {".......kJKkkkkkkk...",
              ".......kJKkkkkkkk...",
              "......kJKkkkkkkkkk..",
              ".........nnnn......."}},
            "gGhf",
            {"....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "....................",
             "...G................",
             "..GgG...............",
             "..hgh...............",
             "...hff..............",
             "....ff..............",
             "....................",
             "....................",
             "....................",
             "...................."}};
}
// clang-format on

} // namespace

// Appends the heroes in the order listed, each with its walk frames before its attack frame. A new
// hero needs a function like those above and an entry in this list; without the entry its art
// never reaches `out`.
void AddHeroes(Looks& out) {
    for (const HeroArt& hero : {Warrior(), Boomman(), Archer(), Rogue(), Mage(), Arbelist(), PlagueDoctor()})
        AddHero(out, hero);
}

} // namespace content::art
