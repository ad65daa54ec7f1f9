#pragma once
// A headless world with a UI system fed by a real Input at 1280 x 720 (window px = reference px).
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace hudtest {

inline SDL_Event MouseMove(engine::Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = e.type;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    return e;
}

inline SDL_Event MouseButton(engine::Vec2 p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    return e;
}

inline SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.scancode = code;
    return e;
}

inline SDL_Event Pad(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.type = type;
    e.cbutton.which = 3;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

/// A finger at window point p of the 1280 x 720 window.
inline SDL_Event Finger(Uint32 type, engine::Vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = p.x / 1280.0f;
    e.tfinger.y = p.y / 720.0f;
    return e;
}

class UiWorld : public ::testing::Test {
  protected:
    engine::World world;
    engine::Input input;
    engine::UiSystem ui{&input};

    void SetUp() override {
        world.SetService(&input);
        ui.Attach(world);
        ui.SetScreenSize({1280, 720});
    }
    void Frame(const std::vector<SDL_Event>& events = {}) {
        input.BeginFrame();
        for (const SDL_Event& e : events)
            input.HandleEvent(e);
        world.Tick(1.0f / 60.0f);
        input.EndFrame();
    }
    void Click(engine::Vec2 p) {
        Frame({MouseMove(p), MouseButton(p, true)});
        Frame({MouseButton(p, false)});
    }
    static engine::Vec2 Centre(const engine::RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }
};

} // namespace hudtest
