/*
 * Turns joystick or keyboard axes into a direction, the "Speed" animation value and the sprite's
 * facing. PhysicsStep then gives the body the latest MoveDirection times speed.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/Warrior.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/hud/JoystickInput.h"

namespace game {

void Warrior::MoveMent() {
    if (isMobile) {
        JoystickInput* stick = FloatingJoystick.Get();
        movement = stick ? engine::Vec2{stick->Horizontal(), stick->Vertical()} : engine::Vec2{};
    } else {
        const auto* input = world().Service<engine::Input>();
        movement = input ? engine::Vec2{input->GetAxisRaw("Horizontal"), input->GetAxisRaw("Vertical")}
                         : engine::Vec2{};
    }
    const float length = movement.Length();
    // Only the direction is kept, so a half-pushed stick moves at full speed and (1, 1) becomes
    // about (0.71, 0.71). Near-zero input gives zero instead of a division by zero.
    MoveDirection = length > 0.00001f ? movement / length : engine::Vec2{};

    if (auto* a = ani.Get(); a && a->Controller()) a->SetFloat("Speed", movement.SqrLength());

    // The unflipped art faces left.
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    // With movement.x at 0 neither branch runs and the last facing stays.
    if (movement.x > 0 && !FaceRight) {
        if (sprite) sprite->flipX = true;
        FaceRight = true;
    } else if (movement.x < 0 && FaceRight) {
        if (sprite) sprite->flipX = false;
        FaceRight = false;
    }
}

void Warrior::PhysicsStep() {
    if (auto* body = rb.Get()) body->SetVelocity(MoveDirection * speed);
}

} // namespace game
