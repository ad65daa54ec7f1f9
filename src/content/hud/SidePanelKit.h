#pragma once
// Shared pieces of the run's side panels (stats, settings): the panel's height, its close button
// and the rows of its body.
#include <functional>
#include <string>

#include "content/hud/RunHud.h"
#include "content/ui/UiKit.h"

namespace content::sidepanel {

/// Where every side panel starts from the top of the 720 px canvas: level with the pause window.
inline constexpr float kPanelTop = 118;

/// Gives the panel a new height with its top where it was; hides the "Coming soon" text.
void FitHeight(const SidePanelRefs& panel, float height);
/// A small round button with a cross in the panel's top-right corner.
engine::UiButton* AddCloseButton(engine::World& world, const SidePanelRefs& panel,
                                 std::function<void()> onClick);
/// Row `index` of the body (from the top): a rounded plate `height` tall, rows `step` apart.
engine::Entity* Row(engine::World& world, const SidePanelRefs& panel, int index, float height, float step,
                    const std::string& name);
/// A left-aligned caption at `x` in a row.
engine::UiText* Caption(engine::World& world, engine::Entity* row, float x, float width,
                        const std::string& text, int fontSize);

} // namespace content::sidepanel
