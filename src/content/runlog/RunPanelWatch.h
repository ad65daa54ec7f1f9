#pragma once
// On the loss panel and the run-complete panel: tells the session's RunRecorder (a world service,
// when a session set one) the moment either opens, even when the panel closes again that frame.
#include "engine/core/Entity.h"

namespace content {

class RunPanelWatch : public engine::Behaviour<RunPanelWatch> {
  public:
    enum class Panel { Loss, Complete };
    Panel panel = Panel::Loss;
    void OnActivate() override;
};

/// Puts the watches on the two panels (either may be null).
void WatchRunPanels(engine::Entity* loss, engine::Entity* complete);

} // namespace content
