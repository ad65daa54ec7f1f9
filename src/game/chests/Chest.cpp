/*
 * Contact with the hero opens the chest, and DropItem then rolls how many items it gives and
 * starts the show. Roll flashes random clones from itemInChest over the chest, replacing them at
 * each step, and leaves the last set to be collected. The five col references are the slots that
 * Roll fills, ClearShow empties and ActiveCollider enables. The first flash also starts the
 * chest's own removal.
 */
#include "game/chests/Chest.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/pickups/PickupMotion.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"

namespace game {

namespace {
// Below these draws the roll is bigger; luck raises both.
constexpr float kFiveItemEdge = 0.1f;
// Compared with a second draw, made only after the first has missed five items.
constexpr float kThreeItemEdge = 0.5f;
} // namespace

void Chest::Start() {
    ani = Get<engine::Animator>();
}

void Chest::Update() {
    // The first request decides: the chest goes 1.5 s after the roll's first flash.
    if (itTimeDestroy) world().Destroy(&entity(), kVanishSeconds);
}

void Chest::OnSensorBegin(engine::Shape& other) {
    if (other.entity().HasTag("Player")) Open(other.entity());
}

void Chest::OnSensorStay(engine::Shape& other) {
    // Repeats for as long as the overlap with the wall lasts.
    if (other.entity().HasTag("Wall")) PickupMotion::OutOfWall(transform(), world().random());
}

bool Chest::CallOperation(std::string_view name) {
    if (name == "DropItem")
        DropItem();
    else if (name == "ActiveCollider")
        ActiveCollider();
    else
        return false;
    return true;
}

void Chest::Open(engine::Entity& hero) {
    // The shape that touched the chest may sit on a child of the hero, so the parents are searched
    // too.
    _warrior = hero.FindInParents<Warrior>();
    // Done before the trigger, so the combos are in itemInChest by the time Roll copies it.
    if (Warrior* w = _warrior.Get()) AddCombos(w->entity());
    if (engine::Animator* a = ani.Get()) a->SetTrigger("Open");
}

void Chest::AddCombos(engine::Entity& hero) {
    // Chests of the one-item and three-item kinds offer no combos.
    if (Have1 || Have3) return;
    const Skill_Combo* combo = hero.Get<Skill_Combo>();
    const SkillManager* sk = hero.Get<SkillManager>();
    if (!combo || !sk) return;
    const struct {
        const engine::Ref<engine::Entity>& pickup;
        bool owned;
        bool learnt;
    } rows[] = {
        {combo_Molotov, combo->isComboMolotov, sk->isFreeFire},
        {combo_Shuriken, combo->isComboShuriken, sk->isSkillShuriken},
        {combo_SwordIce, combo->isComboSwordIce, sk->isSwordIce},
        {combo_EletricSword, combo->isComboLightningSword, sk->isStatikk},
        {combo_EBall, combo->isComboEBall, sk->isSkill_EBall},
        {combo_Slash, combo->isComboSlash, sk->isSkillSlash},
        {combo_Tornado, combo->isComboTornado, sk->isSkillTornado},
        {combo_Spear, combo->ComboSpear, sk->isSpear},
    };
    // A combo whose pickup the scene did not give this chest cannot be offered.
    for (const auto& row : rows)
        if (!row.owned && row.learnt && row.pickup) itemInChest.push_back(row.pickup);
}

// With luck 0.05 a plain chest gives five for u below 0.15, otherwise three for v below 0.55,
// otherwise one. A three-item chest uses only u and gives three or one.
int Chest::RollSize(bool have1, bool have3, float luck, float u, float v) {
    if (have1) return 1;
    if (have3) return u < luck + kFiveItemEdge ? 3 : 1;
    if (u < luck + kFiveItemEdge) return 5;
    return v < luck + kThreeItemEdge ? 3 : 1;
}

// Offsets from the chest. There are at most five, which is also the number of slots.
std::vector<engine::Vec2> Chest::Places(int count, bool have3) {
    if (count >= 5) return {{2, 1}, {1, 1.5f}, {0, 2}, {-1, 1.5f}, {-2, 1}};
    if (count >= 3) return {{0, 2}, {2, 1.5f}, {-2, 1.5f}};
    return {{0, have3 ? 2.0f : 1.0f}};
}

void Chest::DropItem() {
    const Warrior* w = _warrior.Get();
    // Without a known opener the roll goes on with no luck added.
    const float luck = w ? w->luck : 0;
    engine::Random& random = world().random();
    int count = 5;
    if (!Have5) {
        const float u = random.Value();
        // The second draw is made only when the first did not already decide.
        const bool needsV = !Have1 && !Have3 && !(u < luck + kFiveItemEdge);
        // The 1 is not compared with anything: where no second draw is made, RollSize returns
        // before it reaches v.
        const float v = needsV ? random.Value() : 1;
        count = RollSize(Have1, Have3, luck, u, v);
    }
    if (!Have1) countItem = count;
    StartRoutine(Roll(Places(count, Have3)));
}

engine::Ref<engine::Shape>* Chest::Slot(size_t index) {
    engine::Ref<engine::Shape>* slots[] = {&col, &col1, &col2, &col3, &col4};
    // Callers use the result without a test, so their index has to stay below 5.
    return index < 5 ? slots[index] : nullptr;
}

void Chest::ClearShow(bool destroyItems) {
    for (size_t i = 0; i < 5; ++i) {
        engine::Ref<engine::Shape>& slot = *Slot(i);
        if (destroyItems)
            if (engine::Shape* c = slot.Get()) world().Destroy(&c->entity());
        // The slot is cleared in either case; with destroyItems false the items stay in the world
        // and are only forgotten.
        slot = nullptr;
    }
}

engine::Routine Chest::Roll(std::vector<engine::Vec2> places) {
    // A copy, so that n stays right if itemInChest grows during the waits. An empty list gives no
    // steps, so nothing is shown and itTimeDestroy is not set.
    std::vector<engine::Ref<engine::Entity>> list = itemInChest;
    const int n = static_cast<int>(list.size());
    const int steps = kStepsPerEntry * n;
    double started = 0;
    for (int step = 0; step < steps; ++step) {
        if (step == 0) started = engine::Time::GameTime();
        const engine::Vec3 at = transform().Position();
        for (size_t i = 0; i < places.size(); ++i) {
            engine::Entity* tpl = list[static_cast<size_t>(world().random().Range(0, n))].Get();
            // An unset entry leaves its place empty for this step.
            if (!tpl) continue;
            engine::Entity* item =
                world().Clone(tpl, at + engine::Vec3{places[i].x, places[i].y, 0}, engine::Quat::Identity());
            // An item flashing by must not be collectable, whatever its template says.
            engine::Shape* c = item->Get<engine::Shape>();
            if (c) c->SetEnabled(false);
            *Slot(i) = c;
        }
        itTimeDestroy = true;
        // Tested before the wait and the clearing, so the set on show when the steps or the time
        // run out is the one that stays.
        const bool last = step == steps - 1 || engine::Time::GameTime() - started >= kLongestRoll;
        if (last) break;
        co_await engine::WaitSeconds{kStepSeconds};
        ClearShow(true);
    }
    ActiveCollider();
}

// Empty slots are skipped. It ends the roll and can also be called by name.
void Chest::ActiveCollider() {
    for (size_t i = 0; i < 5; ++i)
        if (engine::Shape* c = Slot(i)->Get()) c->SetEnabled(true);
}

Warrior* Chest::Opener() const {
    return _warrior.Get();
}

std::vector<engine::Shape*> Chest::ItemsOnShow() const {
    // Five entries in slot order, null where nothing is shown.
    return {col.Get(), col1.Get(), col2.Get(), col3.Get(), col4.Get()};
}

} // namespace game
