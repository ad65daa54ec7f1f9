#pragma once
// The player's feel and comfort choices for this launch (like the other settings, not saved): screen
// shake, softer flashes, what happens when the window loses focus, the two volumes and the HUD's
// size. A world service; where none is set, every reader takes these defaults.
#include "engine/core/World.h"

namespace game {

struct Comfort {
    bool screenShake = true;
    /// Hit flashes, lightning and the blinding darkness are softened.
    bool reduceFlashing = false;
    /// Losing the window's focus pauses a run and silences the game until the player resumes.
    bool pauseOnFocusLoss = true;
    float musicVolume = 1.0f, effectsVolume = 1.0f; ///< 0..1
    /// 1, 1.25 or 1.5: the HUD's size.
    float uiScale = 1.0f;

    /// The world's choices, or the defaults.
    static const Comfort& Of(const engine::World& world) {
        static const Comfort defaults;
        const Comfort* c = world.Service<Comfort>();
        return c ? *c : defaults;
    }
    /// `c` softened when flashes are to be reduced: halfway to white and half as opaque a change.
    engine::Color Flash(engine::Color c) const {
        if (!reduceFlashing) return c;
        return {(c.r + 1) * 0.5f, (c.g + 1) * 0.5f, (c.b + 1) * 0.5f, c.a};
    }
};

} // namespace game
