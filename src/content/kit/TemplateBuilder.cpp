/*
 * Creates a template and attaches the parts its definition holds; BuildTemplate leaves all but the
 * creation to AddParts, so existing objects get their parts in the same order.
 */
#include "content/kit/TemplateBuilder.h"

#include "content/kit/TemplateParts.h"
#include "engine/core/World.h"

namespace content {

engine::Entity* BuildTemplate(engine::World& world, const engine::TextureAtlas* atlas,
                              const TemplateDef& def) {
    engine::Entity* t = world.CreateTemplate(def.name);
    AddParts(*t, atlas, def);
    return t;
}

void AddParts(engine::Entity& go, const engine::TextureAtlas* atlas, const TemplateDef& def) {
    if (def.tag) go.SetTag(def.tag);
    // A scale of 1 writes nothing, so an existing object keeps the scale it already had.
    if (def.scale != 1) go.transform.SetLocalScale({def.scale, def.scale, 1});
    const bool onChild = def.look && def.look->child;
    if (def.look && !onChild) AddSprite(go, atlas, *def.look);
    if (def.body) AddBody(go, *def.body);
    if (onChild) AddSprite(go, atlas, *def.look);
    if (def.shape) AddShape(go, *def.shape);
    if (def.light) AddGlow(go, *def.light);
    if (def.voice) AddVoice(go, *def.voice);
}

} // namespace content
