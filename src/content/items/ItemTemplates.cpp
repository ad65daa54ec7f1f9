/*
 * Turns the rows of kItems into templates in the world. The icon template comes first, because
 * each stat item stores a pointer to that one shared object. BuildItem then puts together the
 * root, the body sprite, the trigger and the animator, and AddEffect picks the component that
 * makes the item do something. Templates are looked up by name before they are made, so a second
 * call adds nothing.
 */
#include "content/items/ItemTemplates.h"

#include "content/items/ItemAnimations.h"
#include "content/items/ItemTuning.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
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
#include "game/meta/PlaysoundOnStart.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

// Above the gems and gold, with the chests.
constexpr int kItemOrder = -92;
// Icon size in slot px = kIconPixels; the icon copy is scaled by GetItem::kIconScale.
constexpr float kIconPixels = 54;

// The circle goes on the root next to its own gravity-free body. Without a physics service, or
// when no layer is called "Pickup", the circle keeps its default layer.
engine::CircleCollider2D* AddDisabledTrigger(World& world, GameObject* t, float radius) {
    auto* body = t->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    body->freezeRotation = true;
    body->linearDrag = 8;
    auto* circle = t->AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = radius;
    circle->SetEnabled(false);
    if (auto* physics = world.Service<engine::PhysicsWorld>()) {
        const int layer = physics->Layers().IndexOf("Pickup");
        if (layer >= 0) circle->layer = layer;
    }
    return circle;
}

GameObject* IconTemplate(World& world) {
    if (GameObject* t = world.FindTemplate("Item_Icon")) return t;
    GameObject* t = world.CreateTemplate("Item_Icon");
    // Divided here so that the scaled copy ends up at kIconPixels: with a scale of 2 the template
    // would be 27 px and its copy 54.
    const float size = kIconPixels / game::GetItem::kIconScale;
    t->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {size, size});
    auto* image = t->AddComponent<engine::UiImage>();
    image->preserveAspect = true;
    // Keeps the icon from taking pointer hits meant for what lies behind it.
    image->raycastTarget = false;
    t->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
    t->AddComponent<game::Item_ActiveCollider>();
    return t;
}

// Adds exactly one effect component per kind. Only the cases that read def.value are tuned from
// the table; for the others a value set there has no effect. Where the field is an int, the cast
// drops any fraction.
void AddEffect(World& world, GameObject* t, const ItemDef& def) {
    switch (def.kind) {
    case ItemKind::ClearScreen: t->AddComponent<game::Item_DestroyAll>(); break;
    case ItemKind::Freeze: t->AddComponent<game::Item_Freeze>(); break;
    case ItemKind::Gather: t->AddComponent<game::Item_exp_all>(); break;
    case ItemKind::Revival: {
        auto* life = t->AddComponent<game::Item_Revival>();
        life->t_life = world.FindTemplate("FloatingText_Gold");
        // Falls back to the plain text template. Both are looked up by name now, so they must be
        // built before the items or t_life stays null.
        if (!life->t_life) life->t_life = world.FindTemplate("FloatingText");
        break;
    }
    case ItemKind::Feather: t->AddComponent<game::Feather>()->atkSpeed = def.value; break;
    case ItemKind::FlowerBuds: t->AddComponent<game::FlowerBuds>()->expRecevied = def.value; break;
    case ItemKind::GoldNecklace: t->AddComponent<game::Gold_Necklace>()->health = static_cast<int>(def.value); break;
    case ItemKind::Multishot: t->AddComponent<game::Item_005>(); break;
    case ItemKind::Molotov: t->AddComponent<game::Item_007>(); break;
    case ItemKind::Poison: t->AddComponent<game::item_014>(); break;
    case ItemKind::Blade: t->AddComponent<game::Item_015>()->damage = def.value; break;
    case ItemKind::Crit: t->AddComponent<game::Item_016>()->critrate = def.value; break;
    case ItemKind::Shield: t->AddComponent<game::Item_017>()->armor = static_cast<int>(def.value); break;
    case ItemKind::Regen: t->AddComponent<game::Item_regen>(); break;
    case ItemKind::Magnet: t->AddComponent<game::Magnet>(); break;
    }
}

void BuildItem(World& world, engine::TextureAtlas* atlas, const ItemDef& def, GameObject* icon) {
    if (world.FindTemplate(def.name)) return;
    GameObject* t = world.CreateTemplate(def.name);
    t->SetTag("Item");
    t->transform.SetLocalScale({kItemLook.scale, kItemLook.scale, 1});
    // Must stay the root's first child: the item clips move, scale and fade child 0, whatever its
    // name.
    GameObject* body = world.CreateObject("Body", t);
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->look = atlas ? atlas->Find(def.look) : engine::kNoLook;
    sprite->color = def.tint;
    sprite->sortingOrder = kItemOrder;
    // The root's scale enlarges the circle too, so the radius is divided by it: 0.4 / 1.1 is about
    // 0.364, which comes out as 0.4 world units.
    AddDisabledTrigger(world, t, kItemLook.radius / kItemLook.scale);
    t->AddComponent<game::PlaysoundOnStart>()->_audioClip = def.sound;
    t->AddComponent<engine::Animator>(MakeItemController());
    t->AddComponent<game::Item_ActiveCollider>()->fixWall = kItemLook.fixWall;
    AddEffect(world, t, def);
    // Instant items keep id 0 and stop here, without GetItem. Feather, with id 1, goes on and gets
    // its icon, sprite and panel texts.
    if (def.id == kEmptySlotId) return;
    auto* get = t->AddComponent<game::GetItem>();
    get->icon = icon;
    get->id_item = def.id;
    get->spriteR = sprite;
    get->Name = def.title;
    get->Description = def.description;
}

} // namespace

void BuildItemTemplates(World& world, engine::TextureAtlas* atlas) {
    GameObject* icon = IconTemplate(world);
    for (const ItemDef& def : kItems) BuildItem(world, atlas, def, icon);
}

} // namespace content
