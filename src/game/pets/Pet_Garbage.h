#pragma once
// The experience collector: asleep until the hero first touches it, then it fetches gems into its
// own store and, once full, follows the hero and empties the store into the hero at the next touch.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/render/TextMesh.h"

namespace game {

class Pet_Garbage : public engine::Behaviour<Pet_Garbage> {
  public:
    static constexpr float kFollowEvery = 30;
    static constexpr float kSearchEvery = 0.5f;
    /// Capacity added each time the store is emptied.
    static constexpr float kCapacityStep = 100;
    /// Seconds of the walk to a gem.
    static constexpr float kFetchSeconds = 2;

    engine::Ref<engine::Animator> anim;
    /// The hero, set on first contact.
    engine::Ref<engine::Entity> player;
    /// Leash distance to the hero.
    float maxDistance = 6;
    /// Gems seen by the last search.
    std::vector<engine::Ref<engine::Entity>> exps;
    /// The gem to fetch, or none.
    engine::Ref<engine::Entity> expNext;
    /// Search radius for gems.
    float range = 8;
    bool isActive = false;
    bool expFull = false;
    /// Stored experience.
    float exp = 0;
    float expMax = 100;
    /// Label above the pet.
    engine::Ref<engine::TextMesh> curExp;
    /// Multiplier on collected gems.
    float rate = 1.1f;

    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    /// Sets the animator trigger "Take".
    void AnimationTakeExp();
    void FollowPlayer();
    void FindExp();

  private:
    void OnHero(engine::Entity& hero);
    void OnGem(engine::Entity& gem);
    void ShowStore();
    void Show(const char* text, engine::Color color);
};

} // namespace game
