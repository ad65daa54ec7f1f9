#pragma once
// What the art files share: the master palette, grid editing helpers and the look builders.
// Grids read one row a line; '.' is transparent. Light comes from the top-left everywhere.

#include "engine/render/PixelArt.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace content::art {

using engine::Color;
using engine::Figure;
using engine::LookDef;
using engine::RectF;
using engine::Vec2;
using Rows = std::vector<std::string>;
using Palette = std::map<char, Color>;
using Looks = std::vector<LookDef>;

// The master palette: every file picks its colours from these ramps (0 = lightest).
namespace pal {
inline constexpr Color ink = Color::Hex(0x1a1423); // the outline of everything
inline constexpr Color shadow = Color::Hex(0x0c0a14, 0.35f);
inline constexpr Color grey0 = Color::Hex(0xf4f4fa), grey1 = Color::Hex(0xc8cad9),
                       grey2 = Color::Hex(0x9a9bb3), grey3 = Color::Hex(0x6b6a85),
                       grey4 = Color::Hex(0x45425a), grey5 = Color::Hex(0x2b2838);
inline constexpr Color skin0 = Color::Hex(0xf7d2b0), skin1 = Color::Hex(0xe8a57c),
                       skin2 = Color::Hex(0xb86e52);
inline constexpr Color red0 = Color::Hex(0xff8f7a), red1 = Color::Hex(0xe8423f), red2 = Color::Hex(0xa82a3a),
                       red3 = Color::Hex(0x5e1a2e);
inline constexpr Color orn0 = Color::Hex(0xffc070), orn1 = Color::Hex(0xf7862a), orn2 = Color::Hex(0xb8501f);
inline constexpr Color gold0 = Color::Hex(0xfff1a8), gold1 = Color::Hex(0xffd040),
                       gold2 = Color::Hex(0xd99a22), gold3 = Color::Hex(0x8f5a1a);
inline constexpr Color grn0 = Color::Hex(0xcdf28a), grn1 = Color::Hex(0x86d452), grn2 = Color::Hex(0x3fa14a),
                       grn3 = Color::Hex(0x25693f), grn4 = Color::Hex(0x173e30);
inline constexpr Color teal0 = Color::Hex(0xa6f4e4), teal1 = Color::Hex(0x42c9b4),
                       teal2 = Color::Hex(0x1f7f86), teal3 = Color::Hex(0x174a5a);
inline constexpr Color blu0 = Color::Hex(0xc4ecff), blu1 = Color::Hex(0x5ab4ff), blu2 = Color::Hex(0x2f6fe0),
                       blu3 = Color::Hex(0x28388f), blu4 = Color::Hex(0x1a1f4f);
inline constexpr Color pur0 = Color::Hex(0xe0b4ff), pur1 = Color::Hex(0xa866e0), pur2 = Color::Hex(0x6c3aa8),
                       pur3 = Color::Hex(0x3f2266);
inline constexpr Color pnk0 = Color::Hex(0xffb0d8), pnk1 = Color::Hex(0xe0509a), pnk2 = Color::Hex(0x9a2a6a);
inline constexpr Color brn0 = Color::Hex(0xe0b078), brn1 = Color::Hex(0xb07840), brn2 = Color::Hex(0x7a4c2c),
                       brn3 = Color::Hex(0x4e2e22);
} // namespace pal

inline constexpr float kPpu = 16.0f; // look pixels per world unit
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kBase{0.5f, 0.08f}; // tall props stand on their base

/// `c` with alpha `a`.
constexpr Color Alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

/// A grid look with the ink outline around its silhouette.
LookDef Grid(std::string name, Rows rows, const Palette& palette, Vec2 pivot = kCentre);
/// A grid look without outline (ground tiles, decals, translucent effects).
LookDef Flat(std::string name, Rows rows, const Palette& palette, Vec2 pivot = kCentre);
/// A w x h px canvas of vector shapes; `outline` adds the ink silhouette outline.
LookDef Canvas(std::string name, int w, int h, std::vector<Figure> shapes, Vec2 pivot = kCentre,
               bool outline = false);
/// An effect: a canvas without outline (glows, sparks, translucent shots and fields).
LookDef Fx(std::string name, int w, int h, std::vector<Figure> shapes, Vec2 pivot = kCentre);
/// A solid thing: a canvas with the ink silhouette outline.
LookDef Solid(std::string name, int w, int h, std::vector<Figure> shapes, Vec2 pivot = kCentre);
/// A copy under another name.
LookDef Renamed(LookDef def, std::string name);

/// Adds an idle pose `name` and the walk frames `name_0`, `name_1`.
void AddWalk(Looks& out, const LookDef& idle, const LookDef& frame0, const LookDef& frame1);
/// Same, when the idle pose is the first walk frame.
void AddTwoFrames(Looks& out, const LookDef& frame0, const LookDef& frame1);
/// Same, with both frames made by `draw(frame)` for frame 0 and 1.
template <class Draw> void AddDrawnFrames(Looks& out, Draw draw) {
    AddTwoFrames(out, draw(0), draw(1));
}

/// A w x h grid of '.'.
Rows Blank(int w, int h);
/// `over` pasted onto `base` at (x, y); '.' in `over` keeps what is below; clipped to `base`.
Rows Paste(Rows base, const Rows& over, int x, int y);
/// Content moved by (dx, dy) inside the same size.
Rows Shifted(const Rows& rows, int dx, int dy);
/// Mirrored left to right.
Rows Mirrored(const Rows& rows);
/// Every char of `from` replaced by the char at the same index of `to`.
Rows Recoloured(Rows rows, const std::string& from, const std::string& to);
/// Rows of `top` followed by the rows of `bottom`.
Rows Stacked(const Rows& top, const Rows& bottom);
/// Rows padded with '.' to the widest row.
Rows Squared(Rows rows);

/// A crescent: the outer arc at radius `r` from `fromDeg` to `toDeg` (0 = right, 90 = down), the inner
/// edge `width` px in at the middle and meeting the outer one at both tips.
std::vector<Vec2> Crescent(Vec2 centre, float r, float width, float fromDeg, float toDeg, int steps = 14);
/// A star with `points` tips between radii `outer` and `inner`, the first tip at `rotDeg`.
std::vector<Vec2> Star(Vec2 centre, float outer, float inner, int points, float rotDeg = -90.0f);
/// A row of `count` triangles hanging from y = `top` between `left` and `right`, tips `depth` px down.
std::vector<Vec2> Teeth(float left, float right, float top, float depth, int count);

/// An egg: half-width `rx`, the top half `ryTop` tall and the bottom half `ryBottom` (blobs, slimes).
std::vector<Vec2> Blob(Vec2 centre, float rx, float ryTop, float ryBottom, int steps = 28);
/// A sword from `hilt` (the pommel end) to `tip`: blade, cross-guard and grip, `width` px wide.
void AddSword(std::vector<Figure>& shapes, Vec2 hilt, Vec2 tip, float width, Color blade, Color guard,
              Color grip);

/// A flame standing on `base` (bottom middle), `w` wide and `h` tall, tip leaning `lean` px right.
std::vector<Vec2> Flame(Vec2 base, float w, float h, float lean = 0.0f);
/// A drop hanging from its tip: round bottom of radius `r` centred at `centre`, tip `r * 1.8` above.
std::vector<Vec2> Drop(Vec2 centre, float r);
/// A jagged lightning line from `from` to `to` as `segments` straight pieces, offset `amplitude` px
/// alternately to each side (stable for the same `seed`).
std::vector<Vec2> ZigZag(Vec2 from, Vec2 to, int segments, float amplitude, std::uint32_t seed);
/// One line shape per piece of the polyline `pts`.
void AddPolyline(std::vector<Figure>& shapes, const std::vector<Vec2>& pts, float width, Color colour);
/// The shapes moved by `offset` after scaling them by `scale` about the origin (reusing a drawing at
/// another size, e.g. a projectile as an icon).
std::vector<Figure> Moved(std::vector<Figure> shapes, float scale, Vec2 offset);

/// Deterministic hash of a pixel (tile textures, scattered details).
std::uint32_t Hash(int x, int y, std::uint32_t seed);

// The families, one file each.
void AddHeroes(Looks& out);
void AddEnemies(Looks& out);
void AddBosses(Looks& out);
void AddProjectiles(Looks& out);
void AddPickups(Looks& out);
void AddMaps(Looks& out);
void AddUi(Looks& out);

} // namespace content::art
