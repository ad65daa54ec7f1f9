#pragma once
// The strike family (thunder strikes, fire patches, beams, slashes, spears): a contact object that
// hits every enemy entering it, once per entry, and ends after `timeDestroy`. It homes only once
// Seek gave it a target; no cast does, so strikes stay put, ride their parent or follow a tween.
// Members differ in their results counter, their damage reset and how they end (see each header).
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"

namespace game {

class Stat_Skill_Manager;

class SkillStrike : public engine::Component {
  public:
    /// Replaced by the template; the cast writes the real value after the take.
    float damage = 50;
    /// Units per second while homing.
    float speed = 10;
    /// Hit flash copied where the strike is at each hit; may be empty.
    engine::Ref<engine::Entity> effectDestroy;
    /// Keeps its rotation while homing.
    bool BulletNotRotation = false;
    /// Seconds: the life after its first frame, and the delay of its return after a hit.
    float timeDestroy = 0;

    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Seek(engine::Entity* go) { target = go; }
    void Damage(float value) { damage = value; }
    /// The hit operation: the enemy's own damage intake, if it is one.
    void Damage(engine::Entity* enemy);

  protected:
    /// Adds one hit to the skill's results counter; none by default.
    virtual void Count(Stat_Skill_Manager&, float) {}
    /// Whether a new life starts from 0 damage (the cast writes it); else the template's stays.
    virtual bool ResetsDamage() const { return true; }
    /// The strike's end, asked for every frame: by default its destruction `timeDestroy` later.
    virtual void AskForEnd();
    /// What follows a hit: by default the pool takes it back `timeDestroy` later.
    virtual void AfterHit();

    engine::Ref<engine::Animator> _animator;

  private:
    void Home();

    engine::Ref<engine::Entity> target;
    engine::Vec2 dir2;
};

} // namespace game
