// The card pool: the three-card draw, rerolls, and the two prunings that shrink the pool.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/SkillCardManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/skills/SkillManager.h"

namespace game {

namespace {

using Obj = engine::Ref<engine::Entity>;

// Pairs member pointers instead of objects, so the table can be constant and one loop can serve
// whichever instances it is applied to.
struct CounterCard {
    int32_t SkillCardManager::*counter;
    Obj LevelSystem::*card;
};

// The pairing is written out by hand because the names do not always agree: lv_Lightning goes with
// S_Thunder and lv_Poison with s_Singed. lv_Magnet has no row, so its count withdraws nothing.
constexpr std::array<CounterCard, 22> kMaxLevelCards{{
    {&SkillCardManager::lv_Shuriken, &LevelSystem::S_Shuriken},
    {&SkillCardManager::lv_Kameha, &LevelSystem::S_Kameha},
    {&SkillCardManager::lv_FireShield, &LevelSystem::S_FireShield},
    {&SkillCardManager::lv_LightArrow, &LevelSystem::S_LightArrow},
    {&SkillCardManager::lv_Lightning, &LevelSystem::S_Thunder},
    {&SkillCardManager::lv_Skull, &LevelSystem::S_Skull},
    {&SkillCardManager::lv_SoulSword, &LevelSystem::S_SoulSword},
    {&SkillCardManager::lv_Tornado, &LevelSystem::S_Tornado},
    {&SkillCardManager::lv_Fire, &LevelSystem::S_Fire},
    {&SkillCardManager::lv_Boom, &LevelSystem::s_Boom},
    {&SkillCardManager::lv_Eball, &LevelSystem::s_Eball},
    {&SkillCardManager::lv_Wisp, &LevelSystem::s_Wisp},
    {&SkillCardManager::lv_Slash, &LevelSystem::s_Slash},
    {&SkillCardManager::lv_Spear, &LevelSystem::s_Spear},
    {&SkillCardManager::lv_SwordIce, &LevelSystem::s_SwordIce},
    {&SkillCardManager::lv_Poison, &LevelSystem::s_Singed},
    {&SkillCardManager::lv_Clone, &LevelSystem::s_Clone},
    {&SkillCardManager::lv_Rain, &LevelSystem::s_Rain},
    {&SkillCardManager::lv_Bubble, &LevelSystem::s_Bubble},
    {&SkillCardManager::lv_Ice, &LevelSystem::s_Ice},
    {&SkillCardManager::lv_Monotov, &LevelSystem::s_Molotov},
    {&SkillCardManager::lv_Stattik, &LevelSystem::s_Stattik},
}};

// The order the skill cards join the pool; positions continue after the scene's own cards.
constexpr std::array<Obj LevelSystem::*, 22> kAppendOrder{
    &LevelSystem::S_Shuriken,   &LevelSystem::S_LightArrow, &LevelSystem::S_Fire,
    &LevelSystem::S_Kameha,     &LevelSystem::S_Thunder,    &LevelSystem::S_Tornado,
    &LevelSystem::S_FireShield, &LevelSystem::S_Skull,      &LevelSystem::S_SoulSword,
    &LevelSystem::s_Boom,       &LevelSystem::s_Eball,      &LevelSystem::s_Wisp,
    &LevelSystem::s_Slash,      &LevelSystem::s_Spear,      &LevelSystem::s_Clone,
    &LevelSystem::s_Rain,       &LevelSystem::s_Bubble,     &LevelSystem::s_Ice,
    &LevelSystem::s_Molotov,    &LevelSystem::s_SwordIce,   &LevelSystem::s_Singed,
    &LevelSystem::s_Stattik};

// Bounds the retries, since a pool of fewer than three cards can never give three different
// positions.
constexpr int kDrawAttempts = 100;
constexpr int32_t kForcedPosition = 20;
constexpr float kForcedChance = 0.01f;
// The built-in player's magnet reach before it stops preferring the magnet card.
constexpr float kWantedMagnetReach = 4;

} // namespace

// Copies the refs as they are at this moment; a card field assigned later does not reach the pool.
void LevelSystem::AppendSkillCards() {
    for (Obj LevelSystem::*card : kAppendOrder)
        skill.push_back(this->*card);
}

// Draws all three positions afresh until they differ. If no attempt succeeds the last one stands,
// so a pool of two may yield 0, 1, 1; OfferedCards later folds such repeats.
void LevelSystem::RandomSkill() {
    const int32_t n = static_cast<int32_t>(skill.size());
    engine::Random& random = world().random();
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        skill1 = random.Range(0, n);
        // The pool needs at least 21 cards for this position to exist. It names a place and not a
        // fixed card: once pruning erases an earlier entry, a different card sits there. Only the
        // first of the three draws is affected, and a clash with the others still causes a retry.
        if (random.Value() < kForcedChance && n > kForcedPosition) skill1 = kForcedPosition;
        skill2 = random.Range(0, n);
        skill3 = random.Range(0, n);
        if (skill1 != skill2 && skill1 != skill3 && skill2 != skill3) break;
    }
    // Forgets the earlier draw but does not hide its cards; Reroll does that before calling, and
    // otherwise the menu's closing has to.
    m_offered.value.clear();
    ShowCard(skill1);
    ShowCard(skill2);
    ShowCard(skill3);
    if (rerollCount > 0) {
        ShowRerollCount();
        if (engine::Entity* button = BT_Reroll.Get()) button->Activate(true);
    }
}

// Switches the card on and records it in draw order. A position outside the pool is skipped, so
// fewer than three cards may be recorded.
void LevelSystem::ShowCard(int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(skill.size())) return;
    const Obj& card = skill[static_cast<size_t>(position)];
    if (engine::Entity* go = card.Get()) go->Activate(true);
    m_offered.value.push_back(card);
}

void LevelSystem::Reroll() {
    if (rerollCount <= 0) return;
    // RandomSkill only switches cards on, so without this the previous three would stay visible
    // beside the new ones. The new draw may still pick some of them again.
    for (const Obj& card : skill)
        if (engine::Entity* go = card.Get()) go->Activate(false);
    RandomSkill();
    // The count drops after the draw because RandomSkill shows the button while rerolls remain. On
    // the last reroll it sees 1 and shows the button, then the count reaches 0 and the button is
    // hidden below.
    rerollCount -= 1;
    ShowRerollCount();
    if (rerollCount <= 0)
        if (engine::Entity* button = BT_Reroll.Get()) button->Activate(false);
}

void LevelSystem::RemoveFromPool(engine::Entity* card) {
    // Without this test a null card would match the first pool entry whose ref is empty and erase
    // it.
    if (!card) return;
    auto it = std::find_if(skill.begin(), skill.end(), [card](const Obj& c) { return c.Get() == card; });
    if (it != skill.end()) skill.erase(it);
}

// A counter past ten (a card picked again before this ran) must still withdraw the card.
void LevelSystem::DeactiveCardSkill() {
    const SkillCardManager* counters = skm.Get();
    if (!counters) return;
    // The loop walks the fixed table and not the pool, so erasing while it runs is harmless. A
    // card already withdrawn is simply not found on later passes.
    for (const CounterCard& c : kMaxLevelCards)
        if (counters->*c.counter >= 10) RemoveFromPool((this->*c.card).Get());
}

// Acts only at exactly six learnt skills and repeats each frame, which costs little once the
// unlearnt cards are gone. Later draws use the shrunken pool, and nothing here puts a card back.
void LevelSystem::DeactiveUnlearntCards() {
    const game::UpgradeManager* cards = UpgradeManager.Get();
    if (!cards || cards->SkillAvalible != 6) return;
    std::erase_if(skill, [](const Obj& card) {
        const engine::Entity* go = card.Get();
        const LevelSkillManager* lv = go ? go->Get<LevelSkillManager>() : nullptr;
        // Cards without a LevelSkillManager stay, as do empty refs. Stat cards that have one are
        // judged by the same flag, so the scene must set isActive on those meant to survive.
        return lv && !lv->isActive;
    });
}

// ---- built-in player ----

std::vector<engine::Entity*> LevelSystem::OfferedCards() const {
    std::vector<engine::Entity*> out;
    // m_offered keeps the last draw after the menu closes, so the flag decides whether it still
    // counts.
    if (!m_choosing) return out;
    for (const Obj& card : m_offered.value) {
        engine::Entity* go = card.Get();
        if (go && go->IsSelfActive() && std::find(out.begin(), out.end(), go) == out.end()) out.push_back(go);
    }
    return out;
}

bool LevelSystem::PickCard(int index) {
    const std::vector<engine::Entity*> offered = OfferedCards();
    // The index counts entries of OfferedCards, not pool positions: after a draw of 0, 1, 1 the
    // list has two entries and index 2 is refused.
    if (index < 0 || index >= static_cast<int>(offered.size())) return false;
    auto* button = offered[static_cast<size_t>(index)]->Get<engine::UiButton>();
    if (!button) return false;
    // On this path true means the click was sent; on the direct call below it is the result of the
    // operation itself, false for an unknown name.
    if (button->IsInteractable()) {
        button->Click();
        return true;
    }
    // No UI system (headless tests): call the binding the click would call.
    engine::Component* target = button->target.Get();
    return target && !button->operation.empty() && target->CallOperation(button->operation);
}

// Compares against the card fields and not the pool, so a withdrawn card still counts as a skill
// card. Null is refused first because it would equal an unset field.
bool LevelSystem::IsSkillCard(const engine::Entity* card) const {
    if (!card) return false;
    for (Obj LevelSystem::*field : kAppendOrder)
        if ((this->*field).Get() == card) return true;
    return false;
}

// Gives each offered card a rank and returns the index of the highest. A short magnet scores 200,
// a learnt skill at level 1 scores 99 and at level 9 scores 91, a new skill 50 and anything else
// 0.
int LevelSystem::PreferredCard() const {
    const std::vector<engine::Entity*> offered = OfferedCards();
    int best = offered.empty() ? -1 : 0;
    int bestRank = -1;
    const game::UpgradeManager* cards = UpgradeManager.Get();
    // Without an UpgradeManager the slots cannot be counted, so they are taken as free.
    const bool slotsLeft = !cards || cards->SkillAvalible < 6;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
        const engine::Entity* card = offered[static_cast<size_t>(i)];
        const auto* lv = card->Get<LevelSkillManager>();
        int rank = 0;
        // The magnet is handled apart from the skills: once its reach is 4 or more it keeps rank 0
        // and is chosen only when nothing ranks higher.
        if (cards && card == cards->MagNet.Get()) {
            // Gems left on the ground are levels lost: a short magnet comes before anything else.
            const SkillManager* table = cards->sk.Get();
            if (!table || table->rangeMagnet < kWantedMagnetReach) rank = 200;
        } else if (IsSkillCard(card) && lv) {
            // Deepen what is learnt, lowest level first; else take a new skill while slots remain.
            if (lv->isActive && lv->_lv < 10)
                rank = 100 - lv->_lv;
            else if (!lv->isActive && slotsLeft)
                rank = 50;
        }
        // The strict comparison keeps the earlier card on a tie, and starting from -1 lets a first
        // card of rank 0 win.
        if (rank > bestRank) bestRank = rank, best = i;
    }
    return best;
}

} // namespace game
