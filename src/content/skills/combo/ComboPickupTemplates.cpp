/*
 * Builds a pickup template for each combo and puts the templates into a chest's fields. A pickup
 * combines the common item parts with one grant component chosen by kind and a last component that
 * handles the taking. The chest is filled by name lookup, so the templates have to be built before
 * it.
 */
#include "content/skills/combo/ComboPickupTemplates.h"

#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/skills/combo/ComboTuning.h"
#include "engine/core/World.h"
#include "game/chests/Chest.h"
#include "game/items/Item_ActiveCollider.h"
#include "game/items/StatItems.h"
#include "game/skills/combo/ComboPickup.h"
#include "game/skills/combo/ComboPickupTaken.h"

namespace content {

namespace {

using engine::Entity;
using engine::World;

void AddGrant(Entity* t, ComboKind kind) {
    // There is no default, so a kind without a case would give a pickup that grants nothing.
    switch (kind) {
    case ComboKind::Molotov: // the items' own grant
        t->Add<game::Item_007>();
        break;
    case ComboKind::Shuriken:
        t->Add<game::Item_ShurikenCombo>();
        break;
    case ComboKind::SwordIce:
        t->Add<game::Item_SwordIce_Combo>();
        break;
    case ComboKind::LightningSword:
        t->Add<game::Item_LighingSword_skill>();
        break;
    case ComboKind::EBall:
        t->Add<game::Item_Eball_Combo>();
        break;
    case ComboKind::Slash:
        t->Add<game::Item_Slash_Combo>();
        break;
    case ComboKind::Tornado:
        t->Add<game::Item_Tornado_Combo>();
        break;
    case ComboKind::Spear:
        t->Add<game::Item_Spear_Combo>();
        break;
    }
}

// The tuned radius is in world units and is divided by the scale, which enlarges the collider
// again: at scale 2, a radius of 1 would be stored as 0.5.
void BuildComboPickup(World& world, engine::TextureAtlas* atlas, const ComboPickupDef& def, Entity* label) {
    const ComboPickupLookDef& look = kComboPickupLook;
    // Inert for a moment after it lands, like every item, and thrown out of walls.
    Entity* t = BuildTemplate(world, atlas,
                              {.name = def.name,
                               .tag = "Item",
                               .scale = look.scale,
                               .look = LookPart{.name = def.look, .sortingOrder = look.sortingOrder},
                               .body = kPickupBody,
                               .shape = Circle(kLandingPickupSensor, look.radius / look.scale)});
    t->Add<game::Item_ActiveCollider>()->fixWall = true;
    AddVoice(*t, {.clip = "pickup_combo"});
    AddGrant(t, def.kind);
    // Last: it switches the collider off once the grant above has heard the touch.
    auto* taken = t->Add<game::ComboPickupTaken>();
    taken->label = def.label;
    taken->labelColor = def.labelColor;
    taken->t_label = label;
    taken->volume = look.volume;
}

} // namespace

void BuildComboPickupTemplates(World& world, engine::TextureAtlas* atlas) {
    // The gold text is preferred and the plain one is the fallback. Either has to exist before
    // this call, or the pickups get a null label.
    Entity* label = world.FindTemplate("FloatingText_Gold");
    if (!label) label = world.FindTemplate("FloatingText");
    // Checked name by name, so a repeated call builds only what is missing.
    for (const ComboPickupDef& def : kComboPickups)
        if (!world.FindTemplate(def.name)) BuildComboPickup(world, atlas, def, label);
}

void FillComboPickups(World& world, game::Chest& chest) {
    // Matched to kComboPickups by index, so both must keep the same order. The assertion below
    // compares only the lengths; two swapped entries would pass it and put the wrong combo in a
    // field.
    engine::Ref<Entity>* fields[] = {&chest.combo_Molotov,      &chest.combo_Shuriken, &chest.combo_SwordIce,
                                     &chest.combo_EletricSword, &chest.combo_EBall,    &chest.combo_Slash,
                                     &chest.combo_Tornado,      &chest.combo_Spear};
    static_assert(std::size(fields) == kComboPickups.size());
    for (size_t i = 0; i < kComboPickups.size(); ++i)
        *fields[i] = world.FindTemplate(kComboPickups[i].name);
}

} // namespace content
