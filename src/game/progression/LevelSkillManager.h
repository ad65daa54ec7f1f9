#pragma once
// A card's level and its per-level texts; shows "LV n" and the description of the step the next pick
// applies on the card's child labels "LV" and "Des".
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"
#include "game/progression/LV.h"

namespace game {

class LevelSkillManager : public engine::Behaviour<LevelSkillManager> {
  public:
    /// One entry per card level (ten for a skill card).
    std::vector<LV> lv;
    LV curLv;
    /// The card's skill is learnt (or the scene keeps the card through the full-slots pruning).
    bool isActive = false;
    bool isUpgrade = false;
    /// 0 before the skill is learnt, +1 per pick.
    int32_t _lv = 0;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::UiText> textLv;
    engine::Ref<engine::UiText> textDes;
    engine::Ref<engine::UiText> Text_LV_MagicBook;

    void Start() override;
    void OnActivate() override;
    void Update() override;
    void Upgrade(bool upgrade);
    /// The entry shown at level `level`: past the last entry, the last one.
    const LV* EntryFor(int32_t level) const;

  private:
    void FindLabels();
    void Refresh();
};

} // namespace game
