#pragma once
// A headless world with a UiSystem fed by a real Input, plus builders for canvases and widgets.
// With the default 1280x720 window and reference resolution, window pixels equal reference pixels,
// and TopLeft() places rects in window coordinates.

#include <gtest/gtest.h>

#include <SDL_events.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace uitest {

using namespace engine;

inline SDL_Event KeyEvent(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    return e;
}

inline SDL_Event MouseMove(Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = e.type;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    return e;
}

inline SDL_Event MouseButton(Vec2 p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    return e;
}

/// `x`, `y` in window pixels of a 1280x720 window.
inline SDL_Event Finger(Uint32 type, Vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = p.x / 1280.0f;
    e.tfinger.y = p.y / 720.0f;
    return e;
}

inline SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.type = e.type;
    e.cbutton.which = 3;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.type = e.type;
    e.caxis.which = 3;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

/// Places a rect by its top-left corner in y-down reference pixels.
inline RectTransform* TopLeft(Entity* go, float x, float y, float w, float h) {
    auto* rt = go->Get<RectTransform>();
    if (!rt) rt = go->Add<RectTransform>();
    rt->Place({0, 1}, {x, -y}, {w, h});
    return rt;
}

class UiTest : public ::testing::Test {
  protected:
    World world;
    Input input;
    UiSystem ui{&input};

    void SetUp() override { ui.Attach(world); }

    Canvas* MakeCanvas(int sortingOrder = 0, const char* name = "Canvas") {
        Entity* go = world.CreateObject(name);
        auto* canvas = go->Add<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    Entity* MakeChild(Component* parent, const char* name, float x, float y, float w, float h) {
        return MakeChild(&parent->entity(), name, x, y, w, h);
    }
    Entity* MakeChild(Entity* parent, const char* name, float x, float y, float w, float h) {
        Entity* go = world.CreateObject(name, parent);
        TopLeft(go, x, y, w, h);
        return go;
    }

    /// A button at a window rect that counts its clicks into `*clicks`.
    UiButton* MakeButton(Component* parent, const char* name, float x, float y, float w, float h,
                         int* clicks) {
        return MakeButton(&parent->entity(), name, x, y, w, h, clicks);
    }
    UiButton* MakeButton(Entity* parent, const char* name, float x, float y, float w, float h, int* clicks) {
        auto* b = MakeChild(parent, name, x, y, w, h)->Add<UiButton>();
        b->onClick = [clicks] { ++*clicks; };
        return b;
    }

    void Frame(const std::vector<SDL_Event>& events = {}) {
        input.BeginFrame();
        for (const SDL_Event& e : events)
            input.HandleEvent(e);
        world.Tick(1.0f / 60.0f);
        input.EndFrame();
    }
    void MoveTo(Vec2 p) { Frame({MouseMove(p)}); }
    /// Press and release on two frames.
    void Click(Vec2 p) {
        Frame({MouseMove(p), MouseButton(p, true)});
        Frame({MouseButton(p, false)});
    }
    void Key(SDL_Scancode key) {
        Frame({KeyEvent(key, true)});
        Frame({KeyEvent(key, false)});
    }
};

} // namespace uitest
