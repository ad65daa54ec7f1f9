// The strike family's members: each one's counter and ending.
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/Comfort.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/strike/Skill_Fire.h"
#include "game/skills/strike/Skill_Kameha.h"
#include "game/skills/strike/Skill_Slash.h"
#include "game/skills/strike/Skill_Spear.h"
#include "game/skills/strike/Skill_Thunder.h"

namespace game {

// SkillStrike's contact code calls this after the enemy was hit, and only while a stats object
// exists.
void Skill_Thunder::Count(Stat_Skill_Manager& stats, float dmg) {
    stats.SkillThunder(dmg);
}

void Skill_Thunder::OnActivate() {
    SkillStrike::OnActivate();
    const bool soft = Comfort::Of(world()).reduceFlashing;
    if (auto* light = Get<engine::Light2D>()) {
        // A negative value means the light has not been read yet. The full intensity is stored
        // once and each life is set from it; scaling the current intensity instead would dim a
        // reused strike again and again, from 1 to 0.45 to 0.2025.
        if (lightIntensity < 0) lightIntensity = light->intensity;
        light->intensity = soft ? lightIntensity * softened : lightIntensity;
    }
    // The alpha is written in both cases, because a reused strike may still carry the softened
    // value from a life before the setting changed.
    if (auto* sprite = entity().FindInChildren<engine::SpriteRenderer>(true))
        sprite->color.a = soft ? softened : 1.0f;
}

void Skill_Kameha::Count(Stat_Skill_Manager& stats, float dmg) {
    stats.SkillKameha(dmg);
}

void Skill_Fire::Count(Stat_Skill_Manager& stats, float dmg) {
    stats.SkillFire(dmg);
}
void Skill_Fire::Scale(float, float s) {
    // Sets the scale outright and does not multiply the present one, so repeated calls do not add
    // up.
    transform().SetLocalScale({s, s, 0});
}

void Skill_Slash::Count(Stat_Skill_Manager& stats, float dmg) {
    stats.SkillSlash(dmg);
}
void Skill_Slash::AskForEnd() {
    world().pool().Return(&entity(), timeDestroy);
}
void Skill_Slash::AfterHit() {
    world().Destroy(&entity(), timeDestroy);
}

void Skill_Spear::Count(Stat_Skill_Manager& stats, float dmg) {
    stats.SkillSpear(dmg);
}
void Skill_Spear::OnDeactivate() {
    if (auto* trail = trailRenderer.Get()) trail->Clear();
}

} // namespace game
