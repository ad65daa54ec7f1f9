/*
 * Deals the cards out evenly round a circle in a routine that Update starts when isgacha is
 * raised. When done, the routine raises canslot; Update answers by drawing the slot cards and from
 * then on switches those off every frame.
 */
#include "game/chests/Gacha.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/chests/CardGacha.h"

namespace game {

void Gacha::Update() {
    if (isgacha && !m_revealing) {
        m_revealing = true;
        StartRoutine(Reveal());
    }
    // Draws first, so the loop below hides new picks in the same frame.
    if (canslot) PickSlot();
    for (const engine::Ref<engine::Entity>& card : slotVa)
        if (engine::Entity* go = card.Get()) go->Activate(false);
}

void Gacha::PickSlot() {
    const int n = static_cast<int>(cards.size());
    // Eight cards give 3 draws, fewer than four give none. The draws are independent, so a card
    // can come up twice.
    for (int i = 0; i < n / 2 - 1; ++i)
        slotVa.push_back(cards[static_cast<size_t>(world().random().Range(0, n))]);
    canslot = false;
}

engine::Routine Gacha::Reveal() {
    const size_t n = cards.size();
    for (size_t i = 0; i < n; ++i) {
        if (engine::Entity* card = cards[i].Get()) {
            const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
            card->transform.SetPosition(transform().Position() +
                                        engine::Vec3{std::cos(a), std::sin(a), 0} * kRadius);
            card->Activate(true);
        }
        co_await engine::WaitSeconds{kCardSeconds};
        if (isgacha) {
            isgacha = false;
            m_revealing = false;
        }
    }
    // An empty list skips the loop, which otherwise clears these flags.
    if (n == 0) {
        isgacha = false;
        m_revealing = false;
    }
    for (const engine::Ref<engine::Entity>& card : cards)
        if (engine::Entity* go = card.Get())
            if (auto* spin = go->Get<CardGacha>()) spin->canmove = true;
    co_await engine::WaitSeconds{kSettleSeconds};
    canslot = true;
    canmove = true;
}

} // namespace game
