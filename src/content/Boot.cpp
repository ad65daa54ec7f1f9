#include "content/Boot.h"

#include "content/art/Art.h"
#include "content/scenes/DemoScene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace content {

void RegisterContent(engine::Platform& platform, const BootOptions&) {
    RegisterArt(platform.atlas());
    platform.world().RegisterScene(0, "Demo", BuildDemoScene);
}

void StartGame(engine::Platform& platform, const BootOptions&) { platform.world().LoadSceneNow(0); }

RunSummary Summarize(engine::Platform&) { return {}; }

} // namespace content
