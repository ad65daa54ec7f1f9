/*
 * Compares game time with the director's boss schedule each frame and raises a banner at most once
 * per call. m_warned, indexed like bossCalls, stops repeats, and m_hideAt holds the time the
 * banner goes down.
 */
#include "game/hud/BossAlert.h"

#include "engine/core/Time.h"
#include "game/enemies/Enemy.h"
#include "game/meta/SoundManager.h"
#include "game/spawning/SpawnDirector.h"

namespace game {

void BossAlert::Update() {
    const SpawnDirector* d = director.Get();
    const double now = engine::Time::GameTime();
    // Done before the director check, so a banner already up still goes down without a director;
    // -1 means nothing to hide.
    if (m_hideAt >= 0 && now >= m_hideAt) {
        if (auto* b = banner.Get()) b->Activate(false);
        m_hideAt = -1;
    }
    if (!d) return;
    if (m_warned.size() < d->bossCalls.size()) m_warned.resize(d->bossCalls.size(), false);
    for (size_t i = 0; i < d->bossCalls.size(); ++i) {
        // With a call at 60 and leadTime 3, the warning can start from 57 up to but not including
        // 60.
        const double at = d->bossCalls[i].at;
        // A call already past (a warning lost to a long frame) is not worth a late banner.
        if (m_warned[i] || now < at - leadTime || now >= at) continue;
        m_warned[i] = true;
        Warn(i, at);
    }
}

std::string BossAlert::NameOf(size_t index) const {
    const SpawnDirector* d = director.Get();
    if (!d || index >= d->bossCalls.size()) return {};
    const engine::Entity* tpl = d->bossCalls[index].boss.Get();
    const Enemy* e = tpl ? tpl->Get<Enemy>() : nullptr;
    if (e && !e->EnemyName.empty()) return e->EnemyName;
    return "A boss";
}

void BossAlert::Warn(size_t index, double arrival) {
    if (auto* label = t_name.Get()) label->text = NameOf(index);
    if (auto* b = banner.Get()) b->Activate(true);
    // One banner serves every call, so a later warning overwrites both the name and the hide time.
    m_hideAt = arrival;
    if (SoundManager* sm = SoundManager::instance.Get())
        if (const engine::AudioClip* clip = sm->Clip(sound)) sm->PlaySound(*clip, volume);
}

} // namespace game
