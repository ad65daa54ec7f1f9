/*
 * Ties the comfort controls to the settings in game::Comfort, in both directions. Callbacks on the
 * sliders, toggles and dropdown write a setting when the player changes it, and
 * ComfortView::Update copies the settings back onto the controls, so Comfort holds the value that
 * counts. The controls must exist before BindComfort runs, because it skips empty references and
 * does not try them again.
 */
#include "content/meta/ComfortControls.h"

#include <algorithm>
#include <cmath>

#include "content/ui/UiKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/meta/Comfort.h"

namespace content {

namespace {

using namespace content::ui;

// May be null; the callbacks then drop the change.
game::Comfort* ComfortOf(engine::World& world) {
    return world.Service<game::Comfort>();
}

// Pushes both volumes whichever one changed; a world without an audio system is left alone.
void ApplyVolumes(engine::World& world) {
    const game::Comfort& c = game::Comfort::Of(world);
    if (auto* audio = world.Service<engine::AudioSystem>()) {
        audio->SetLevel(engine::AudioChannel::Music, c.musicVolume);
        audio->SetLevel(engine::AudioChannel::Effects, c.effectsVolume);
    }
}

// Binds one volume setting, chosen by the member pointer, to a slider and its two buttons. Without
// a slider the buttons stay unbound too. Input is clamped to 0..1 and rounded to the nearest step:
// if the step were 0.1, 0.47 would be stored as 0.5.
void BindVolume(const engine::Ref<engine::UiSlider>& sliderRef, const engine::Ref<engine::UiButton>& down,
                const engine::Ref<engine::UiButton>& up, float game::Comfort::*field) {
    engine::UiSlider* slider = sliderRef.Get();
    if (!slider) return;
    engine::Ref<engine::UiSlider> ref = sliderRef;
    // The callbacks keep a Ref and look the slider up on each call, rather than holding the raw
    // pointer, so they can do nothing once it is gone.
    slider->onValueChanged = [ref, field](float v) {
        engine::UiSlider* s = ref.Get();
        game::Comfort* c = s ? ComfortOf(s->world()) : nullptr;
        if (!c) return;
        // Whole steps, so that the buttons land on the same values.
        c->*field = std::round(std::clamp(v, 0.0f, 1.0f) / kComfort.volumeStep) * kComfort.volumeStep;
        ApplyVolumes(s->world());
    };
    // Makes a click handler that only moves the slider; the setting itself is written in
    // onValueChanged.
    auto step = [ref](float by) {
        return [ref, by] {
            if (engine::UiSlider* s = ref.Get()) s->SetValue(s->value + by);
        };
    };
    if (auto* b = down.Get()) b->onClick = step(-kComfort.volumeStep);
    if (auto* b = up.Get()) b->onClick = step(kComfort.volumeStep);
}

void BindSwitch(const engine::Ref<engine::UiToggle>& toggleRef, bool game::Comfort::*field) {
    engine::UiToggle* toggle = toggleRef.Get();
    if (!toggle) return;
    engine::Ref<engine::UiToggle> ref = toggleRef;
    toggle->onValueChanged = [ref, field](bool on) {
        engine::UiToggle* t = ref.Get();
        if (game::Comfort* c = t ? ComfortOf(t->world()) : nullptr) c->*field = on;
    };
}

} // namespace

// Lays the controls out leftwards from the row's right edge, with gaps of 6. For right 0 and
// barWidth 100 the plus button sits at 0, the bar at -36 and the minus button at -142.
void AddVolume(engine::World& world, Entity* row, float right, float barWidth,
               engine::Ref<engine::UiSlider>& slider, engine::Ref<engine::UiButton>& down,
               engine::Ref<engine::UiButton>& up) {
    constexpr float kButton = 30;
    up = Button(world, row, "VolumeUp", kRight, {-right, 0}, {kButton, kButton}, "+", palette::kNeutral, 20);
    Entity* bar = Node(world, row, "Volume", kRight, {-right - kButton - 6, 0}, {barWidth, 14});
    auto* track = bar->Add<engine::UiImage>();
    track->color = engine::kDefaultTheme.trackColor;
    track->cornerRadius = 7;
    auto* fill = Fill(world, bar, "Fill", 2, 2, 2, 2)->Add<engine::UiImage>();
    fill->color = engine::Color::Hex(0x7FE3FF);
    fill->cornerRadius = 5;
    // The fill covers the bar, so it must let the pointer through to the bar, which carries the
    // slider.
    fill->raycastTarget = false;
    auto* s = bar->Add<engine::UiSlider>();
    s->fillImage = fill;
    s->interactable = true;
    s->value = 1;
    slider = s;
    down = Button(world, row, "VolumeDown", kRight, {-right - kButton - 12 - barWidth, 0}, {kButton, kButton},
                  "-", palette::kNeutral, 20);
}

void BindComfort(Entity& host, const ComfortRefs& refs) {
    BindVolume(refs.music, refs.musicDown, refs.musicUp, &game::Comfort::musicVolume);
    BindVolume(refs.effects, refs.effectsDown, refs.effectsUp, &game::Comfort::effectsVolume);
    BindSwitch(refs.shake, &game::Comfort::screenShake);
    BindSwitch(refs.flashing, &game::Comfort::reduceFlashing);
    BindSwitch(refs.focus, &game::Comfort::pauseOnFocusLoss);
    if (engine::UiDropdown* d = refs.uiScale.Get()) {
        // The chosen index is used directly in uiScales, so names and scales must be in the same
        // order.
        d->options = kComfort.uiScaleNames;
        engine::Ref<engine::UiDropdown> ref = d;
        d->onValueChanged = [ref](int v) {
            engine::UiDropdown* dd = ref.Get();
            game::Comfort* c = dd ? ComfortOf(dd->world()) : nullptr;
            if (c && v >= 0 && static_cast<size_t>(v) < kComfort.uiScales.size())
                c->uiScale = kComfort.uiScales[static_cast<size_t>(v)];
        };
    }
    // The view gets its own copy of the references, so refs need not outlive this call.
    host.Add<ComfortView>()->refs = refs;
}

void ComfortView::Update() {
    const game::Comfort& c = game::Comfort::Of(world());
    auto sync = [](const engine::Ref<engine::UiToggle>& toggle, bool on) {
        if (engine::UiToggle* t = toggle.Get()) {
            // Set without notifying, so that showing a setting does not run the callback that
            // writes it.
            t->SetIsOnWithoutNotify(on);
            t->label = on ? "On" : "Off";
        }
    };
    sync(refs.shake, c.screenShake);
    sync(refs.flashing, c.reduceFlashing);
    sync(refs.focus, c.pauseOnFocusLoss);
    if (auto* s = refs.music.Get()) s->value = c.musicVolume;
    if (auto* s = refs.effects.Get()) s->value = c.effectsVolume;
    // An open list is left alone, so that the refresh does not change the selection while the
    // player is choosing.
    if (auto* d = refs.uiScale.Get(); d && !d->IsOpen()) {
        // Scales are compared with a tolerance because they are floats: 1.0005 still matches 1.0.
        // A scale that matches no entry shows the first one.
        int index = 0;
        for (size_t i = 0; i < kComfort.uiScales.size(); ++i)
            if (std::fabs(kComfort.uiScales[i] - c.uiScale) < 1e-3f) index = static_cast<int>(i);
        d->SetValueWithoutNotify(index);
    }
}

} // namespace content
