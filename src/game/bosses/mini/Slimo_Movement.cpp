/*
 * Update runs two cooldowns, one for the leap and one for the spit. JumpTask plays the leap as a
 * tween sequence that also places, fades and arms the shock-wave zone, while the routine itself
 * waits to give the boss its movement and colliders back. Start moves the zone out from under the
 * boss so that it can lie at the landing spot; the activation, death and destroy paths therefore
 * have to look after it separately.
 */
#include "game/bosses/mini/Slimo_Movement.h"

#include "game/hud/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/BossKit.h"
#include "game/bosses/mini/Slime_Earthquake.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {

constexpr float kJumpSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
// Matches the whole sequence, 1.5 s of leap and three fades of 0.5 s; these change together.
constexpr int kGroundedMs = 3000;
constexpr float kResetAlpha = 0.5f;

engine::Tween Fade(engine::Entity* zone, float alpha) {
    // The tween holds a reference and tests it at each call, so a destroyed zone reads as 0 and is
    // not written to.
    engine::Ref<engine::Entity> z = zone;
    auto get = [z] {
        const auto* s = z ? z->Get<engine::SpriteRenderer>() : nullptr;
        return s ? s->color.a : 0.0f;
    };
    auto set = [z](float a) {
        if (auto* s = z ? z->Get<engine::SpriteRenderer>() : nullptr) s->color.a = a;
    };
    return engine::Tweens::To(get, set, alpha, kFadeSeconds).SetLink(zone);
}

engine::Shape* ColliderOf(engine::Entity* go) {
    return go ? go->Get<engine::Shape>() : nullptr;
}

} // namespace

namespace bosses {

int32_t QuakeDamage(double distance, int32_t bossDamage) {
    // The fraction is dropped once, after adding: distance 10 and damage 20 give 12.5 + 25 = 37.5,
    // so 37.
    return static_cast<int32_t>(distance * 1.25 + static_cast<double>(bossDamage) * 1.25);
}

float QuakeScale(float distance) {
    // Up to 37.5 the scale is 15, a leap of 40 gives 16, and from 50 on it is 20.
    return std::clamp(0.4f * distance, 15.0f, 20.0f);
}

} // namespace bosses

void Slimo_Movement::Start() {
    if (!s_anim) s_anim = Get<engine::Animator>();
    if (!s_enemy) s_enemy = Get<Enemy>();
    if (!col2d) col2d = Get<engine::Shape>();
    // Taken once, so later changes to the enemy's damage do not reach the shock wave.
    if (const Enemy* e = s_enemy.Get()) s_damage = e->damage;
    if (engine::Entity* zone = EarthquakeZone.Get())
        if (zone->transform.Parent() == &transform()) zone->transform.SetParent(nullptr, true);
}

// A leap cut short (the boss killed after its zone went live) never gets to switch the zone off.
void Slimo_Movement::OnActivate() {
    // Passed over while the zone is still under the boss, that is, until Start has moved it out.
    if (engine::Entity* zone = EarthquakeZone.Get(); zone && zone->transform.Parent() != &transform())
        ShowEarthquake(true);
}

void Slimo_Movement::OnDeactivate() {
    ShowEarthquake(false);
}

// A zone moved out into the world does not go with the boss, so it is destroyed here.
void Slimo_Movement::OnDestroy() {
    if (engine::Entity* zone = EarthquakeZone.Get(); zone && zone->transform.Parent() != &transform())
        world().Destroy(zone);
}

void Slimo_Movement::ShowEarthquake(bool on) {
    engine::Entity* zone = EarthquakeZone.Get();
    if (!zone) return;
    // The collider goes off before the zone is activated, so it appears harmless.
    ActiveEarthquake(false);
    if (auto* s = zone->Get<engine::SpriteRenderer>()) s->color.a = 0;
    zone->Activate(on);
}

void Slimo_Movement::Update() {
    Enemy* e = s_enemy.Get();
    // The check for an active zone keeps this from repeating on every frame after death.
    if (e && e->isDead && EarthquakeZone && EarthquakeZone->IsSelfActive()) ShowEarthquake(false);
    if (!e || e->isDead) return;
    if (!player) player = e->target;
    const float dt = engine::Time::DeltaTime();
    if (jump_cd <= 0) {
        Jump();
        // Restarts even when there is no player to leap at. Both cooldowns start at 0, and the
        // spit comes at half the leap's interval, 4 s for 8.
        jump_cd = startJump_cd;
    } else {
        jump_cd -= dt;
    }
    if (acid_cd <= 0) {
        if (auto* a = s_anim.Get()) a->SetTrigger("acid");
        acid_cd = startJump_cd * 0.5f;
    } else {
        acid_cd -= dt;
    }
}

void Slimo_Movement::Jump() {
    if (player) StartRoutine(JumpTask());
}

// From the start, the landing comes at 1.5 s, the zone dims until 2 s, brightens until 2.5 s and
// can hurt from then until 3 s, while it fades out.
engine::Routine Slimo_Movement::JumpTask() {
    Enemy* e = s_enemy.Get();
    engine::Entity* zone = EarthquakeZone.Get();
    if (!e || !player) co_return;
    // Copied now, so the leap goes to where the hero stood and can be dodged.
    const engine::Vec3 hero = player->transform.Position();
    const engine::Vec3 self = transform().Position();
    ResetEarthquake();
    SetBodyColliders(false);
    if (auto* a = s_anim.Get()) a->SetTrigger("jumpAttack");
    e->canmove = false;
    if (auto* body = e->rb.Get()) body->SetVelocity({});
    const float d = engine::Vec2::Distance({hero.x, hero.y}, {self.x, self.y});
    if (auto* quake = zone ? zone->Get<Slime_Earthquake>() : nullptr)
        quake->damage = bosses::QuakeDamage(static_cast<double>(d), s_damage);
    const engine::Vec3 landing{hero.x, hero.y, self.z};
    const float scale = bosses::QuakeScale(d);
    // The callbacks run later and test this reference, as the boss may be gone by then.
    engine::Ref<Slimo_Movement> me = this;
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Jump(&entity(), landing, d * 0.6f, 1, kJumpSeconds));
    // Placed at time 0, so the zone marks the landing spot during the whole leap, at the alpha
    // ResetEarthquake gave it.
    seq.InsertCallback(0, [zone = engine::Ref<engine::Entity>(zone), landing, scale] {
        if (!zone) return;
        zone->transform.SetPosition(landing);
        zone->transform.SetLocalScale({scale, scale, 1});
    });
    if (zone) {
        seq.Append(Fade(zone, 0.2f));
        seq.Append(Fade(zone, 1));
        seq.AppendCallback([me] {
            if (me) me->ActiveEarthquake(true);
        });
        seq.Append(Fade(zone, 0));
        seq.AppendCallback([me] {
            if (me) me->ActiveEarthquake(false);
        });
    }
    seq.SetLink(&entity());
    co_await engine::WaitRealMs{kGroundedMs};
    e->canmove = true;
    SetBodyColliders(true);
}

// The acid's collider is switched along with the body's, so neither touches anything in the air.
void Slimo_Movement::SetBodyColliders(bool on) {
    if (auto* c = col2d.Get()) c->SetEnabled(on);
    if (auto* c = ColliderOf(acid.Get())) c->SetEnabled(on);
}

void Slimo_Movement::ActiveEarthquake(bool ok) {
    if (auto* c = ColliderOf(EarthquakeZone.Get())) c->SetEnabled(ok);
    // Sound and shake belong to switching on; putting the zone away is silent.
    if (ok) bosses::PlayBossSound("boss_slimo_land", 0.8f);
    if (ok) ScreenShake::KickLive(0.9f);
}

void Slimo_Movement::ResetEarthquake() {
    engine::Entity* zone = EarthquakeZone.Get();
    if (!zone) return;
    zone->transform.SetPosition(transform().Position());
    zone->transform.SetLocalScale({1, 1, 1});
    if (auto* s = zone->Get<engine::SpriteRenderer>()) s->color.a = kResetAlpha;
}

void Slimo_Movement::AcidAttack() {
    if (auto* a = acid ? acid->Get<engine::Animator>() : nullptr) a->SetTrigger("Attack");
    bosses::PlayBossSound("boss_slimo_acid", 0.5f);
}

bool Slimo_Movement::CallOperation(std::string_view name) {
    if (name != "AcidAttack") return false;
    AcidAttack();
    return true;
}

} // namespace game
