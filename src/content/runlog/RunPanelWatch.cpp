/*
 * Passes a panel's activation on to the RunRecorder service, and does nothing when the world has
 * none.
 */
#include "content/runlog/RunPanelWatch.h"

#include "content/runlog/RunRecorder.h"
#include "engine/core/World.h"

namespace content {

void RunPanelWatch::OnActivate() {
    RunRecorder* recorder = world().Service<RunRecorder>();
    if (!recorder) return;
    if (panel == Panel::Loss)
        recorder->NoteFall(world());
    else
        recorder->NoteComplete(world());
}

void WatchRunPanels(engine::Entity* loss, engine::Entity* complete) {
    if (loss) loss->Add<RunPanelWatch>()->panel = RunPanelWatch::Panel::Loss;
    // The field defaults to Loss, so without this assignment a completed run would be recorded as
    // a fall.
    if (complete) complete->Add<RunPanelWatch>()->panel = RunPanelWatch::Panel::Complete;
}

} // namespace content
