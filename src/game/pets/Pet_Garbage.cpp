/*
 * Collects experience through sensor contacts, with isActive and expFull as its state. A hero
 * contact sets the player reference that following depends on; gem contacts fill the store until
 * one finds it at capacity and sets expFull. Update then switches from the gem chosen by FindExp
 * to following the hero, until the next hero contact empties the store and clears the flag.
 */
#include "game/pets/Pet_Garbage.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextFormat.h"
#include "game/hero/NearestTagged.h"
#include "game/pets/PetKit.h"
#include "game/pickups/ExpDrop.h"
#include "game/progression/LevelSystem.h"

namespace game {

namespace {
constexpr engine::Color kAsleep{1, 0, 0, 1};
constexpr engine::Color kFull{0, 1, 0, 1};
} // namespace

void Pet_Garbage::Start() {
    if (!anim) anim = Get<engine::Animator>();
    Every(&Pet_Garbage::FollowPlayer, 0, kFollowEvery);
    Every(&Pet_Garbage::FindExp, 0, kSearchEvery);
    Show("Active me!!!", kAsleep);
}

void Pet_Garbage::FollowPlayer() {
    const engine::Entity* hero = player.Get();
    if (!isActive || !hero) return;
    pets::FollowStep(entity(), *hero, maxDistance);
}

void Pet_Garbage::FindExp() {
    if (!isActive) return;
    exps.clear();
    // The callback records the gems in exps while the same walk finds the nearest one.
    const NearestTagged nearest = FindNearestTagged(world(), "EXP", transform().Position(),
                                                    [this](engine::Entity* gem) { exps.emplace_back(gem); });
    if (nearest.count == 0) return;
    // A nearest gem beyond range clears the choice; with no gems at all, the return above leaves
    // expNext as it was.
    expNext = nearest.distance <= range ? nearest.object : nullptr;
}

void Pet_Garbage::Update() {
    engine::Entity* gem = expNext.Get();
    const engine::Entity* hero = player.Get();
    if (isActive && gem && !expFull) {
        if (hero && engine::Vec3::Distance(transform().Position(), hero->transform.Position()) > maxDistance)
            engine::Tweens::Move(&entity(), gem->transform.Position(), kFetchSeconds);
        pets::FaceTowardX(entity(), gem->transform.Position().x);
    } else if (expFull) {
        // Called every frame while full, in addition to the 30-second repeat, so the pet keeps
        // turning towards the hero.
        FollowPlayer();
    }
}

void Pet_Garbage::OnSensorBegin(engine::Shape& other) {
    engine::Entity& obj = other.entity();
    if (obj.HasTag("Player"))
        OnHero(obj);
    else if (obj.HasTag("EXP"))
        OnGem(obj);
}

void Pet_Garbage::OnHero(engine::Entity& hero) {
    player = &hero;
    isActive = true;
    // Replaces the start or full text even when there is nothing to hand over yet.
    ShowStore();
    if (!expFull) return;
    auto* levels = hero.Get<LevelSystem>();
    // Has to come before the store is zeroed. With 102 stored and a capacity of 100, the hero
    // gains 102 and the label then reads 0/200.
    if (levels) levels->curExp += exp;
    exp = 0;
    expMax += kCapacityStep;
    ShowStore();
    expFull = false;
    // The hero's own multiplier applies only from the first emptying on; until then the pet uses
    // its starting rate.
    if (levels) rate = levels->expReceived;
}

// The capacity is checked before adding, so the last gem may overfill the store.
void Pet_Garbage::OnGem(engine::Entity& gem) {
    AnimationTakeExp();
    if (exp < expMax) {
        const auto* drop = gem.Get<ExpDrop>();
        exp += rate * static_cast<float>(drop ? drop->expGive : 0);
        // The running total is rounded at each gem, so fractions do not add up: 10 stored plus a
        // gem of 4 at rate 1.1 makes 14.4 and is kept as 14.
        exp = static_cast<float>(engine::TextFormat::RoundHalfEven(exp));
        ShowStore();
    } else {
        Show("FULL!!!", kFull);
        // Set by the first gem touched at or above capacity, not by the one that reached it. At 98
        // of 100 a gem of 4 brings the store to 102, and the next contact adds nothing and marks
        // it full.
        expFull = true;
    }
}

void Pet_Garbage::AnimationTakeExp() {
    if (engine::Animator* a = anim.Get()) a->SetTrigger("Take");
}

void Pet_Garbage::ShowStore() {
    // Both numbers are rebuilt from the fields, so this must run after each change to exp or
    // expMax.
    const std::string text = engine::TextFormat::Shortest(exp) + "/" + engine::TextFormat::Shortest(expMax);
    Show(text.c_str(), engine::Color::White());
}

void Pet_Garbage::Show(const char* text, engine::Color color) {
    engine::TextMesh* label = curExp.Get();
    if (!label) return;
    label->text = text;
    label->color = color;
}

} // namespace game
