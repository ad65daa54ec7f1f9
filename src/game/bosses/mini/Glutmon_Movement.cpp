/*
 * A cooldown in Update sets off the roar, and the named calls then run one bite: open, bite,
 * close. Opening disarms and halts Glutmon and switches both zones on; closing reverses this.
 * m_open ties the calls together, so a bite or a close without an opening does nothing.
 */
#include "game/bosses/mini/Glutmon_Movement.h"

#include "engine/core/Time.h"
#include "game/bosses/BossKit.h"
#include "game/bosses/mini/Glutmon_Absorb.h"
#include "game/bosses/mini/Glutmon_Cyclone.h"
#include "game/enemies/Enemy.h"
#include "game/hud/ScreenShake.h"

namespace game {

void Glutmon_Movement::Start() {
    if (!g_anim) g_anim = Get<engine::Animator>();
    if (!g_enemy) g_enemy = Get<Enemy>();
}

void Glutmon_Movement::Update() {
    if (const Enemy* e = g_enemy.Get(); !e || e->isDead) return;
    // The cooldown starts at 0, so the first roar comes at once.
    if (skill_cd <= 0) {
        if (auto* a = g_anim.Get()) a->SetTrigger("Roar");
        skill_cd = startSkill_cd;
    } else {
        skill_cd -= engine::Time::DeltaTime();
    }
}

void Glutmon_Movement::MouthOpened() {
    Enemy* e = g_enemy.Get();
    // A second opening would store the zeroed damage in curDamage and lose the real value.
    if (!e || m_open) return;
    m_open = true;
    curDamage = e->damage;
    e->damage = 0;
    e->canmove = false;
    e->canFlip = false;
    if (auto* z = CycloneZone.Get()) z->Activate(true);
    if (auto* z = MouthZone.Get()) z->Activate(true);
    bosses::PlayBossSound("boss_glutmon_roar", 0.6f);
    ScreenShake::KickLive(0.4f);
}

void Glutmon_Movement::Yummy() {
    if (!m_open) return;
    if (auto* mouth = MouthZone ? MouthZone->Get<Glutmon_Absorb>() : nullptr) {
        mouth->Yummy_yummy(curDamage);
        bosses::PlayBossSound("boss_glutmon_bite", 0.7f);
    }
}

void Glutmon_Movement::MouthClosed() {
    Enemy* e = g_enemy.Get();
    if (!e || !m_open) return;
    m_open = false;
    e->damage = curDamage;
    // Glutmon_Absorb checks that it is active, so from here on an end event for a flipped enemy
    // releases it.
    if (auto* z = MouthZone.Get()) z->Activate(false);
    if (auto* z = CycloneZone.Get()) {
        z->Activate(false);
        // Emptied by hand, so that nothing caught in this opening is pulled in the next one
        // without entering again.
        if (auto* c = z->Get<Glutmon_Cyclone>()) c->trapped.clear();
    }
    e->canFlip = true;
    e->canmove = true;
}

bool Glutmon_Movement::CallOperation(std::string_view name) {
    if (name == "MouthOpened")
        MouthOpened();
    else if (name == "Yummy")
        Yummy();
    else if (name == "MouthClosed")
        MouthClosed();
    else
        return false;
    return true;
}

} // namespace game
