/*
 * Sensor events keep a list of the hero and enemies inside the mouth, slow them on entry and undo
 * that on a real exit. An enemy's solid shape is turned into a sensor while it is held, and
 * m_flipped notes this so that the end event the change causes is not taken for leaving.
 * Yummy_yummy works through the same list, then empties both.
 */
#include "game/bosses/mini/Glutmon_Absorb.h"

#include <algorithm>

#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"

namespace game {

namespace {

// Something with neither component counts as alive and stays listed until it leaves.
bool Alive(const engine::Entity& go) {
    if (const auto* e = go.Get<Enemy>()) return e->curHealth > 0;
    if (const auto* w = go.Get<Warrior>()) return w->curHealth > 0;
    return true;
}

// The result tells OnSensorEnd whether the entity was listed at all.
bool Erase(std::vector<engine::Ref<engine::Entity>>& list, const engine::Entity* go) {
    const auto before = list.size();
    std::erase_if(list, [go](const auto& r) { return r.Get() == go; });
    return list.size() != before;
}

} // namespace

bool Glutmon_Absorb::Has(const engine::Entity* go) const {
    return std::any_of(trapped.begin(), trapped.end(), [go](const auto& r) { return r.Get() == go; });
}

void Glutmon_Absorb::Update() {
    // The null test has to come first, because Alive dereferences the entry.
    std::erase_if(trapped, [](const auto& r) { return !r || !Alive(*r.Get()); });
}

void Glutmon_Absorb::OnSensorBegin(engine::Shape& other) {
    engine::Entity* go = &other.entity();
    // A second contact of a listed entity changes nothing, so the bite hits it once.
    if (Has(go)) return;
    if (go->HasTag("Player")) {
        if (auto* ef = go->Get<Warrior_Effect>()) ef->TakeEffectSlow(0.5f, 5, true);
        trapped.emplace_back(go);
    } else if (go->HasTag("Enemy")) {
        auto* e = go->Get<Enemy>();
        if (!e) return;
        if (auto* ef = e->ef.Get()) {
            ef->isSlow = true;
            ef->timeSlow = 5;
        }
        e->speed = 0.5f;
        // A shape that is already a sensor is not noted, so its first end event counts as leaving.
        if (!other.isSensor) {
            other.isSensor = true;
            m_flipped.emplace_back(go);
        }
        trapped.emplace_back(go);
    }
}

void Glutmon_Absorb::OnSensorEnd(engine::Shape& other) {
    engine::Entity* go = &other.entity();
    // Erasing uses up the note: the first end event is swallowed and the next one releases the
    // enemy. If the shape is solid again or the mouth is off, even the first one releases it.
    if (Erase(m_flipped, go) && other.isSensor && Enabled() && entity().IsActiveInTree()) return;
    if (!Erase(trapped, go)) return;
    if (go->HasTag("Player")) {
        if (auto* ef = go->Get<Warrior_Effect>()) ef->TakeEffectSlow(0, 0, false);
    } else if (auto* e = go->Get<Enemy>()) {
        LetGo(*e, other);
    }
}

void Glutmon_Absorb::LetGo(Enemy& e, engine::Shape& hull) {
    if (auto* ef = e.ef.Get()) {
        ef->isSlow = false;
        ef->timeSlow = 0;
    }
    e.speed = 0;
    hull.isSensor = false;
}

void Glutmon_Absorb::Yummy_yummy(int32_t currentDamage) {
    Enemy* glutmon = transform().Parent() ? transform().Parent()->entity().Get<Enemy>() : nullptr;
    // Bites kill, and a death may change the list: work on a copy.
    const auto bitten = trapped;
    for (const auto& ref : bitten) {
        engine::Entity* go = ref.Get();
        if (!go) continue;
        if (go->HasTag("Player")) {
            if (auto* w = go->Get<Warrior>()) w->TakeDamage(2 * currentDamage);
        } else if (go->HasTag("Enemy")) {
            auto* e = go->Get<Enemy>();
            if (!e) continue;
            // Read before the blow, which is one more than the full health: an enemy with 35 is
            // hit for 36 and Glutmon gains 35.
            const float h = e->curHealth;
            e->TakeDamge(h + 1);
            if (glutmon) glutmon->curHealth += h;
            // A shield saved it: it leaves the emptied mouth, so it walks and pushes again.
            if (e->curHealth > 0)
                if (auto* hull = go->Get<engine::Shape>()) LetGo(*e, *hull);
        }
    }
    // A later end event for a bitten enemy finds it in neither list and does nothing, hence the
    // release of survivors above.
    trapped.clear();
    m_flipped.clear();
}

} // namespace game
