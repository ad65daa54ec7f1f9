#pragma once
// The card wheel: lays its cards out one by one on a circle around itself, then lets them circle
// the origin and, a second later, picks a few cards at random into the slot list, which it keeps
// hidden.
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class Gacha : public engine::Behaviour<Gacha> {
  public:
    /// World units from the wheel to each card.
    static constexpr float kRadius = 8;
    /// Seconds between two cards of the reveal, and from the last card to the slot pick.
    static constexpr float kCardSeconds = 0.1f, kSettleSeconds = 1;

    /// Raise to start the reveal; the reveal clears it.
    bool isgacha = true;
    /// Set when the reveal has ended.
    bool canmove = false;
    std::vector<engine::Ref<engine::Entity>> cards;
    /// Cards picked for the slot; kept hidden.
    std::vector<engine::Ref<engine::Entity>> slotVa;
    /// Unused.
    engine::Ref<engine::Entity> slot;
    /// Unused.
    int32_t slot_ = 0;
    /// Raise to pick n / 2 - 1 cards into slotVa.
    bool canslot = false;

    void Update() override;

  private:
    engine::Routine Reveal();
    void PickSlot();
    // The raising of isgacha that the running reveal answers.
    engine::Runtime<bool> m_revealing{false};
};

} // namespace game
