#pragma once
// The combo pickups a chest releases. Each one, touched by the hero ("Player"), sets its combo flag
// on the hero's Skill_Combo and applies its change at pickup; any other object is ignored. They do
// not remove their object: the pickup template decides that (ComboPickupTaken), and a pickup left in
// place grants again, count bonus included, at every new touch. The Molotov combo comes with the
// item Item_007 instead.
#include "engine/core/Entity.h"

namespace game {

class Skill_Combo;
class SkillManager;
class Warrior;

/// What a pickup works on: the touching hero's flags and, where it has them, its table and hero.
struct ComboTaker {
    Skill_Combo* combo = nullptr; ///< never null inside Grant
    SkillManager* sk = nullptr;
    Warrior* warrior = nullptr;
};

/// Shared contact handling; a concrete pickup only says what it grants.
class ComboPickup : public engine::Component {
  public:
    void OnSensorBegin(engine::Shape& other) final;

    /// The hero behind `obj`; its `combo` is null unless `obj` is tagged "Player" and has the flags.
    static ComboTaker TakerOf(engine::Entity& obj);

  protected:
    virtual void Grant(const ComboTaker& hero) = 0;
};

class Item_ShurikenCombo : public engine::Behaviour<Item_ShurikenCombo, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

class Item_SwordIce_Combo : public engine::Behaviour<Item_SwordIce_Combo, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

/// Also ten more Statikk jumps.
class Item_LighingSword_skill : public engine::Behaviour<Item_LighingSword_skill, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

/// Also ends the balls' window at once, so the next set, with combo shots, comes a frame after it
/// restarts instead of after the usual pause.
class Item_Eball_Combo : public engine::Behaviour<Item_Eball_Combo, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

/// Also two more slashes a cast.
class Item_Slash_Combo : public engine::Behaviour<Item_Slash_Combo, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

/// Also two more tornadoes a cast.
class Item_Tornado_Combo : public engine::Behaviour<Item_Tornado_Combo, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

class Item_Spear_Combo : public engine::Behaviour<Item_Spear_Combo, ComboPickup> {
  protected:
    void Grant(const ComboTaker& hero) override;
};

} // namespace game
