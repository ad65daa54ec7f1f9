#pragma once
// The hero's health bar and the one boss bar shared by all bosses (tagged "HealthBar_Boss").
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace game {

class HealthBar : public engine::Behaviour<HealthBar> {
  public:
    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiImage> fill;
    /// Fill colour over the bar's normalised value.
    engine::Gradient Gradient;
    bool isboss = false;
    /// What a boss shows and hides.
    std::vector<engine::Ref<engine::Entity>> chill;
    /// Boss bar only: health as a number.
    engine::Ref<engine::UiText> curHealth;
    engine::Ref<engine::UiText> EnemyName;

    void Start() override;
    void SetMaxHealth(float health);
    void SetHealth(float health);
    void SetMaxHealthBoss(float health);
    void SetHealthBoss(float health);
    void SetName(const std::string& Name);
    void Deactive();

    /// value / maximum, or 0 for a bar without a maximum.
    float Normalized() const;

  private:
    void Recolor();
};

} // namespace game
