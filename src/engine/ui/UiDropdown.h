#pragma once
// A field showing the chosen option; a click opens a list of every option over all other UI.
// While the list is open it takes the pointer: a click on a row chooses it, a press anywhere else
// closes the list. Up/down move the highlighted row, Enter chooses it, Escape closes.

#include <string>
#include <vector>

#include "engine/ui/UiSelectable.h"

namespace engine {

class UiDropdown : public Behaviour<UiDropdown, UiSelectable> {
  public:
    std::vector<std::string> options;
    /// Index of the chosen option. Writing the field changes it silently; SetValue notifies.
    int value = 0;
    /// Called with the new index when a choice or SetValue changes it.
    std::function<void(int)> onValueChanged;
    int fontSize = kDefaultTheme.bodyFontSize;
    Color color = kDefaultTheme.fieldColor;
    Color labelColor = kDefaultTheme.textColor;

    /// Clamps to the options; notifies when the value changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const;
    /// Opens the list (closing any other open one). Nothing when not interactable or not live.
    void Show();
    void Hide();

    /// The open list's rect in window pixels: under the field, or above it when it would leave the
    /// screen at the bottom.
    RectF ListRect() const;
    /// Row under a window point while open, or -1.
    int RowAt(Vec2 windowPoint) const;
    int HighlightedRow() const { return m_highlight.value; }
    /// Moves the highlight (clamped to the rows).
    void SetHighlight(int row);
    /// Picks a row and closes the list.
    void Choose(int row);

    void OnDeactivate() override;
    void OnPointerClick() override;
    void OnSubmit() override;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;
    /// Draws the open list; the UiSystem calls it after everything else.
    void DrawList(UiDrawContext& ctx);

  private:
    Runtime<int> m_highlight;
};

} // namespace engine
