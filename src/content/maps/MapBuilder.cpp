/*
 * Builds a playable map from its definition: a generated cell layout becomes a tree of entities
 * under one inactive root. BuildMap makes the layout once and feeds it to the ground grid, the
 * wall colliders and tiles, the edge and the props, so they all agree on the same cells. Builder
 * carries the world, the definition, the atlas and a single random stream through these steps,
 * which makes their order part of the result. Handles to what was made are gathered in MapBuild,
 * and PlaceTreasure needs that result to find open ground for its piles.
 */
#include "content/maps/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "content/maps/MapLayout.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/maps/MapGround.h"
#include "game/spawning/SpawnRing.h"

namespace content {

namespace {

using engine::Entity;
using engine::Vec2;

// Serves as the name and tag of wall colliders, and as the tag of blocking props, so a lookup by
// tag finds both.
constexpr char kWallTag[] = "Wall";

// Both ends belong to the rectangle, so a single cell has x0 == x1 and a width is x1 - x0 + 1.
struct WallRect {
    int x0, y0, x1, y1; // inclusive cells
};

// Runs of wall cells along each row, then runs with the same span on consecutive rows joined into
// rectangles: a few hundred boxes for thousands of cells.
std::vector<WallRect> MergeWalls(const MapLayout& layout) {
    std::vector<WallRect> done;
    // Holds the rectangles whose last row is the row just above the scan position in loop order,
    // that is y - 1. Runs within a row never overlap, so the span is a unique key.
    std::map<std::pair<int, int>, WallRect> open; // by (x0, x1)
    for (int y = layout.MinY(); y <= layout.MaxY(); ++y) {
        std::map<std::pair<int, int>, WallRect> next;
        for (int x = layout.MinX(); x <= layout.MaxX(); ++x) {
            if (layout.At(x, y) != cell::kWall) continue;
            int x1 = x;
            while (x1 + 1 <= layout.MaxX() && layout.At(x1 + 1, y) == cell::kWall)
                ++x1;
            const auto key = std::make_pair(x, x1);
            auto it = open.find(key);
            // Only an identical span continues a rectangle. With walls at x 2..5 on rows 0 and 1
            // and at 2..3 on row 2, row 1 stretches the first box to {2,0,5,1}; row 2 finds no key
            // (2,3), starts a new box, and the old one is finished.
            if (it != open.end()) {
                WallRect r = it->second;
                r.y1 = y;
                next[key] = r;
                open.erase(it);
            } else {
                next[key] = {x, y, x1, y};
            }
            // Together with the loop's own step this resumes after the run, so no cell is counted
            // twice.
            x = x1;
        }
        // Continued rectangles were erased from open above, so what remains was not extended by
        // this row and is complete.
        for (auto& [key, r] : open)
            done.push_back(r);
        open = std::move(next);
    }
    // Rectangles that reach the last row have no later row to close them.
    for (auto& [key, r] : open)
        done.push_back(r);
    return done;
}

class Builder {
  public:
    // The xor gives a seed that differs from layoutSeed but is still derived from it, so the same
    // definition repeats the same jitter and flips.
    Builder(engine::World& w, const MapDef& d)
        : world(w), def(d), atlas(w.Service<engine::TextureAtlas>()), rng(d.layoutSeed ^ 0x9E3779B9u) {}

    engine::LookId Look(const std::string& name) const {
        return atlas && !name.empty() ? atlas->Find(name) : engine::kNoLook;
    }
    // Height in world units the look is drawn at (0 when unknown).
    float LookHeight(engine::LookId look) const {
        if (!atlas || look == engine::kNoLook) return 0.0f;
        const engine::LookDef& d = atlas->Def(look);
        // A look without an explicit height is as tall as its grid has rows.
        int px = d.height > 0 ? d.height : static_cast<int>(d.grid.size());
        // The automatic outline counts as two more pixels: a 14-row grid at 16 pixels per unit
        // becomes 16 pixels, exactly 1 unit, which StandY still treats as short.
        if (d.autoOutline.a > 0.0f) px += 2;
        return d.pixelsPerUnit > 0 ? static_cast<float>(px) / d.pixelsPerUnit : 0.0f;
    }
    // Where a look's origin goes so that it stands in the cell whose lower edge is `bottom`: short
    // looks centred in the cell, tall ones (pillars, trees) on its lower edge, growing upwards.
    float StandY(engine::LookId look, float bottom) const {
        const float h = LookHeight(look);
        // Unknown looks go to the middle of the cell. A height above 0 also proves that the atlas
        // exists, which the last line relies on.
        if (h <= 0.0f) return bottom + 0.5f;
        const float base = h <= 1.0f ? bottom + 0.5f - h * 0.5f : bottom + 0.04f;
        // Shifts from the look's lower edge to its pivot. For bottom 3, height 0.5 and pivot 0.5,
        // base is 3.25 and the result 3.5, the cell's centre. For height 2 and pivot 0.04, base is
        // 3.04 and the result 3.12.
        return base + atlas->Def(look).pivot.y * h;
    }
    Entity* Group(const char* name, Entity* parent, bool staticBody) {
        Entity* go = world.CreateObject(name, parent);
        // The body sits on the group; the walls and obstacles placed under it add only shapes.
        if (staticBody) go->Add<engine::Body>()->bodyType = engine::BodyType::Static;
        return go;
    }
    Entity* Sprite(Entity* parent, const std::string& name, engine::LookId look, Vec2 pos, int order,
                   bool flip) {
        Entity* go = world.CreateObject(name, parent);
        go->transform.SetLocalPosition({pos.x, pos.y, 0});
        auto* sr = go->Add<engine::SpriteRenderer>();
        sr->look = look;
        sr->sortingOrder = order;
        sr->flipX = flip;
        return go;
    }

    void Walls(const MapLayout& layout, Entity* root, MapBuild& out) {
        // Collision and looks are built apart: a few merged boxes here, one sprite for each wall
        // cell below.
        Entity* colliders = Group("Walls", root, true);
        for (const WallRect& r : MergeWalls(layout)) {
            Entity* wall = world.CreateObject(kWallTag, colliders);
            // Cell x covers x to x + 1, hence the added 1. Cells 2..5 by 0..1 give a 4 by 2 box
            // centred on (4, 1).
            const float w = static_cast<float>(r.x1 - r.x0 + 1), h = static_cast<float>(r.y1 - r.y0 + 1);
            wall->transform.SetLocalPosition(
                {static_cast<float>(r.x0) + w * 0.5f, static_cast<float>(r.y0) + h * 0.5f, 0});
            wall->SetTag(kWallTag);
            wall->Add<engine::BoxShape>()->size = {w, h};
            out.walls.emplace_back(wall);
        }
        Entity* tiles = Group("WallTiles", root, false);
        const engine::LookId look = Look(def.wallLook);
        // Sorting order falls as y rises, so tiles lower on the map get the higher order and
        // overlap the row behind them.
        for (int y = layout.MinY(); y <= layout.MaxY(); ++y)
            for (int x = layout.MinX(); x <= layout.MaxX(); ++x)
                if (layout.At(x, y) == cell::kWall)
                    Sprite(tiles, "WallTile", look, {x + 0.5f, StandY(look, static_cast<float>(y))},
                           def.wallOrder - y, false);
    }

    // One ring of edge looks just outside the wall ring, then darkness.
    void Edge(const MapLayout& layout, Entity* root) {
        Entity* edge = Group("Edge", root, false);
        const engine::LookId look = Look(def.edgeLook);
        if (!def.edgeLook.empty()) {
            auto put = [&](int x, int y) {
                // Braces evaluate left to right, so x takes its random value before y and the
                // sequence does not depend on the compiler.
                const Vec2 j{rng.Range(-0.15f, 0.15f), rng.Range(-0.1f, 0.1f)};
                Sprite(edge, "EdgeTile", look, {x + 0.5f + j.x, StandY(look, static_cast<float>(y)) + j.y},
                       def.wallOrder - y, rng.Value() < 0.5f);
            };
            // These two rows include the corners and the columns below leave them out, so no
            // corner gets two tiles.
            for (int x = layout.MinX() - 1; x <= layout.MaxX() + 1; ++x) {
                put(x, layout.MinY() - 1);
                put(x, layout.MaxY() + 1);
            }
            for (int y = layout.MinY(); y <= layout.MaxY(); ++y) {
                put(layout.MinX() - 1, y);
                put(layout.MaxX() + 1, y);
            }
        }
        const float d = def.voidDepth;
        // The maximum cell is inclusive, so the map's far edge lies one unit beyond its index.
        const float x0 = static_cast<float>(layout.MinX()), x1 = static_cast<float>(layout.MaxX() + 1);
        const float y0 = static_cast<float>(layout.MinY()), y1 = static_cast<float>(layout.MaxY() + 1);
        // The side quads reach d past the map at both ends while the other two span only its
        // width, so the four meet without overlapping. For a map from 0 to 10 both ways and d =
        // 20, the left quad is 20 by 50 at (-10, 5) and the upper one 10 by 20 at (5, 20).
        const struct {
            float cx, cy, w, h;
        } quads[] = {
            {x0 - d * 0.5f, (y0 + y1) * 0.5f, d, y1 - y0 + 2 * d},
            {x1 + d * 0.5f, (y0 + y1) * 0.5f, d, y1 - y0 + 2 * d},
            {(x0 + x1) * 0.5f, y0 - d * 0.5f, x1 - x0, d},
            {(x0 + x1) * 0.5f, y1 + d * 0.5f, x1 - x0, d},
        };
        // The void begins right at the layout's border and so shares its strip with the edge
        // tiles, hence an order far below the decals.
        for (const auto& q : quads) {
            Entity* go = Sprite(edge, "Void", engine::TextureAtlas::kWhiteLook, {q.cx, q.cy},
                                def.decalOrder - 1000, false);
            go->transform.SetLocalScale({q.w, q.h, 1});
            go->Get<engine::SpriteRenderer>()->color = def.voidColor;
        }
    }

    void Props(const MapLayout& layout, Entity* root, MapBuild& out) {
        Entity* obstacles = Group("Obstacles", root, true);
        Entity* decor = Group("Decor", root, false);
        // Each look is resolved once per prop code rather than once per cell.
        std::map<char, engine::LookId> looks;
        for (const PropDef& p : def.props)
            looks[p.code] = Look(p.look);
        for (int y = layout.MinY(); y <= layout.MaxY(); ++y) {
            for (int x = layout.MinX(); x <= layout.MaxX(); ++x) {
                const char code = layout.At(x, y);
                const PropDef* prop = def.Prop(code);
                if (!prop) continue;
                // Neighbouring cells with the same code make one prop, up to its span: a run of 5
                // with span 3 gives a prop of 3 cells and one of 2. Rows are scanned separately,
                // so a vertical run is never joined.
                int cells = 1;
                while (cells < prop->span && layout.At(x + cells, y) == code)
                    ++cells;
                Prop(*prop, looks[code], x, y, cells, prop->blocks ? obstacles : decor, out);
                x += cells - 1;
            }
        }
    }

    // A prop over `cells` cells of row y starting at column x.
    void Prop(const PropDef& p, engine::LookId look, int x, int y, int cells, Entity* parent, MapBuild& out) {
        const Vec2 jitter{rng.Range(-p.jitter, p.jitter), rng.Range(-p.jitter, p.jitter)};
        const int order = p.decal ? def.decalOrder : def.propOrder - y;
        // The random value is drawn only when randomFlip is set, so changing that flag on one prop
        // also changes the jitter and flips of the props after it.
        const bool flip = p.randomFlip && rng.Value() < 0.5f;
        const float cx = static_cast<float>(x) + static_cast<float>(cells) * 0.5f;
        const float cy = static_cast<float>(y) + 0.5f;
        const float standY = StandY(look, static_cast<float>(y));
        Entity* go = Sprite(parent, p.look.empty() ? std::string(1, p.code) : p.look, look,
                            {cx + jitter.x, standY + jitter.y}, order, flip);
        // Leads from the jittered sprite origin back to the centre of the covered cells, so the
        // collider stays on the grid while the picture moves. With y = 3, standY = 3.12 and jitter
        // (0.1, -0.05), the origin is at height 3.07 and toCell is (-0.1, 0.43), which lands on
        // 3.5.
        const Vec2 toCell{-jitter.x, cy - standY - jitter.y};
        if (p.blocks) {
            go->SetTag(kWallTag);
            const Vec2 offset = toCell + p.colliderOffset;
            // A radius takes precedence over colliderSize, and a circle is not resized for a
            // shortened run.
            if (p.colliderRadius > 0.0f) {
                auto* c = go->Add<engine::CircleShape>();
                c->radius = p.colliderRadius;
                c->offset = offset;
            } else {
                auto* c = go->Add<engine::BoxShape>();
                // A run shorter than the span gets a narrower box: 2 cells of span 3 turn a width
                // of 2.7 into 1.8. The max keeps a span of 0 from dividing by zero.
                const float share = static_cast<float>(cells) / static_cast<float>(std::max(p.span, 1));
                c->size = {p.colliderSize.x * share, p.colliderSize.y};
                c->offset = offset;
            }
            out.obstacles.emplace_back(go);
        }
        if (p.lightRadius > 0.0f) {
            // As a child of the prop the light moves with its jitter, and lightOffset counts from
            // the sprite's origin, not from the cell.
            Entity* light = world.CreateObject("Light", go);
            light->transform.SetLocalPosition({p.lightOffset.x, p.lightOffset.y, 0});
            auto* l = light->Add<engine::Light2D>();
            l->lightType = engine::Light2DType::Point;
            l->color = p.lightColor;
            l->radius = p.lightRadius;
            l->intensity = p.lightIntensity;
            out.lights.emplace_back(light);
        }
    }

    engine::TiledGroundDef Ground() const {
        engine::TiledGroundDef g;
        // The first floor look is the base tile and the others are its variants; an empty list
        // leaves the tile at its default.
        if (!def.floorLooks.empty()) g.tile = Look(def.floorLooks.front());
        for (size_t i = 1; i < def.floorLooks.size(); ++i)
            g.variants.push_back(Look(def.floorLooks[i]));
        g.variantChance = def.floorVariantChance;
        g.randomFlip = def.floorRandomFlip;
        g.seed = def.groundSeed;
        g.tint = def.groundTint;
        return g;
    }

    engine::World& world;
    // Held by reference, so the definition must outlive the builder.
    const MapDef& def;
    engine::TextureAtlas* atlas;
    // Shared by Edge and Props; an extra draw in either changes everything placed after it.
    engine::Random rng;
};

} // namespace

MapBuild BuildMap(engine::World& world, const MapDef& def, Entity* parent) {
    MapBuild out;
    const MapLayout layout = GenerateLayout(def);
    Builder b(world, def);
    // Inactive before anything is attached: nothing wakes until MapManager picks this map.
    Entity* root = world.CreateObject(def.rootName, parent);
    root->Activate(false);
    out.root = root;

    auto* ground = root->Add<game::MapGround>();
    ground->ground = b.Ground();
    ground->grid = layout.ToGrid(def);
    out.ground = ground;

    b.Walls(layout, root, out);
    // Edge draws from the random stream before Props, so swapping the two would change the jitter
    // and flips of an existing map.
    b.Edge(layout, root);
    b.Props(layout, root, out);

    Entity* ringObject = world.CreateObject("SpawnRing", root);
    auto* ring = ringObject->Add<game::SpawnRing>();
    const SpawnRingDef& r = def.spawnRing;
    ring->pointCount = r.pointCount;
    ring->radius = r.radius;
    ring->minRadius = r.minRadius;
    ring->maxRadius = r.maxRadius;
    ring->searchStep = r.searchStep;
    ring->clearance = r.clearance;
    // The ring refers to the ground component, which therefore has to be created first.
    ring->map = ground;
    out.spawnRing = ring;
    return out;
}

// Sets the treasure piles evenly on a circle around the origin, moving each one outward until it
// fits. It needs the root and ground from BuildMap, and does nothing, not even creating the group,
// when the template or root is missing or the count is not positive.
void PlaceTreasure(engine::World& world, const MapDef& def, const MapBuild& map) {
    const TreasureDef& t = def.treasure;
    Entity* pile = world.FindTemplate(t.item);
    Entity* root = map.root.Get();
    const game::MapGround* ground = map.ground.Get();
    if (!pile || !root || t.count <= 0) return;
    Entity* group = world.CreateObject("Treasure", root);
    for (int i = 0; i < t.count; ++i) {
        // Splits a full turn by the count: 4 piles from angle 0 stand at 0, 1.57, 3.14 and 4.71
        // radians.
        const float angle = t.firstAngle + 6.2831853f * static_cast<float>(i) / static_cast<float>(t.count);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        // Outward from the wished spot until the ground is open.
        for (float r = t.radius; r < t.radius + 6.0f; r += 0.5f) {
            const Vec2 at = dir * r;
            // Without a ground to ask, the first spot is taken as it is.
            if (ground && !ground->IsOpen(at, 0.6f)) continue;
            world.Clone(pile, {at.x, at.y, 0}, engine::Quat::Identity(), group);
            break;
        }
    }
}

} // namespace content
