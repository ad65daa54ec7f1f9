// Shadow clones: copies of the whole hero at its four sides that fight with its basic attack (and
// the few skills listed below) for a while, at a share of its damage. Everything that would make a
// copy count as a second hero (tag, body, magnet, level bar, health bar, lights) is taken off it.
#include <array>

#include "engine/core/World.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"
#include "game/hud/HealthBar.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillRoutines.h"
#include "game/skills/clone/Skill_Clone.h"

namespace game::skill_cast {

namespace {

using engine::Entity;

constexpr std::array<engine::Vec2, 4> kSides{{{3, 0}, {-3, 0}, {0, 3}, {0, -3}}};
constexpr float kEffectLife = 0.5f;
constexpr float kStep = 0.2f;

void Hide(const engine::Ref<Entity>& go) {
    if (Entity* g = go.Get()) g->Activate(false);
}

// Clones keep Ice and Fire Slash; every other skill is the hero's alone.
void SilenceSkills(SkillManager& s) {
    for (bool SkillManager::*flag :
         {&SkillManager::isSpear,           &SkillManager::isSkillBoom,   &SkillManager::isSkillLightArrow,
          &SkillManager::isSkillShuriken,   &SkillManager::isSkillKameha, &SkillManager::isSkillSkull,
          &SkillManager::isSkillSlash,      &SkillManager::isRain,        &SkillManager::isSkillFireShield,
          &SkillManager::isFreeFire,        &SkillManager::isSwordIce,    &SkillManager::isSkillFire,
          &SkillManager::isSkill_SoulSword, &SkillManager::isSkillQueen,  &SkillManager::isSkillThunder,
          &SkillManager::isSkillTornado,    &SkillManager::isSkillWater,  &SkillManager::isSkillWisp,
          &SkillManager::isSkill_EBall,     &SkillManager::isSinged,      &SkillManager::isStatikk})
        s.*flag = false;
    Hide(s.bubbleSlot);
    Hide(s.SwordSlot);
    Hide(s.FireShield);
    Hide(s.Skull);
}

} // namespace

void CloneActive(Warrior& hero, Entity& copy, float x, float y) {
    SkillManager* heroSkills = hero.sk.Get();
    auto* skills = copy.Get<SkillManager>();
    if (auto* sprite = copy.Get<engine::SpriteRenderer>(); sprite && heroSkills)
        sprite->color = heroSkills->skin_clone;
    if (auto* follow = copy.Get<Skill_Clone>()) {
        follow->SetEnabled(true);
        follow->FollowPlayer(&hero.entity(), x, y);
    }
    if (skills) {
        skills->isClone = false;
        Hide(skills->eball);
    }
    copy.SetTag("FakePlayer");
    if (auto* capsule = copy.Get<engine::CapsuleShape>()) capsule->isSensor = true;
    if (auto* levels = copy.Get<LevelSystem>()) levels->SetEnabled(false);
    auto* warrior = copy.Get<Warrior>();
    if (warrior) {
        if (HealthBar* bar = warrior->healthBar.Get()) bar->entity().Activate(false);
        const float share = heroSkills ? heroSkills->DamageClone : 1;
        warrior->baseDamage = hero.baseDamage * share;
        if (share > 0) warrior->startTimeBtwShots = hero.startTimeBtwShots / share;
    }
    if (skills) {
        skills->isMagnet = false;
        if (Entity* magnet = skills->Magnet.Get()) magnet->SetTag("Die");
    }
    if (auto* follow = copy.Get<Skill_Clone>()) follow->DestroyRigi();
    if (auto* sight = copy.Get<engine::Light2D>()) sight->SetEnabled(false);
    // The copied effects would take the world's light for their own and keep writing it, dark if
    // the hero was blind when the clone came.
    if (auto* effects = copy.Get<Warrior_Effect>()) effects->SetEnabled(false);
    if (skills) SilenceSkills(*skills);
}

// The clones end by a timed destruction rather than a routine of the hero's, so one still ends on
// time if the hero's routines are cut short.
engine::Routine SpawnClone(Warrior& w) {
    for (int i = 0; w.sk && i < w.sk->count_Clone; ++i) {
        if (i < static_cast<int>(kSides.size())) {
            const engine::Vec2 side = kSides[static_cast<size_t>(i)];
            const engine::Vec3 at = w.transform().Position() + engine::Vec3{side.x, side.y, 0};
            if (Entity* fx = w.sk->spawnef.Get())
                w.world().Destroy(w.world().Clone(fx, at, engine::Quat::Identity()), kEffectLife);
            Entity* copy = w.world().Clone(&w.entity(), at, engine::Quat::Identity());
            CloneActive(w, *copy, side.x, side.y);
            w.world().Destroy(copy, w.sk->cone_timelive);
        }
        co_await engine::WaitSeconds{kStep};
    }
}

} // namespace game::skill_cast
