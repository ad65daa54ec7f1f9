// The skill casts that take time: throws, volleys and waves with waits between their objects. Each
// reads the table again after every wait, so cards taken meanwhile count.
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/hero/attacks/Boom.h"
#include "game/skills/SkillCast.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillRoutines.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/skills/strike/SkilShuriken.h"
#include "game/skills/strike/SkillArrowLight.h"
#include "game/skills/strike/Skill_Slash.h"
#include "game/skills/strike/Skill_Spear.h"
#include "game/skills/strike/Skill_Water_ic.h"

namespace game {

namespace {

using engine::Entity;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::WaitSeconds;

constexpr float kShurikenSpeed = 15;
constexpr float kSpearFlight = 10; // s for a spear's whole crossing

// Sends one pooled shuriken from the hero toward `aim`; without a template, or without a
// SkilShuriken on the copy, nothing is launched. Thrower, velocity and damage are set on every
// throw because a reused star may still hold those of its last flight.
void Throw(Warrior& w, Entity* tpl, Vec3 aim) {
    const Vec3 from = w.transform().Position();
    Entity* go = tpl ? w.world().pool().Take(tpl, from, Quat::Identity()) : nullptr;
    auto* star = go ? go->Get<SkilShuriken>() : nullptr;
    if (!star) return;
    const Vec2 dir = cast::Direction(from, aim);
    star->player = &w.entity();
    if (auto* body = star->rb.Get()) body->SetVelocity(dir * kShurikenSpeed);
    // Take placed the star unrotated, so this relative turn ends at the aim angle itself.
    go->transform.Rotate({0, 0, cast::AimAngle(dir)});
    star->Damage(w.baseDamage);
}

/// One spear of a wave: taken at `from`, tweened by `flight`, back to the pool after its own time.
void LaunchSpear(Warrior& w, Entity* tpl, Vec3 from, Vec3 flight, float damage) {
    Entity* go = tpl ? w.world().pool().Take(tpl, from, Quat::Identity()) : nullptr;
    if (!go) return;
    // `flight` is a distance, not a speed: 300 over 10 s averages 30 units a second, 200 averages
    // 20.
    engine::Tweens::MoveBy(go, flight, kSpearFlight);
    auto* spear = go->Get<Skill_Spear>();
    // timeDestroy can end the spear before its tween is over; a copy without Skill_Spear stays for
    // the full 10 s.
    w.world().pool().Return(go, spear ? spear->timeDestroy : kSpearFlight);
    if (spear) spear->damage = damage;
}

} // namespace

// Throws at one enemy after another by index. The combo flag is read once, so a combo won during
// the volley waits for the next cast, while the count is read again on each turn.
engine::Routine Warrior::SpawnShuiken() {
    const bool combo = cast::Owns(*this, &Skill_Combo::isComboShuriken);
    for (int i = 0; sk && i < sk->countShuirken; ++i) {
        Entity* enemy = cast::EnemyAt(*this, i);
        // The first index without an enemy ends the volley; later indexes are not tried.
        if (!enemy) co_return;
        const Vec3 at = enemy->transform.Position();
        if (combo) {
            // Three stars aimed along a diagonal: an enemy at (4, 2) gives aims at (3, 1), (4, 2)
            // and (5, 3).
            for (int j = -1; j <= 1; ++j) {
                const auto o = static_cast<float>(j);
                Throw(*this, sk->Shuriken.Get(), {at.x + o, at.y + o, at.z});
            }
        } else {
            Throw(*this, sk->Shuriken.Get(), at);
        }
        co_await WaitSeconds{combo ? 0.3f : 0.2f};
    }
}

// Waits 3 s, then places ten swords at rest around the muzzle, 36 degrees and 0.5 s apart, and at
// the end raises the ready flag that CastSwordIce cleared. That takes about 3 + 10 * 0.5 = 8 s,
// during which CastSwordIce cannot start a second volley.
engine::Routine Warrior::SpawnSwordIce() {
    co_await WaitSeconds{3};
    for (int a = 0; a < 360; a += 36) {
        if (!sk) co_return;
        Entity* tpl = sk->SwordIce.Get();
        engine::Transform& muzzle = cast::Muzzle(*this);
        Entity* go = tpl ? world().pool().Take(tpl, muzzle.Position(),
                                               cast::Turned(transform().Rotation(), static_cast<float>(a)))
                         : nullptr;
        if (auto* sword = go ? go->Get<BL_SwordIce>() : nullptr) {
            sword->isCombo = true;
            sword->damage = baseDamage + sk->damage_SwordIce;
            sword->timeDestroy = 0.5f;
            // A pooled sword may still carry the velocity CastSwordIce gave it, and a combo sword
            // has to start at rest.
            if (auto* body = sword->rb.Get()) body->SetVelocity({});
        }
        co_await WaitSeconds{0.5f};
    }
    if (sk) sk->combo_SwordIce_isReady = true;
}

engine::Routine Warrior::SpawnBoom() {
    for (int i = 0; sk && i < sk->countBoom; ++i) {
        // Looked up again for every bomb, so the volley follows a change of target and ends when
        // there is none.
        Entity* t = target.Get();
        if (!t) co_return;
        Entity* tpl = sk->Boom.Get();
        if (!tpl) co_return;
        const Vec3 at = t->transform.Position();
        Entity* go = world().Clone(tpl, transform().Position(), Quat::Identity());
        if (auto* bomb = go->Get<Boom>()) {
            bomb->target = {at.x, at.y, 0};
            // Adds to the damage the copy came with. This relies on Clone making a fresh bomb each
            // time; a reused one would gain the bonus again on every throw.
            bomb->damage = bomb->damage + baseDamage + sk->damage_Boom;
            bomb->scale = sk->BoomScale;
        }
        co_await WaitSeconds{0.4f};
    }
}

engine::Routine Warrior::SpawnArrow() {
    if (!sk || sk->ArrowCount < 1) co_return;
    // Fixed for the whole volley, so arrows gained during it do not shift the angles. A step of 90
    // fires at 0, 90, 180 and 270 degrees.
    const int step = cast::AngleStep(sk->ArrowCount);
    for (int a = 0; a < 360; a += step) {
        // The table was last checked before a wait and may be gone by now.
        if (!sk) co_return;
        Entity* tpl = sk->LightArrow.Get();
        engine::Transform& muzzle = cast::Muzzle(*this);
        Entity* go = tpl ? world().pool().Take(tpl, muzzle.Position(),
                                               cast::Turned(transform().Rotation(), static_cast<float>(a)))
                         : nullptr;
        if (auto* arrow = go ? go->Get<SkillArrowLight>() : nullptr) {
            arrow->Damage(baseDamage);
            world().pool().Return(go, arrow->timeDestroy);
        }
        co_await WaitSeconds{0.03f};
    }
}

namespace skill_cast {

// Runs the two waves one after the other. The combo is asked about after the first wave, so one
// won while it flies still brings the second.
engine::Routine SkillGiao(Warrior& w) {
    for (int i = 0; w.sk && i < w.sk->count_Giao; ++i) {
        const Vec3 h = w.transform().Position();
        const auto r = static_cast<float>(w.world().random().Range(7, -7));
        // Starts 35 left of the hero and travels 300 right, so the full path ends 265 beyond where
        // the hero stood.
        LaunchSpear(w, w.sk->Giao.Get(), {h.x - 35, h.y + r, h.z}, {300, 0, 0},
                    w.baseDamage + w.sk->DamageGiao);
        co_await WaitSeconds{0.1f};
    }
    if (!cast::Owns(w, &Skill_Combo::ComboSpear)) co_return;
    for (int i = 0; w.sk && i < w.sk->count_Giao; ++i) {
        const Vec3 h = w.transform().Position();
        const auto r = static_cast<float>(w.world().random().Range(20, -20));
        // Starts 30 below the hero and climbs 200, so the full path ends 170 above.
        LaunchSpear(w, w.sk->Spear_Combo.Get(), {h.x + r, h.y - 30, h.z}, {0, 200, 0},
                    w.baseDamage + w.sk->DamageGiao);
        co_await WaitSeconds{0.1f};
    }
}

engine::Routine SkillRain(Warrior& w) {
    for (int i = 0; w.sk && i < w.sk->count_Rain; ++i) {
        SkillManager& s = *w.sk;
        // The landing height is centred about 2 below the hero: with rangeRain at 5 the bounds are
        // 3 and -7, against 5 and -5 for the sideways offset.
        const int b = w.world().random().Range(s.rangeRain - 2, -s.rangeRain - 2);
        const int m = w.world().random().Range(s.rangeRain, -s.rangeRain);
        const Vec3 h = w.transform().Position();
        Entity* tpl = s.Rain.Get();
        Entity* go =
            tpl ? w.world().pool().Take(tpl, {h.x + static_cast<float>(m), h.y + 20, h.z}, Quat::Identity())
                : nullptr;
        if (auto* star = go ? go->Get<Skill_Water_ic>() : nullptr) {
            // Keeps the star's own x, so it drops straight down from 20 above the hero to its
            // landing height.
            star->target = {go->transform.Position().x, h.y + static_cast<float>(b), 0};
            star->damage = w.baseDamage + s.DamageRain;
            star->isSlow = s.isSlowRain;
        }
        co_await WaitSeconds{0.05f};
    }
}

engine::Routine SkillSlash(Warrior& w) {
    const bool combo = cast::Owns(w, &Skill_Combo::isComboSlash);
    const float size = combo ? 1.5f : 1.0f;
    for (int i = 0; w.sk && i < w.sk->countSlash; ++i) {
        SkillManager& s = *w.sk;
        Entity* tpl = s.Slash.Get();
        engine::Transform& muzzle = cast::Muzzle(w);
        const Vec3 at = muzzle.Position() + Vec3{0, 0.5f * static_cast<float>(i), 0};
        Entity* go = tpl ? w.world().pool().Take(tpl, at, muzzle.Rotation()) : nullptr;
        if (go) {
            if (combo)
                if (auto* sprite = go->FindInChildren<engine::SpriteRenderer>(true))
                    sprite->color = {1, 0, 0, 1};
            // With the hero's sign at 1 the slashes go 1, -1, 1; with -1 they go -1, 1, -1. The
            // combo's size of 1.5 then makes the x scale 1.5 or -1.5.
            const float side = (i % 2 == 0 ? 1.0f : -1.0f) * cast::FacingSign(w);
            go->transform.SetLocalScale({size * side, size, size});
            if (Entity* holder = s.objectchill.Get()) go->transform.SetParent(&holder->transform);
            if (auto* slash = go->Get<Skill_Slash>()) slash->damage = w.baseDamage + s.DamageSlash;
        }
        co_await WaitSeconds{0.2f};
    }
}

} // namespace skill_cast

} // namespace game
