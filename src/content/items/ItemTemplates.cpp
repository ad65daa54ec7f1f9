/*
 * Turns the rows of kItems into templates that can be dropped in the world. Each row gets the
 * shared parts first (sprite child, body, sensor, sound), then the animator and the collider
 * switch, and then the one effect component its kind selects. Rows with an inventory id also get a
 * GetItem that carries their panel texts and a pointer to one icon template shared by them all.
 * The floating text templates have to exist before this runs, because the revival item looks them
 * up while it is being built.
 */
#include "content/items/ItemTemplates.h"

#include "content/items/ItemAnimations.h"
#include "content/items/ItemTuning.h"
#include "content/kit/TemplateBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/items/GetItem.h"
#include "game/items/Item_ActiveCollider.h"
#include "game/items/Item_DestroyAll.h"
#include "game/items/Item_Freeze.h"
#include "game/items/Item_Revival.h"
#include "game/items/Item_exp_all.h"
#include "game/items/StatItems.h"

namespace content {

namespace {

using engine::Entity;
using engine::World;

// Above the gems and gold, with the chests.
constexpr int kItemOrder = -92;
// Icon size in slot px = kIconPixels; the icon copy is scaled by GetItem::kIconScale.
constexpr float kIconPixels = 54;

Entity* IconTemplate(World& world) {
    if (Entity* t = world.FindTemplate("Item_Icon")) return t;
    Entity* t = world.CreateTemplate("Item_Icon");
    // Divided by the scale that is later applied to the icon copy, so the copy ends up kIconPixels
    // wide in its slot.
    const float size = kIconPixels / game::GetItem::kIconScale;
    t->Add<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {size, size});
    auto* image = t->Add<engine::UiImage>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    t->Add<engine::CircleShape>()->SetEnabled(false);
    t->Add<game::Item_ActiveCollider>();
    return t;
}

// Only some kinds take their strength from def.value; the others use what their component holds by
// default. The panel descriptions are separate strings, so a changed value needs its text changed
// too. A kind without a case would get no effect.
void AddEffect(World& world, Entity* t, const ItemDef& def) {
    switch (def.kind) {
    case ItemKind::ClearScreen:
        t->Add<game::Item_DestroyAll>();
        break;
    case ItemKind::Freeze:
        t->Add<game::Item_Freeze>();
        break;
    case ItemKind::Gather:
        t->Add<game::Item_exp_all>();
        break;
    case ItemKind::Revival: {
        auto* life = t->Add<game::Item_Revival>();
        life->t_life = world.FindTemplate("FloatingText_Gold");
        // Falls back to the plain text; if that is absent as well, t_life stays null.
        if (!life->t_life) life->t_life = world.FindTemplate("FloatingText");
        break;
    }
    case ItemKind::Feather:
        t->Add<game::Feather>()->atkSpeed = def.value;
        break;
    case ItemKind::FlowerBuds:
        t->Add<game::FlowerBuds>()->expRecevied = def.value;
        break;
    case ItemKind::GoldNecklace:
        // The cast drops any fraction: 20 stays 20, but 1.9 would become 1.
        t->Add<game::Gold_Necklace>()->health = static_cast<int>(def.value);
        break;
    case ItemKind::Multishot:
        t->Add<game::Item_005>();
        break;
    case ItemKind::Molotov:
        t->Add<game::Item_007>();
        break;
    case ItemKind::Poison:
        t->Add<game::item_014>();
        break;
    case ItemKind::Blade:
        t->Add<game::Item_015>()->damage = def.value;
        break;
    case ItemKind::Crit:
        t->Add<game::Item_016>()->critrate = def.value;
        break;
    case ItemKind::Shield:
        t->Add<game::Item_017>()->armor = static_cast<int>(def.value);
        break;
    case ItemKind::Regen:
        t->Add<game::Item_regen>();
        break;
    case ItemKind::Magnet:
        t->Add<game::Magnet>();
        break;
    }
}

void BuildItem(World& world, engine::TextureAtlas* atlas, const ItemDef& def, Entity* icon) {
    // Checked before anything is added, so a repeated call cannot stack a second effect or GetItem
    // on the same template.
    if (world.FindTemplate(def.name)) return;
    // The shape's radius is given before scaling: 0.4 / 1.1 is about 0.364, which the template's
    // scale of 1.1 brings back to 0.4 world units.
    Entity* t = BuildTemplate(
        world, atlas,
        {.name = def.name,
         .tag = "Item",
         .scale = kItemLook.scale,
         .look = LookPart{.name = def.look, .child = "Body", .sortingOrder = kItemOrder, .tint = def.tint},
         .body = kPickupBody,
         .shape = Circle(kLandingPickupSensor, kItemLook.radius / kItemLook.scale),
         .voice = VoicePart{.clip = def.sound}});
    // The item clips pose the first child, so "Body" must stay the first one attached.
    t->Add<engine::Animator>(MakeItemController());
    t->Add<game::Item_ActiveCollider>()->fixWall = kItemLook.fixWall;
    AddEffect(world, t, def);
    // Instant items keep the default id 0 and stop here, with their effect already attached but no
    // inventory entry.
    if (def.id == kEmptySlotId) return;
    auto* get = t->Add<game::GetItem>();
    get->icon = icon;
    get->id_item = def.id;
    // The sprite sits on the "Body" child, not on the template itself, hence the search through
    // the children.
    get->spriteR = t->FindInChildren<engine::SpriteRenderer>(true);
    get->Name = def.title;
    get->Description = def.description;
}

} // namespace

void BuildItemTemplates(World& world, engine::TextureAtlas* atlas) {
    Entity* icon = IconTemplate(world);
    for (const ItemDef& def : kItems)
        BuildItem(world, atlas, def, icon);
}

} // namespace content
