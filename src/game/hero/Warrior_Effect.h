#pragma once
// The hero's status effects: slow, stun, poison and blindness (ignite is accepted and ignored).
// Each frame the timers run down on game time, the sprite shows the tint of the effects that last,
// poison ticks through the hero's damage intake, the speed returns once neither slow nor stun is
// left, and blindness swaps the lights so only the hero's own light reaches the world.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Warrior;

class Warrior_Effect : public engine::Behaviour<Warrior_Effect> {
  public:
    engine::Ref<Warrior> w;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// The sprite's colour before the first frame: the tint with no effect.
    engine::Color startColor = engine::Color::White();
    bool isSlow = false;
    /// Seconds of slow left.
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
    /// Damage of one tick; the fraction is dropped when it is dealt.
    float poisonDamage = 0;
    /// Cleared when the poison ends; nothing else reads it.
    float poisonStack = 0;
    int32_t poisonLimit = 0;
    engine::Color Poisoned{0.55f, 1.0f, 0.45f, 1};
    /// Seconds to the next tick; runs only while poisoned and keeps its remainder in between.
    float timeDamage_Poison = 0;
    /// Seconds between ticks.
    float startTimeDamage_Poison = 1;
    /// The scene's global light ("System/Light 2D"), found before the first frame.
    engine::Ref<engine::Light2D> worldSight;
    /// The light on the hero's own object.
    engine::Ref<engine::Light2D> playerSight;
    /// The world's light while blinded, and the hero's light otherwise.
    engine::Color worldColor{0.12f, 0.12f, 0.18f, 1};
    /// The hero's light while blinded.
    engine::Color playerSightColor{1, 1, 1, 1};
    bool isBlinded = false;
    /// Seconds of blindness left.
    float timeBlinded = 0;

    void Start() override;
    void Update() override;

    /// Speed × `speedDes` now (a second slow multiplies again); the slow lasts `timeSlow` seconds.
    void TakeEffectSlow(float speedDes, float timeSlow, bool isSlow);
    /// Speed = `speed` (0 stops the hero) for `timeStun` seconds.
    void TakeEffectStun(float timeStun, float speed);
    /// Ticks of `damage` for `timePoisoned` seconds.
    void TakeEffectPoison(float damage, float timePoisoned, bool isPoisoned);
    /// Adds `timeBlind` seconds to the blindness left.
    void TakeEffectBlind(float timeBlind, bool isBlind);
    /// Accepted and ignored.
    void TakeEffectIgnite(float damage, float timeIgnite, bool isIgnite);

    /// The per-frame step: timers, tints, poison ticks, lights and the speed restore.
    void Check_Efffect();

  private:
    engine::Routine onStackPoisonous();
    Warrior* Hero();
    void ApplyTints(engine::SpriteRenderer* sprite);
    void CountDown(float dt);
    void EndExpired();
    void SetLights(engine::Color world, engine::Color hero);

    /// The global light's own colour before the first frame, given back when blindness ends.
    engine::Color m_worldNormal = engine::Color::White();
};

} // namespace game
