#pragma once
// An on/off switch. Its built-in look is a rounded check box at the left of its rect with the label
// to its right; `checkmark` can name an object to show while on instead.

#include <string>

#include "engine/ui/UiSelectable.h"

namespace engine {

class UiToggle : public Behaviour<UiToggle, UiSelectable> {
  public:
    /// Writing the field changes the state silently; SetIsOn notifies.
    bool isOn = false;
    /// Called with the new state when a click, a submit or SetIsOn changes it.
    std::function<void(bool)> onValueChanged;
    /// Optional object shown while on (synced by SetIsOn and on enable).
    Ref<Entity> checkmark;
    std::string label;
    int fontSize = kDefaultTheme.bodyFontSize;
    Color labelColor = kDefaultTheme.textColor;
    /// Draws the built-in check box.
    bool drawBox = true;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnActivate() override;
    void OnPointerClick() override;
    void OnSubmit() override { OnPointerClick(); }
    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  private:
    void SyncCheckmark();
};

} // namespace engine
