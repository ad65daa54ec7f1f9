#pragma once
// The in-run stats table: rewrites its labels every frame while its panel is shown, so the numbers
// follow every card, item and power-up at once. It sits on the panel's own object.
#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class Warrior;
class ADSManager;
class LevelSkillManager;
class LevelSystem;
class RegenSystem;

class StatsManager : public engine::Behaviour<StatsManager> {
  public:
    engine::Ref<Warrior> warrior;
    /// Continues left ("AdsManager").
    engine::Ref<ADSManager> _AdsManager;
    /// Not used.
    engine::Ref<LevelSkillManager> levelSkillManager;
    /// Found on the hero before the first frame.
    engine::Ref<LevelSystem> levelSystem;
    /// Found on the hero before the first frame.
    engine::Ref<RegenSystem> _regenSystem;

    engine::Ref<engine::UiText> maxHealth;
    engine::Ref<engine::UiText> baseDamage;
    engine::Ref<engine::UiText> moveSpeed;
    engine::Ref<engine::UiText> attackSpeed;
    engine::Ref<engine::UiText> critical;
    engine::Ref<engine::UiText> expGain;
    engine::Ref<engine::UiText> regen;
    engine::Ref<engine::UiText> godHand;
    engine::Ref<engine::UiText> luck;
    engine::Ref<engine::UiText> revive;
    engine::Ref<engine::UiText> armor;

    void Start() override;
    /// Every label whose source is there; the others keep their text.
    void Update() override;
};

} // namespace game
