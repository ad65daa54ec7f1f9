/*
 * Turns a hit into lost health, floating text and a health bar update, then starts two timed
 * routines. Each routine holds a flag that makes TakeDamage ignore further hits while it is true,
 * canTakedamage included: one for 0.15 s with the red flash, the other for 0.1 s.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/hero/Warrior.h"
#include "game/meta/Comfort.h"

#include <string>

#include "engine/core/World.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HealthBar.h"
#include "game/run/GameManager.h"

namespace game {

void Warrior::TakeDamage(int32_t damage) {
    if (isTakedamage || canTakedamage) return;
    int32_t d = damage - armor;
    // Armor never absorbs a whole hit: damage 5 against armor 10 gives -5 and still costs 1.
    if (d < 2) d = 1;
    curHealth -= static_cast<float>(d);

    const engine::Color red = engine::Color::Red();
    const std::string text = "-" + std::to_string(d);
    StartRoutine(ChangeColorTakeDamage());
    FloatingText::Spawn(t_damage.Get(), transform().Position() + engine::Vec3{0, 0.5f, 0}, red, text);
    if (auto* bar = healthBar.Get()) bar->SetHealth(curHealth);
    if (curHealth <= 0)
        if (auto* run = gm.Get()) run->CheckWinOrLose();
    StartRoutine(TakeDamge());
}

engine::Routine Warrior::ChangeColorTakeDamage() {
    if (auto* sprite = spriteRenderer.Get()) sprite->color = Comfort::Of(world()).Flash(engine::Color::Red());
    isTakedamage = true;
    co_await engine::WaitSeconds{0.15f};
    // Fetched again, since the sprite may have gone during the wait.
    if (auto* sprite = spriteRenderer.Get()) sprite->color = engine::Color::White();
    isTakedamage = false;
}

engine::Routine Warrior::TakeDamge() {
    canTakedamage = true;
    co_await engine::WaitSeconds{0.1f};
    canTakedamage = false;
}

} // namespace game
