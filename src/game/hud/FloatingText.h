#pragma once
// A pooled floating number. Callers paint the template, take a copy from the pool, Show() it with the
// same colour and text, then Despawn().
#include <string>

#include "engine/core/Entity.h"
#include "engine/render/TextMesh.h"

namespace game {

class FloatingText : public engine::Behaviour<FloatingText> {
  public:
    /// Seconds a number stays before it goes back to the pool.
    float timeDestroy = 1;
    /// The number's text; falls back to the TextMesh on the same object.
    engine::Ref<engine::TextMesh> text;

    void Show(engine::Color color, const std::string& value);
    void Despawn();

    /// Sets colour and text on a template (or any object) carrying a FloatingText or a TextMesh.
    static void Paint(engine::Entity* obj, engine::Color color, const std::string& value);
    /// Paints `tpl`, takes a copy at `position`, shows it and schedules its return.
    static void Spawn(engine::Entity* tpl, engine::Vec3 position, engine::Color color,
                      const std::string& value);

  private:
    engine::TextMesh* Mesh();
};

} // namespace game
