/*
 * Shows short-lived coloured text from pooled copies of a template. Spawn paints the template,
 * takes a copy, paints that too and schedules its return to the pool.
 */
#include "game/hud/FloatingText.h"

#include "engine/core/World.h"

namespace game {

// The assigned text wins; otherwise the mesh on the same object is used, and null means there is
// none.
engine::TextMesh* FloatingText::Mesh() {
    if (auto* t = text.Get()) return t;
    return Get<engine::TextMesh>();
}

void FloatingText::Show(engine::Color color, const std::string& value) {
    if (engine::TextMesh* t = Mesh()) {
        t->color = color;
        t->text = value;
    }
}

void FloatingText::Despawn() {
    world().pool().Return(&entity(), timeDestroy);
}

void FloatingText::Paint(engine::Entity* obj, engine::Color color, const std::string& value) {
    if (!obj) return;
    engine::TextMesh* t = nullptr;
    if (auto* ft = obj->Get<FloatingText>()) t = ft->Mesh();
    if (!t) t = obj->Get<engine::TextMesh>();
    if (!t) return;
    t->color = color;
    t->text = value;
}

void FloatingText::Spawn(engine::Entity* tpl, engine::Vec3 position, engine::Color color,
                         const std::string& value) {
    if (!tpl) return;
    // This changes the template itself, so it keeps the last colour and text spawned from it.
    Paint(tpl, color, value);
    engine::World& world = tpl->world();
    engine::Entity* copy = world.pool().Take(tpl, position, engine::Quat::Identity());
    if (!copy) return;
    if (auto* ft = copy->Get<FloatingText>()) {
        // Written again on the copy, since a reused one may still carry its previous text.
        ft->Show(color, value);
        ft->Despawn();
    } else {
        // A bare text template: still give the copy back, or numbers would pile up.
        world.pool().Return(copy, 1.0f);
    }
}

} // namespace game
