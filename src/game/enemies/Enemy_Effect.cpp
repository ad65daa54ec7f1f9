#include "game/enemies/Enemy_Effect.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {
constexpr float kCheckInterval = 0.05f;
constexpr float kPoisonHitSpacing = 0.2f;
constexpr float kStatikkSeconds = 2.0f;
} // namespace

void Enemy_Effect::Start() {
    if (!e) e = Get<Enemy>();
    if (!_spriteRenderer) _spriteRenderer = entity().FindInChildren<engine::SpriteRenderer>(true);
    if (auto* sprite = _spriteRenderer.Get()) startColor = sprite->color;
    // Capturing only `this` keeps the call small enough to be copied without an allocation: it
    // runs for every pooled enemy, live or not, twenty times a second.
    Every([this] { Effect(); }, 0.0f, kCheckInterval);
}

void Enemy_Effect::ResetEffects() {
    isSlow = isStun = isPoisoned = isStatikk = false;
    timeSlow = timeStun = timePoisoned = 0;
    poisonStack = poisonLimit = 0;
    ShowStatikk(false);
}

void Enemy_Effect::ShowStatikk(bool on) {
    if (engine::Entity* mark = statikkMark.Get()) mark->Activate(on);
}

void Enemy_Effect::OnActivate() {
    ResetEffects();
}
void Enemy_Effect::OnDeactivate() {
    ResetEffects();
}

void Enemy_Effect::Update() {
    const float dt = engine::Time::DeltaTime();
    if (isSlow) timeSlow -= dt;
    // The burst timer falls only while the enemy is poisoned.
    if (isPoisoned) {
        timePoisoned -= dt;
        timeDamage_Poison -= dt;
    }
    if (isStun) timeStun -= dt;
}

// Entry points may come before this component's first frame (a hit in the frame the enemy was
// taken), so the enemy is looked up on the spot when it is not known yet.
void Enemy_Effect::TakeEffectSlow(float speed, float timeSlow_, bool isSlow_) {
    isSlow = isSlow_;
    if (Enemy* en = e ? e.Get() : Get<Enemy>()) en->speed = speed;
    timeSlow = timeSlow_;
}

void Enemy_Effect::TakeEffectStun(float timeStun_, float speed) {
    isStun = true;
    if (Enemy* en = e ? e.Get() : Get<Enemy>()) en->speed = speed;
    timeStun = timeStun_;
}

void Enemy_Effect::TakeEffectStatikk() {
    isStatikk = true;
    ShowStatikk(true);
    if (entity().IsActiveInTree()) StartRoutine(StattikFalse());
}

void Enemy_Effect::TakeEffectPoison(float damage, float timePoisoned_, bool isPoisoned_) {
    isPoisoned = isPoisoned_;
    timePoisoned = timePoisoned_;
    poisonDamage = damage;
}

void Enemy_Effect::Effect() {
    CheckEffect();
}

void Enemy_Effect::CheckEffect() {
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (sprite) {
        if (isSlow) sprite->color = slow;
        if (isStun) sprite->color = stun;
        if (isPoisoned) sprite->color = Poisoned;
    }
    if (isPoisoned && timeDamage_Poison <= 0) {
        if (entity().IsActiveInTree()) StartRoutine(onStackPoisonous());
        timeDamage_Poison = startTimeDamage_Poison;
    }
    if (timeSlow <= 0) isSlow = false;
    if (timeStun <= 0) isStun = false;
    if (timePoisoned <= 0) {
        isPoisoned = false;
        poisonStack = 0;
    }
    Enemy* en = e.Get();
    if (en && !isSlow && !isStun) en->speed = en->maxSpeed;
    if (sprite && timeSlow <= 0 && timeStun <= 0 && timePoisoned <= 0 && !(en && en->isTakaDamage))
        sprite->color = startColor;
}

engine::Routine Enemy_Effect::onStackPoisonous() {
    // The stack count is read afresh on each pass: stacks added mid-burst extend it.
    for (int32_t i = -1; i < poisonStack; ++i) {
        if (!entity().IsActiveInTree()) continue;
        if (Enemy* en = e.Get()) en->TakeDamge(poisonDamage);
        co_await engine::WaitSeconds{kPoisonHitSpacing};
    }
}

engine::Routine Enemy_Effect::StattikFalse() {
    co_await engine::WaitSeconds{kStatikkSeconds};
    isStatikk = false;
    ShowStatikk(false);
}

} // namespace game
