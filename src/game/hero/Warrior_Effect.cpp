/*
 * Applies timed effects to the hero through its sprite colour, its speed and the lights. The
 * TakeEffect methods store flags, times and strengths, and slow and stun also change the speed at
 * once. Check_Efffect does the rest each frame in a fixed order: tint, count down, darken, expire,
 * restore. Poison goes through Warrior::TakeDamage, so armor and the flags that block hits there
 * apply to it too.
 */
#include "game/hero/Warrior_Effect.h"

#include "game/meta/Comfort.h"

#include "engine/core/World.h"
#include "game/hero/Warrior.h"

namespace game {

namespace {
// Halfway between the two: the darkness softened for players who asked for fewer flashes.
engine::Color Mix(engine::Color a, engine::Color b) {
    return {(a.r + b.r) * 0.5f, (a.g + b.g) * 0.5f, (a.b + b.b) * 0.5f, (a.a + b.a) * 0.5f};
}
} // namespace

namespace {
constexpr float kPoisonTickPause = 0.2f;
} // namespace

void Warrior_Effect::Start() {
    w = Get<Warrior>();
    if (!_spriteRenderer) _spriteRenderer = entity().FindInChildren<engine::SpriteRenderer>(true);
    if (auto* sprite = _spriteRenderer.Get()) startColor = sprite->color;
    if (engine::Entity* system = world().Find("System/Light 2D")) worldSight = system->Get<engine::Light2D>();
    playerSight = Get<engine::Light2D>();
    // The map sets the world's mood; the sprite's colour is no light colour to return to.
    if (auto* light = worldSight.Get()) m_worldNormal = light->color;
}

void Warrior_Effect::Update() {
    Check_Efffect();
}

// Hits may come before this component's first frame (a shot landing in the hero's first frame).
Warrior* Warrior_Effect::Hero() {
    if (!w) w = Get<Warrior>();
    return w.Get();
}

// The speed factors multiply but the time is replaced: a 1 s slow taken with 3 s left leaves 1 s.
void Warrior_Effect::TakeEffectSlow(float speedDes, float timeSlow_, bool isSlow_) {
    isSlow = isSlow_;
    if (Warrior* hero = Hero()) hero->speed = hero->speed * speedDes;
    timeSlow = timeSlow_;
}

void Warrior_Effect::TakeEffectStun(float timeStun_, float speed) {
    isStun = true;
    if (Warrior* hero = Hero()) hero->speed = speed;
    timeStun = timeStun_;
}

void Warrior_Effect::TakeEffectPoison(float damage, float timePoisoned_, bool isPoisoned_) {
    isPoisoned = isPoisoned_;
    timePoisoned = timePoisoned_;
    poisonDamage = damage;
}

// Time adds up here, where the other effects replace it: 2 s taken with 1.5 s left makes 3.5 s.
void Warrior_Effect::TakeEffectBlind(float timeBlind, bool isBlind) {
    isBlinded = isBlind;
    timeBlinded += timeBlind;
}

void Warrior_Effect::TakeEffectIgnite(float, float, bool) {}

void Warrior_Effect::Check_Efffect() {
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    // Later tints win: poison over stun over ignite over slow.
    if (sprite) ApplyTints(sprite);
    CountDown(engine::Time::DeltaTime());
    if (isBlinded)
        SetLights(Comfort::Of(world()).reduceFlashing ? Mix(worldColor, m_worldNormal) : worldColor,
                  playerSightColor);
    EndExpired();
    // Tested after EndExpired, so the normal lights return in the very frame the blindness ends.
    if (!isBlinded) SetLights(m_worldNormal, worldColor);

    Warrior* hero = w.Get();
    // Written in every frame without slow or stun, so any other value put into the hero's speed is
    // replaced here.
    if (hero && !isSlow && !isStun) hero->speed = hero->maxSpeed;
    // The red hit flash keeps its colour until it ends.
    const bool anyTimeLeft = timeIgnite > 0 || timeSlow > 0 || timeStun > 0 || timePoisoned > 0;
    if (sprite && !anyTimeLeft && !(hero && hero->isTakedamage)) sprite->color = startColor;
}

void Warrior_Effect::ApplyTints(engine::SpriteRenderer* sprite) {
    if (isSlow) sprite->color = slow;
    if (isIgnite) sprite->color = ignite;
    if (isStun) sprite->color = stun;
    if (isPoisoned) sprite->color = Poisoned;
}

void Warrior_Effect::CountDown(float dt) {
    if (isSlow) timeSlow -= dt;
    if (isIgnite) timeIgnite -= dt;
    if (isStun) timeStun -= dt;
    if (isPoisoned) {
        timePoisoned -= dt;
        timeDamage_Poison -= dt;
        // At the default of 0 the first poison ticks in its first counted frame. The timer
        // restarts at the full interval, so a late tick is not made up for and one frame starts at
        // most one tick.
        if (timeDamage_Poison <= 0) {
            StartRoutine(onStackPoisonous());
            timeDamage_Poison = startTimeDamage_Poison;
        }
    }
    if (isBlinded) timeBlinded -= dt;
}

// A time of exactly 0 counts as over, so an effect taken with no time loses its flag in the next
// check.
void Warrior_Effect::EndExpired() {
    if (timeSlow <= 0) isSlow = false;
    if (timeStun <= 0) isStun = false;
    if (timePoisoned <= 0) {
        isPoisoned = false;
        poisonStack = 0;
    }
    if (timeBlinded <= 0) isBlinded = false;
}

void Warrior_Effect::SetLights(engine::Color world, engine::Color hero) {
    if (auto* light = worldSight.Get()) light->color = world;
    if (auto* light = playerSight.Get()) light->color = hero;
}

engine::Routine Warrior_Effect::onStackPoisonous() {
    // An inactive hero takes no tick. A poisonDamage of 2.9 arrives as 2, and TakeDamage then
    // subtracts armor but takes at least 1.
    if (entity().IsActiveInTree())
        if (Warrior* hero = Hero()) hero->TakeDamage(static_cast<int32_t>(poisonDamage));
    co_await engine::WaitSeconds{kPoisonTickPause};
}

} // namespace game
