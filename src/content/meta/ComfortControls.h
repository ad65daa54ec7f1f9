#pragma once
// The feel and comfort controls both settings panels carry (screen shake, softer flashes, pause when
// the window is left, the two volumes, the HUD's size), bound to the Comfort service and the audio
// levels, and kept showing the live values.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"

namespace content {

/// Values of the controls.
struct ComfortDef {
    float volumeStep = 0.1f;
    std::array<float, 3> uiScales{1.0f, 1.25f, 1.5f};
    std::vector<std::string> uiScaleNames{"100 %", "125 %", "150 %"};
};
inline const ComfortDef kComfort{};

struct ComfortRefs {
    engine::Ref<engine::UiToggle> shake, flashing, focus;
    engine::Ref<engine::UiDropdown> uiScale;
    engine::Ref<engine::UiSlider> music, effects;
    engine::Ref<engine::UiButton> musicDown, musicUp, effectsDown, effectsUp;
};

/// A volume control in `row`, its right edge `right` px in from the row's: a minus button, a bar the
/// pointer can drag and a plus button (the buttons serve keys and pads).
void AddVolume(engine::World& world, engine::Entity* row, float right, float barWidth,
               engine::Ref<engine::UiSlider>& slider, engine::Ref<engine::UiButton>& down,
               engine::Ref<engine::UiButton>& up);

/// Binds the controls and adds the view that keeps them showing the live values to `host`.
void BindComfort(engine::Entity& host, const ComfortRefs& refs);

class ComfortView : public engine::Behaviour<ComfortView> {
  public:
    ComfortRefs refs;
    void Update() override;
};

} // namespace content
