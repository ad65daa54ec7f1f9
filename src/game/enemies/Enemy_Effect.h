#pragma once
// The enemy's status effects: slow, stun, poison in stacks and the statikk mark, with their tints,
// the poison bursts and the return to normal speed.
#include <cstdint>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Enemy;

class Enemy_Effect : public engine::Behaviour<Enemy_Effect> {
  public:
    engine::Ref<Enemy> e;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// The sprite's own colour, read before the first frame.
    engine::Color startColor = engine::Color::White();
    bool isSlow = false;
    /// Seconds of slow left.
    float timeSlow = 0;
    engine::Color slow{0.45f, 0.7f, 1.0f, 1};
    bool isStun = false;
    float timeStun = 0;
    engine::Color stun{1.0f, 0.95f, 0.35f, 1};
    bool isPoisoned = false;
    float timePoisoned = 0;
    /// Damage of one poison hit.
    float poisonDamage = 0;
    /// A burst deals poisonStack + 1 hits.
    int32_t poisonStack = 0;
    int32_t poisonLimit = 0;
    engine::Color Poisoned{0.5f, 1.0f, 0.35f, 1};
    /// Marked by the chain lightning; cleared 2 s after each mark.
    bool isStatikk = false;
    /// Seconds to the next poison burst.
    float timeDamage_Poison = 0;
    /// Seconds between poison bursts.
    float startTimeDamage_Poison = 1;
    /// Optional picture shown while the statikk mark holds (the mark has no tint of its own).
    engine::Ref<engine::Entity> statikkMark;

    void Start() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

    /// The enemy's speed becomes `speed` now; the slow lasts `timeSlow` seconds.
    void TakeEffectSlow(float speed, float timeSlow, bool isSlow);
    void TakeEffectStun(float timeStun, float speed);
    void TakeEffectStatikk();
    /// Stacks are left as they are.
    void TakeEffectPoison(float damage, float timePoisoned, bool isPoisoned);

    /// The repeating check (every 0.05 s).
    void Effect();
    void CheckEffect();

  private:
    engine::Routine onStackPoisonous();
    engine::Routine StattikFalse();
    void ResetEffects();
    void ShowStatikk(bool on);
};

} // namespace game
