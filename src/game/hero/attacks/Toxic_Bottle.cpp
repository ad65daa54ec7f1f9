#include "game/hero/attacks/Toxic_Bottle.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/EnemyList.h"

namespace game {

// A bottle that broke last time lost its body; it gets a fresh one to fly again. The last cloud's
// list goes too: its enemies left no exit when the bottle went back to the pool.
void Toxic_Bottle::OnActivate() {
    Enemies.clear();
    rb = Get<engine::Body>();
    if (!rb) {
        auto* body = entity().Add<engine::Body>();
        body->gravityScale = 0;
        rb = body;
    }
    anim = Get<engine::Animator>();
    spriteRenderer = entity().FindInChildren<engine::SpriteRenderer>();
    if (auto* sprite = spriteRenderer.Get()) sprite->color = colorstart;
    damage = 0;
}

void Toxic_Bottle::Start() {
    world().pool().Return(&entity(), 7);
    anim = Get<engine::Animator>();
    rb = Get<engine::Body>();
}

// Taking the body away re-files the collider as a static one: the physics ends the contacts it had
// (exit calls inside the removal) and reports them afresh at the next step. Neither is a real exit or
// entry, so the enemies inside keep their place and gain no extra stack.
void Toxic_Bottle::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy") || Contains(Enemies, &enemy)) return;
    if (auto* body = rb.Get(); body && body->Enabled()) {
        // The bottle stops where it broke.
        m_breaking = true;
        body->RemoveBody();
        m_breaking = false;
    }
    if (auto* a = anim.Get(); a && a->Controller()) a->SetTrigger("Exploded");
    world().pool().Return(&entity(), timeDestroy);
    if (auto* effect = enemy.Get<Enemy_Effect>()) {
        effect->poisonLimit = poisonLimit;
        if (effect->poisonStack < poisonLimit) effect->poisonStack += 1;
    }
    Enemies.emplace_back(&enemy);
}

void Toxic_Bottle::OnSensorEnd(engine::Shape& other) {
    if (!m_breaking) RemoveFirst(Enemies, &other.entity());
}

void Toxic_Bottle::Update() {
    for (size_t i = 0; i < Enemies.size();) {
        engine::Entity* enemy = Enemies[i].Get();
        if (!enemy) {
            ++i;
            continue;
        }
        auto* effect = enemy->Get<Enemy_Effect>();
        if (effect) effect->TakeEffectPoison(damage, TimePoisonous, true);
        const auto* e = enemy->Get<Enemy>();
        if (e && e->curHealth <= 0) {
            Enemies.erase(Enemies.begin() + static_cast<std::ptrdiff_t>(i));
            if (effect) {
                effect->isPoisoned = false;
                effect->poisonStack = 0;
            }
            continue;
        }
        ++i;
    }
}

} // namespace game
