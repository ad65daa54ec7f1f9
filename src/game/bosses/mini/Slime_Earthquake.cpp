/*
 * Turns contact with the hero into a blow or poison; contacts for which HeroOf finds no hero are
 * ignored.
 */
#include "game/bosses/mini/Slime_Earthquake.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/bosses/BossKit.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"

namespace game {

void Slime_Earthquake::OnSensorBegin(engine::Shape& other) {
    Warrior* hero = bosses::HeroOf(other);
    if (!hero) return;
    const float scale = transform().LocalScale().x;
    // Damage 20 at scale 16 takes 4 * 20 / 16 = 5, fractions dropped. At scale 1, as
    // ResetEarthquake leaves it, there is no blow, though the effect is still copied.
    if (scale > 1) hero->TakeDamage(static_cast<int32_t>(4.0f * static_cast<float>(damage) / scale));
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
}

void Slime_Acid::OnSensorBegin(engine::Shape& other) {
    Warrior* hero = bosses::HeroOf(other);
    if (!hero) return;
    if (auto* ef = hero->entity().Get<Warrior_Effect>())
        ef->TakeEffectPoison(_damage * 0.5f, timePoinsoned, true);
}

} // namespace game
