#pragma once
// Text in the world (damage numbers, labels), drawn through the camera before the light map.

#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextRenderer.h"

#include <string>

namespace engine {

/// A line of text centred (by default) on its object's world position.
class TextMesh : public Behaviour<TextMesh> {
  public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.5f; ///< world units tall, times the object's |y scale|
    TextAlign alignment = TextAlign::Center;
    bool bold = true;
    int outline = 1; ///< px at any zoom; 0 = none
    Color outlineColor{0, 0, 0, 0.85f};

    void OnActivate() override { RenderRegistry<TextMesh>::Add(this); }
    void OnDeactivate() override { RenderRegistry<TextMesh>::Remove(this); }
    ~TextMesh() override { RenderRegistry<TextMesh>::Remove(this); }

  private:
    friend class RenderRegistry<TextMesh>;
    RegistrySlot& Slot() { return m_slot; }
    RegistrySlot m_slot;
};

} // namespace engine
