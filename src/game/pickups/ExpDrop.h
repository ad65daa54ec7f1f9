#pragma once
// An experience gem (three sizes differ in expGive and look). Flies to the hero once it touches the
// magnet zone; collected on touching the hero. Pooled. Far from the hero an idle gem rests out of the
// physics, and far off screen may fold its experience into another resting gem (GemField).
#include <array>
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/render/TextureAtlas.h"

namespace game {

class GemField;
class LevelSystem;
class Warrior;
class PlaysoundOnStart;

class ExpDrop : public engine::Behaviour<ExpDrop> {
  public:
    /// Units per second toward the hero.
    static constexpr float kPullSpeed = 25;

    engine::Ref<LevelSystem> levelSystem;
    engine::Ref<Warrior> war;
    int32_t expGive = 0;
    bool moveToPlayer = false;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
    /// The pickup sound plays; the collect-all item clears it.
    bool sound = true;
    /// The look a gem shows once experience folded into it reaches `exp` (the bigger gems' values
    /// and looks, ascending; `exp` 0 is unused), so a gem that carries more looks it.
    struct FoldedLook {
        int32_t exp = 0;
        engine::LookId look = engine::kNoLook;
    };
    std::array<FoldedLook, 2> foldedLooks{};

    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnDeactivate() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorStay(engine::Shape& other) override;

  private:
    friend class GemField;

    void Collected();
    /// The gem's experience, which it no longer gives (it folds into another).
    int32_t GiveAway();
    /// Adds experience folded in from another gem; the next life starts from its own again.
    void Absorb(int32_t exp);
    /// Keeps its own experience and look for the next life, the first time it folds.
    void KeepOwn();

    engine::Runtime<engine::Ref<GemField>> m_field;
    engine::Runtime<engine::Ref<engine::Body>> m_body;
    engine::Runtime<engine::Ref<engine::Shape>> m_shape;
    // Where the field keeps it: index in its awake list or in the cell `m_cell` while resting.
    engine::Runtime<int> m_slot;
    engine::Runtime<uint64_t> m_cell;
    engine::Runtime<bool> m_resting;
    engine::Runtime<bool> m_taken;
    // Game time it last moved or was put somewhere: idle gems rest only after a while.
    engine::Runtime<double> m_stirred;
    // expGive of its own while other gems' experience is folded into it (or it gave its own away).
    engine::Runtime<bool> m_folded;
    engine::Runtime<int32_t> m_ownExp;
    engine::Runtime<engine::LookId> m_ownLook;
};

} // namespace game
