#pragma once
// The hero's status effects (slow, stun, poison, blindness). Fields only for now; the effects'
// behaviour comes with the enemies that inflict them.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Warrior;

class Warrior_Effect : public engine::Behaviour<Warrior_Effect> {
public:
    engine::Ref<Warrior> w;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// The sprite's colour with no effect.
    engine::Color startColor = engine::Color::White();
    bool isSlow = false;
    float timeSlow = 0;
    engine::Color slow{0.55f, 0.75f, 1.0f, 1};
    bool isIgnite = false;
    float timeIgnite = 0;
    engine::Color ignite{1.0f, 0.55f, 0.2f, 1};
    bool isStun = false;
    float timeStun = 0;
    engine::Color stun{1.0f, 0.95f, 0.45f, 1};
    bool isPoisoned = false;
    float timePoisoned = 0;
    float poisonDamage = 0;
    float poisonStack = 0;
    int32_t poisonLimit = 0;
    engine::Color Poisoned{0.55f, 1.0f, 0.45f, 1};
    float timeDamage_Poison = 0;
    float startTimeDamage_Poison = 1;
    /// The scene's global light ("System/Light 2D").
    engine::Ref<engine::Light2D> worldSight;
    /// The light on the hero.
    engine::Ref<engine::Light2D> playerSight;
    engine::Color worldColor{0.12f, 0.12f, 0.18f, 1};
    engine::Color playerSightColor{1, 1, 1, 1};
    bool isBlinded = false;
    float timeBlinded = 0;

    void TakeEffectSlow(float speedDes, float timeSlow, bool isSlow);
    void TakeEffectStun(float timeStun, float speed);
    void TakeEffectPoison(float damage, float timePoisoned, bool isPoisoned);
    void TakeEffectBlind(float timeBlind, bool isBlind);
    void TakeEffectIgnite(float damage, float timeIgnite, bool isIgnite);
};

} // namespace game
