#include "game/hud/HealthBar.h"

#include "engine/ui/TextFormat.h"

namespace game {

float HealthBar::Normalized() const {
    const engine::UiSlider* s = slider.Get();
    // A bar whose maximum is not set yet reads empty instead of dividing by zero.
    if (!s || !(s->maxValue > 0)) return 0;
    return engine::math::Clamp01(s->value / s->maxValue);
}

void HealthBar::Recolor() {
    const engine::Color c = Gradient.Evaluate(Normalized());
    if (auto* f = fill.Get()) f->color = c;
    // A slider that drives the fill image recolours it on every draw: give it the same gradient.
    if (auto* s = slider.Get()) s->fillGradient = Gradient;
}

void HealthBar::Start() {
    Recolor();
}

void HealthBar::SetMaxHealth(float health) {
    if (auto* s = slider.Get()) {
        s->maxValue = health;
        s->value = health;
    }
    Recolor();
}

void HealthBar::SetHealth(float health) {
    if (auto* s = slider.Get()) s->value = health;
    Recolor();
}

void HealthBar::SetMaxHealthBoss(float health) {
    SetMaxHealth(health);
    if (auto* t = curHealth.Get()) t->text = engine::TextFormat::Shortest(health);
}

void HealthBar::SetHealthBoss(float health) {
    SetHealth(health);
    if (auto* t = curHealth.Get()) t->text = engine::TextFormat::Shortest(health);
}

void HealthBar::SetName(const std::string& Name) {
    if (auto* t = EnemyName.Get()) t->text = Name;
}

void HealthBar::Deactive() {
    for (auto& part : chill)
        if (auto* p = part.Get()) p->Activate(false);
}

} // namespace game
