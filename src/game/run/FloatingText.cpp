/*
 * Shows short-lived coloured numbers through pooled copies of a template. Spawn ties the steps
 * together and also accepts a template that has only a TextMesh.
 */
#include "game/run/FloatingText.h"

#include "engine/core/World.h"

namespace game {

// The linked text wins; the fallback is looked up again on each call, because the result is not
// stored.
engine::TextMesh* FloatingText::Mesh() {
    if (auto* t = text.Get()) return t;
    return GetComponent<engine::TextMesh>();
}

void FloatingText::Show(engine::Color color, const std::string& value) {
    if (engine::TextMesh* t = Mesh()) {
        t->color = color;
        t->text = value;
    }
}

void FloatingText::Despawn() { world().pool().Return(&gameObject(), timeDestroy); }

void FloatingText::Paint(engine::GameObject* obj, engine::Color color, const std::string& value) {
    if (!obj) return;
    engine::TextMesh* t = nullptr;
    if (auto* ft = obj->GetComponent<FloatingText>()) t = ft->Mesh();
    if (!t) t = obj->GetComponent<engine::TextMesh>();
    if (!t) return;
    t->color = color;
    t->text = value;
}

void FloatingText::Spawn(engine::GameObject* tpl, engine::Vec3 position, engine::Color color,
                         const std::string& value) {
    if (!tpl) return;
    // This changes the template itself, which keeps the colour and text until the next call.
    Paint(tpl, color, value);
    engine::World& world = tpl->world();
    engine::GameObject* copy = world.pool().Take(tpl, position, engine::Quat::Identity());
    if (!copy) return;
    if (auto* ft = copy->GetComponent<FloatingText>()) {
        // A pooled copy can be a reused object still carrying an earlier number, so painting the
        // template alone is not enough.
        ft->Show(color, value);
        ft->Despawn();
    } else {
        // A bare text template: still give the copy back, or numbers would pile up.
        world.pool().Return(copy, 1.0f);
    }
}

} // namespace game
