#include "game/skills/area/Skill_RingOfFire.h"

#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/area/AreaHit.h"

namespace game {

void Skill_RingOfFire::OnActivate() {
    damage = 0;
    canAddenemy = true;
    Enemies.clear();
}

// An enemy with two colliders on its object is still one enemy: it is listed (and hastens the
// burn) once.
void Skill_RingOfFire::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!canAddenemy || !enemy.HasTag("Enemy") || Contains(Enemies, &enemy)) return;
    Enemies.emplace_back(&enemy);
    timeDealdamage *= 0.5f;
}

void Skill_RingOfFire::OnSensorEnd(engine::Shape& other) {
    RemoveFirst(Enemies, &other.entity());
}

void Skill_RingOfFire::Update() {
    timeDealdamage -= engine::Time::DeltaTime();
    if (timeDealdamage <= 0 && !Enemies.empty()) Burn();
}

// Everyone listed burns once, the dead leave; an enemy gone back to its pool meanwhile (it left no
// exit) leaves too instead of burning wherever it is now.
void Skill_RingOfFire::Burn() {
    canAddenemy = false;
    Stat_Skill_Manager* stats = Stat_Skill_Manager::stats.Get();
    for (size_t i = 0; i < Enemies.size();) {
        engine::Entity* go = Enemies[i].Get();
        auto* e = go && go->IsActiveInTree() ? go->Get<Enemy>() : nullptr;
        if (e) {
            e->TakeDamge(damage);
            if (stats) stats->SkillMolotov(damage);
            area_hit::Flash(effectHit, go->transform.Position());
        }
        if (!e || e->curHealth <= 0) {
            Enemies.erase(Enemies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    canAddenemy = true;
    timeDealdamage = startTimeDealDamage;
}

} // namespace game
