// Items read at a glance from their silhouette and one strong colour: blue for gems, gold for the
// necklace, green for poison and regeneration, steel for the blade and the shield.
#include "content/items/ItemArt.h"

namespace content::art {

using namespace pal;

// Appends one canvas per look, its figures listed from back to front. The names are the keys that
// the look column of kItems uses, so renaming one here alone would leave that item without its
// picture.
void AddItems(Looks& out) {
    // The gem reaches 5 px up and down and 4 px sideways from (7, 7), which keeps it inside the
    // ring of radius 6.
    out.push_back(
        Canvas("item_gather", 14, 14,
               {Figure::Glow({7, 7}, 7, Alpha(blu1, 0.6f)), Figure::Ring({7, 7}, 6, 1, blu1),
                Figure::Polygon({{7, 2}, {11, 7}, {7, 12}, {3, 7}}, blu2).WithShading(0.6f),
                Figure::Polygon({{7, 3.5f}, {9, 7}, {7, 7}}, blu0), Figure::Circle({6, 5}, 0.8f, grey0)},
               kCentre, true));
    // The pendant starts at y = 8, above the ring's lowest point at y = 10, so chain and stone
    // join without a gap.
    out.push_back(
        Canvas("item_necklace", 14, 14,
               {Figure::Ring({7, 5}, 5, 1, gold1),
                Figure::Polygon({{7, 8}, {10, 10.5f}, {7, 13.5f}, {4, 10.5f}}, red1).WithShading(0.6f),
                Figure::Circle({6.2f, 10}, 0.8f, red0), Figure::Circle({7, 8.5f}, 1, gold0)},
               kCentre, true));
    std::vector<Figure> arrows;
    for (int i = -1; i <= 1; ++i) {
        // The three shafts stand at x = 3.5, 7 and 10.5. Each head is 4 px wide, so neighbouring
        // heads overlap by half a pixel.
        const float x = 7 + 3.5f * static_cast<float>(i);
        arrows.push_back(Figure::Line({x, 13}, {x, 4}, 1, brn1));
        arrows.push_back(Figure::Triangle({x - 2, 5}, {x, 1}, {x + 2, 5}, grey1));
        arrows.push_back(Figure::Line({x - 1.2f, 13}, {x, 11}, 1, red1));
    }
    out.push_back(Canvas("item_multishot", 15, 14, arrows, kCentre, true));
    // The neck runs 1 px into the body to hide the seam. Both flames share one anchor, and the
    // smaller gold one comes second so that it shows as the core.
    out.push_back(Canvas(
        "item_molotov", 12, 16,
        {Figure::RoundedRect({2, 6, 8, 9}, 3, Alpha(grn2, 0.9f)).WithShading(0.5f),
         Figure::RoundedRect({4.5f, 2, 3, 5}, 0.5f, grn3), Figure::Polygon(Flame({6, 3}, 3, 4, 0.5f), orn1),
         Figure::Polygon(Flame({6, 3}, 1.5f, 2.5f, 0.2f), gold0), Figure::RoundedRect({3, 9, 6, 2}, 0, brn0)},
        kCentre, true));
    // The stopper is 4 px wide over a 3 px neck, which leaves a lip of half a pixel on each side.
    out.push_back(
        Canvas("item_poison", 12, 15,
               {Figure::Circle({6, 10}, 4.5f, grn1).WithShading(0.6f),
                Figure::RoundedRect({4.5f, 2, 3, 5}, 0.5f, grey2),
                Figure::RoundedRect({4, 1, 4, 1.5f}, 0.5f, brn1), Figure::Circle({5, 11}, 1.2f, grn3),
                Figure::Circle({7.5f, 9}, 0.8f, grn3), Figure::Circle({4.5f, 8.5f}, 0.8f, grn0)},
               kCentre, true));
    // AddSword appends its figures to a list, so the blade needs a named vector instead of an
    // inline one.
    std::vector<Figure> blade;
    AddSword(blade, {3, 13}, {13, 1}, 2.2f, grey1, gold2, brn2);
    out.push_back(Canvas("item_blade", 15, 15, blade, kCentre, true));
    // Each tick starts at the canvas edge, crosses the red ring and stops 4 px from the centre,
    // just short of the middle line of the inner ring's stroke at 4.1 or closer.
    out.push_back(Canvas("item_crit", 14, 14,
                         {Figure::Ring({7, 7}, 6, 1.4f, red1), Figure::Ring({7, 7}, 3.5f, 1.2f, grey0),
                          Figure::Circle({7, 7}, 1.5f, red1), Figure::Line({7, 0}, {7, 3}, 1, grey0),
                          Figure::Line({7, 11}, {7, 14}, 1, grey0), Figure::Line({0, 7}, {3, 7}, 1, grey0),
                          Figure::Line({11, 7}, {14, 7}, 1, grey0)},
                         kCentre, true));
    // The blue field is inset to leave a steel rim, and the gold cross ends inside that field.
    out.push_back(Canvas(
        "item_shield", 14, 15,
        {Figure::Polygon({{1, 2}, {7, 0.5f}, {13, 2}, {12, 9}, {7, 14}, {2, 9}}, grey2).WithShading(0.6f),
         Figure::Polygon({{3, 3.5f}, {7, 2.5f}, {11, 3.5f}, {10.2f, 8.5f}, {7, 12}, {3.8f, 8.5f}}, blu2)
             .WithShading(0.4f),
         Figure::Line({7, 3}, {7, 11.5f}, 1.2f, gold1), Figure::Line({4, 6}, {10, 6}, 1.2f, gold1)},
        kCentre, true));
    // Both crosses are centred on (7, 7); the bright one is 1 px narrower on each long side, which
    // leaves a darker outline.
    out.push_back(
        Canvas("item_regen", 14, 14,
               {Figure::Glow({7, 7}, 7, Alpha(grn1, 0.55f)),
                Figure::RoundedRect({5, 1.5f, 4, 11}, 1, grn2).WithShading(0.5f),
                Figure::RoundedRect({1.5f, 5, 11, 4}, 1, grn2).WithShading(0.5f),
                Figure::RoundedRect({6, 3, 2, 8}, 0.5f, grn0), Figure::RoundedRect({3, 6, 8, 2}, 0.5f, grn0)},
               kCentre, true));
}

} // namespace content::art
