// The companions: small enough to read beside the hero, each in its own colour. Two frames each,
// a bob or a wing beat; drawn facing right.
#include "content/pets/PetArt.h"

namespace content::art {

namespace {

using namespace pal;

// A palette gives the colour for each letter in the drawings that use it. The '.' of the rows has
// no entry in any of them and marks an empty cell. The same letter can mean different colours in
// different palettes.
const Palette kGhostPal = {{'W', Color::Hex(0xeae4ff)}, {'w', pur0}, {'p', pur1}, {'d', pur2}, {'k', pur3},
                           {'e', Color::Hex(0x7af0ff)}};
// Only the wing's outer 'B' goes through Alpha, at 0.85, so the rim is slightly see-through and
// the inner 'b' is not.
const Palette kFairyPal = {{'S', skin0}, {'s', skin1}, {'H', pnk0}, {'h', pnk1},
                           {'y', gold1}, {'Y', gold0}, {'b', blu0}, {'B', Alpha(blu1, 0.85f)},
                           {'k', ink},   {'g', pnk2}};
const Palette kCollectorPal = {{'G', grn1},  {'g', grn2}, {'d', grn3}, {'L', grn0},  {'k', ink},
                               {'w', grey0}, {'T', brn1}, {'t', brn2}, {'c', teal1}, {'C', teal0}};
const Palette kBuddyPal = {{'O', orn0}, {'o', orn1},  {'r', orn2},  {'w', grey0},
                           {'k', ink},  {'i', grey2}, {'I', grey3}, {'y', gold1}};
const Palette kAngelPal = {{'S', skin0}, {'s', skin1}, {'W', grey0}, {'w', grey1}, {'q', grey2},
                           {'y', gold1}, {'Y', gold0}, {'o', gold2}, {'k', ink},   {'r', red1}};

// clang-format off
void Ghost(Looks& out) {
    // The 'e' beside each dark 'k' is the glint in the eye; it has its own letter so the second
    // frame can change it alone.
    const Rows body = {
        "...wwwww....",
        "..wWWWWWw...",
        ".wWWWWWWWw..",
        ".wWkeWkeWw..",
        ".wWkkWkkWw..",
        ".wWWWWWWWp..",
        ".wWWkkkWWp..",
        ".pwWWWWWpp..",
        ".pwwwwwwpd..",
        ".pp.pp.pp..."};
    // The second frame is made from the first: the glint takes the body's 'W' and the whole figure
    // moves by one cell, so an edit to the rows above reaches both frames.
    AddTwoFrames(out, Grid("pet_ghost", body, kGhostPal),
                 Grid("pet_ghost", Shifted(Recoloured(body, "e", "W"), 0, -1), kGhostPal));
}

void Fairy(Looks& out) {
    // Wings raised: they reach up to the top row, beside the crown.
    const Rows up = {
        "BB...yYy...",
        "BbB..yyy...",
        "BbbB.HHH...",
        ".BbBHHSSk..",
        "..BBHSSSs..",
        "...hHSSs...",
        "..BbhhHh...",
        ".BbBhHHhg..",
        ".BBB.hhg...",
        "......ss..."};
    // Wings lowered: they start at the fourth row. Head and dress keep the same columns as in the
    // raised frame, so only the wings seem to beat; a change to the body has to be made in both
    // drawings.
    const Rows down = {
        ".....yYy...",
        ".....yyy...",
        ".....HHH...",
        "BBB.HHSSk..",
        "BbbBHSSSs..",
        ".BbbhSSs...",
        "..BbhhHh...",
        "...BhHHhg..",
        ".....hhg...",
        "......ss..."};
    AddTwoFrames(out, Grid("pet_fairy", up, kFairyPal), Grid("pet_fairy", down, kFairyPal));
}

void Collector(Looks& out) {
    const Rows body = {
        "....cCc.....",
        "....ccc.....",
        "..gGGGGGg...",
        ".gGLLGGGGg..",
        ".gGwkGwkGg..",
        ".gGGGGGGGgd.",
        ".gGGkkkkGgd.",
        ".gGGGGGGGgd.",
        "..ggTTTggd..",
        "...tt..tt..."};
    // Eyes and mouth share the letter 'k', so recolouring it to the dark green 'd' softens the
    // whole face in the second frame. The shift goes the opposite way to the ghost's.
    AddTwoFrames(out, Grid("pet_collector", body, kCollectorPal),
                 Grid("pet_collector", Shifted(Recoloured(body, "k", "d"), 0, 1), kCollectorPal));
}

void Buddy(Looks& out) {
    const Rows stand = {
        ".......ooo..",
        "..O...oOOoo.",
        ".oOo.oOwkOo.",
        "..o..oOOOOy.",
        "...iiIoooo..",
        "..oOOOOOOr..",
        "..oOOOOOOr..",
        "..ro.ro.r...",
        "..r..r..r..."};
    // Identical to the standing rows but for the last two, where the legs change places.
    const Rows step = {
        ".......ooo..",
        "..O...oOOoo.",
        ".oOo.oOwkOo.",
        "..o..oOOOOy.",
        "...iiIoooo..",
        "..oOOOOOOr..",
        "..oOOOOOOr..",
        "...ro.r.ro..",
        "...r..r.r..."};
    // The buddy's controller looks these up as "pet_buddy_0" and "pet_buddy_1", so the base name
    // here must match the one used there.
    AddTwoFrames(out, Grid("pet_buddy", stand, kBuddyPal), Grid("pet_buddy", step, kBuddyPal));
    // Waiting to be revived: curled up and grey.
    const Rows curled = {
        "............",
        "............",
        "............",
        "............",
        "......ooo...",
        "..ooOOOkOo..",
        ".oOOOOOOOOr.",
        ".roOOOOOOrr.",
        "..rrrrrrrr.."};
    // Reuses the buddy's letters with grey values; the eye 'k' stays ink. It covers just the four
    // letters the curled drawing uses, so a new letter there needs an entry here.
    const Palette grey = {{'O', grey2}, {'o', grey3}, {'r', grey4}, {'k', ink}};
    AddTwoFrames(out, Grid("pet_buddy_down", curled, grey),
                 Grid("pet_buddy_down", Shifted(curled, 0, -1), grey));
}

void Archangel(Looks& out) {
    // Wings spread upwards, their tips level with the gold cells above the head.
    const Rows open = {
        "W....yYYy.....",
        "Ww...........W",
        "WWw...SSS...wW",
        ".WWw.SSkS..wWW",
        ".qWWwSSSs.wWWq",
        "..qWwwWWwwwWq.",
        "...qwWWWWWwq..",
        ".....WWWWw.o..",
        ".....wWWWw.o..",
        ".....wWWWq.o..",
        "......s..s...."};
    // Wings folded down past the shoulders. Head, robe and the gold 'o' column at the side stay in
    // the same cells as in the open frame, which keeps the figure still while the wings move.
    const Rows closed = {
        ".....yYYy.....",
        "..............",
        "......SSS.....",
        ".....SSkS.....",
        "..WwwSSSs.wW..",
        ".WWWwwWWwwWWW.",
        "WWWqwWWWWWqWWW",
        "Wq..qWWWWw.oqW",
        "q....wWWWw.o.q",
        ".....wWWWq.o..",
        "......s..s...."};
    AddTwoFrames(out, Grid("pet_archangel", open, kAngelPal), Grid("pet_archangel", closed, kAngelPal));
}
// clang-format on

void Shots(Looks& out) {
    // The shots are single pictures, not frame pairs. Body and highlight sit right of the glow's
    // centre (x = 6 and 6.5 against 5), so the shot seems to lead to the right and trail its glow.
    out.push_back(Canvas("pet_buddy_shot", 10, 6,
                         {Figure::Glow({5, 3}, 4, Alpha(orn1, 0.6f), 1.3f),
                          Figure::Circle({6, 3}, 2.2f, orn1), Figure::Circle({6.5f, 2.5f}, 1, gold0)},
                         kCentre, false));
    // Glow, star and core share the centre (5, 5) of a 10 by 10 canvas, so unlike the buddy's shot
    // this one has no front.
    out.push_back(
        Canvas("pet_fairy_shot", 10, 10,
               {Figure::Glow({5, 5}, 5, Alpha(pnk0, 0.7f), 1.4f),
                Figure::Polygon(Star({5, 5}, 4.5f, 1.6f, 4), pnk0), Figure::Circle({5, 5}, 1.2f, grey0)},
               kCentre, false));
}

} // namespace

// Appends to `out` and leaves what is already there. A companion's drawing reaches the game's
// looks only through a call in this list.
void AddPets(Looks& out) {
    Ghost(out);
    Fairy(out);
    Collector(out);
    Buddy(out);
    Archangel(out);
    Shots(out);
}

} // namespace content::art
