#pragma once
// A headless world with a UiSystem fed by a real Input, plus builders for canvases and widgets.
// With the default 1280x720 window and reference resolution, window pixels equal reference pixels,
// and TopLeft() places rects in window coordinates.

#include <gtest/gtest.h>

#include <SDL_events.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Events.h"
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

// The input tests' event makers, fixed to what UI tests need: the left mouse button, one finger
// and one pad, positions in window pixels of a 1280x720 window.
inline SDL_Event KeyEvent(SDL_Scancode key, bool down) {
    return testev::Key(key, down);
}

inline SDL_Event MouseMove(Vec2 p) {
    return testev::MouseMove(static_cast<int>(p.x), static_cast<int>(p.y));
}

inline SDL_Event MouseButton(Vec2 p, bool down) {
    return testev::MouseButton(SDL_BUTTON_LEFT, down, static_cast<int>(p.x), static_cast<int>(p.y));
}

inline SDL_Event Finger(Uint32 type, Vec2 p) {
    return testev::Finger(type, 7, p.x / 1280.0f, p.y / 720.0f);
}

inline SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    return testev::PadButton(3, button, down);
}

inline SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    return testev::PadAxis(3, axis, value);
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
    // Keeps a pointer to `input`, so it must be declared after it; members are destroyed in
    // reverse order.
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
