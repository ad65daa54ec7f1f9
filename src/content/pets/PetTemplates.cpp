/*
 * Builds the pets' templates, turns two children of the hero into companions, and places the
 * collector and a delayed buddy in the run. The World is the shared state: templates are
 * registered in it and found again by name, so a shot has to exist before the pet that fires it.
 * AttachHeroCompanions and PlaceRunPets both start with BuildPetTemplates, so either may run
 * first. The archangel and the ghost also look up skill templates by name while they are being set
 * up, so those have to be in place earlier.
 */
#include "content/pets/PetTemplates.h"

#include <initializer_list>
#include <string_view>

#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/pets/PetAnimations.h"
#include "content/pets/PetAppearance.h"
#include "content/pets/PetTuning.h"
#include "content/skills/strike/SkillTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureAtlas.h"
#include "game/enemies/Bullet_NoTarget.h"
#include "game/hero/Warrior.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/pets/Bullet_Pet.h"
#include "game/pets/PEt_FairyQueen.h"
#include "game/pets/Pet_AttackRange.h"
#include "game/pets/Pet_Garbage.h"
#include "game/pets/Pet_Purchase.h"
#include "game/pets/Pet_ghost.h"
#include "game/pets/Skill_Archangel.h"
#include "game/skills/SkillManager.h"

namespace content {

using namespace engine;
namespace names = pet_names;

namespace {

constexpr int kPetOrder = 21;  // just over the hero
constexpr int kShotOrder = 42; // with the skill shots
constexpr float kShotVolume = 0.2f;

/// The look on a child, so clips can pulse it while the pet's own scale stays.
void Dress(World&, TextureAtlas* atlas, Entity* pet, const char* look, int order = kPetOrder) {
    AddSprite(*pet, atlas, {.name = look, .child = "Sprite", .sortingOrder = order});
}

// The voice is added with default settings and no clip of its own; the sounds are named in the
// controller's clip entries, such as "pet_gulp" for the collector's "Take".
void Animate(Entity* pet, std::shared_ptr<const AnimatorController> controller) {
    pet->Add<Animator>()->SetController(std::move(controller));
    AddVoice(*pet, {});
}

// May be called more than once on the same entity, as the collector does to be sensed on two
// layers with two radii.
void Touch(World&, Entity* go, float radius, const char* layer) {
    AddCircle(*go, {.layer = layer}, radius);
}

/// Moved by tweens; a kinematic body so its triggers still hear the hero and the gems.
void Carry(Entity* go) {
    AddBody(*go, kCarriedBody);
}

// The text is a child, so it follows the pet at the given height. It stays empty here; the caller
// hands it to the component that needs it.
TextMesh* Label(World& world, Entity* pet, float height) {
    Entity* go = world.CreateObject("Label", pet);
    go->transform.SetLocalPosition({0, height, 0});
    auto* text = go->Add<TextMesh>();
    text->characterSize = 0.38f;
    return text;
}

// One radius sizes both the sensor and the trail: the buddy's 0.15 gives a trail of 0.21. The
// trail colour also tints the glow. The component that drives the shot is left to the caller,
// which keeps it behind the voice in the order of adding.
Entity* Shot(World& world, TextureAtlas* atlas, const char* name, const char* look, float radius,
             Color trail) {
    Entity* t = BuildTemplate(world, atlas,
                              {.name = name,
                               .look = LookPart{.name = look, .child = "Sprite", .sortingOrder = kShotOrder},
                               .body = kSensingShotBody,
                               .shape = Circle({.layer = "HeroProjectile"}, radius)});
    AddTrail(*t, radius * 1.4f, trail, 0.15f);
    AddGlow(*t, {.color = trail, .radius = 1.5f, .intensity = 0.8f});
    // The voice first, so it speaks before the shot's own component can send it back.
    AddVoice(*t, {.clip = "pet_shot", .eachLife = true, .volume = kShotVolume});
    return t;
}

void BuildShots(World& world, TextureAtlas* atlas) {
    Entity* buddy = Shot(world, atlas, names::kBuddyShot, "pet_buddy_shot", kBuddy.shotRadius,
                         Color::Hex(0xf7862a, 0.7f));
    buddy->Add<game::Bullet_Pet>();

    Entity* fairy = Shot(world, atlas, names::kFairyShot, "pet_fairy_shot", kFairyQueen.shotRadius,
                         Color::Hex(0xffb0d8, 0.7f));
    // Shot gives "pet_shot" to whatever it builds, so the fairy's clip is swapped afterwards; the
    // volume and the eachLife setting stay as they were.
    if (auto* voice = fairy->Get<game::PlaysoundOnStart>()) voice->_audioClip = "pet_twinkle";
    auto* homing = fairy->Add<game::Bullet_NoTarget>();
    homing->speed = kFairyQueen.shotSpeed;
    homing->timeDestroy = kFairyQueen.shotTimeDestroy;
}

void BuildCollector(World& world, TextureAtlas* atlas) {
    Entity* t = world.CreateTemplate(names::kCollector);
    t->SetTag("Pet_Garbage");
    Carry(t);
    Touch(world, t, kCollector.heroTouchRadius, "EnemySensor"); // meets the hero
    Touch(world, t, kCollector.gemTouchRadius, "HeroSensor");   // meets the gems
    Dress(world, atlas, t, "pet_collector");
    // A clip entry holds the name, seconds, sound, event, the fraction of the clip at which the
    // event lands, and a colour. "Take" has a null event, so it only plays.
    Animate(t, MakePetController(atlas, "pet_collector",
                                 {{"Take", 0.25f, "pet_gulp", nullptr, 0.5f, Color::Hex(0xcdf28a)}}));
    auto* pet = t->Add<game::Pet_Garbage>();
    pet->maxDistance = kCollector.maxDistance;
    pet->range = kCollector.range;
    pet->expMax = kCollector.expMax;
    pet->rate = kCollector.rate;
    pet->curExp = Label(world, t, kCollector.labelHeight);
}

void BuildBuddy(World& world, TextureAtlas* atlas) {
    Entity* t = world.CreateTemplate(names::kBuddy);
    Carry(t);
    Touch(world, t, kBuddy.touchRadius, "EnemySensor");
    Dress(world, atlas, t, "pet_buddy_down");
    Animate(t, MakeBuddyController(atlas));
    auto* buy = t->Add<game::Pet_Purchase>();
    buy->maxDistance = kBuddy.maxDistance;
    TextMesh* price = Label(world, t, kBuddy.labelHeight);
    price->color = Color::Hex(0xffd040);
    // Only the label's own entity is switched off, not the pet. Pet_Purchase reaches it through
    // reviveText.
    price->entity().Activate(false);
    buy->reviveText = price;
    auto* gun = t->Add<game::Pet_AttackRange>();
    gun->rangeAttack = kBuddy.rangeAttack;
    gun->startTimeBtwShots = kBuddy.startTimeBtwShots;
    // Relies on BuildShots having run earlier in BuildPetTemplates.
    gun->projectile = world.FindTemplate(names::kBuddyShot);
}

void BuildArchangel(World& world, TextureAtlas* atlas) {
    Entity* t = world.CreateTemplate(names::kArchangel);
    Dress(world, atlas, t, "pet_archangel");
    // The "Attack" event lands at 0.6 of 0.45 s, so the slash leaves about 0.27 s into the clip.
    // Changing attackSeconds moves that moment too.
    Animate(t, MakePetController(
                   atlas, "pet_archangel",
                   {{"Attack", kArchangel.attackSeconds, "slash", "Attack", 0.6f, Color::Hex(0xfff1a8)}}));
    auto* angel = t->Add<game::Skill_Archangel>();
    angel->range = kArchangel.range;
    angel->startTimeBtwShots = kArchangel.startTimeBtwShots;
    angel->damage = kArchangel.damage;
    // Looked up once, while the template is built. Later calls to BuildPetTemplates return early
    // and do not repeat the lookup, which is why the skill templates come first.
    angel->projectile = world.FindTemplate(skill_names::kFireSlash);
}

PetTemplates Found(World& world) {
    PetTemplates t;
    t.BuddyShot = world.FindTemplate(names::kBuddyShot);
    t.FairyShot = world.FindTemplate(names::kFairyShot);
    t.Collector = world.FindTemplate(names::kCollector);
    t.Buddy = world.FindTemplate(names::kBuddy);
    t.Archangel = world.FindTemplate(names::kArchangel);
    return t;
}

// Reuses a child of that name if the hero already has one, otherwise creates it. It is switched
// off before the caller adds any component.
Entity* Companion(World& world, Entity* hero, const char* name, Vec3 offset) {
    Transform* slot = hero->transform.Find(name);
    Entity* go = slot ? &slot->entity() : world.CreateObject(name, hero);
    go->transform.SetLocalPosition(offset);
    go->Activate(false);
    return go;
}

} // namespace

PetTemplates BuildPetTemplates(World& world, TextureAtlas* atlas) {
    // The buddy's shot is the first template built, so finding it stands for the whole set. Keep
    // it first if the build order changes.
    if (world.FindTemplate(names::kBuddyShot)) return Found(world);
    BuildShots(world, atlas);
    BuildCollector(world, atlas);
    BuildBuddy(world, atlas);
    BuildArchangel(world, atlas);
    return Found(world);
}

// Call once per hero: the child slots are reused by name, but the components are added on each
// call. A null hero gives null and builds nothing.
game::Pet_ghost* AttachHeroCompanions(World& world, TextureAtlas* atlas, Entity* hero) {
    if (!hero) return nullptr;
    const PetTemplates shots = BuildPetTemplates(world, atlas);
    auto* table = hero->Get<game::SkillManager>();

    Entity* skull = Companion(world, hero, "Skull", kGhostPet.offset);
    Dress(world, atlas, skull, "pet_ghost");
    Animate(skull, MakePetController(atlas, "pet_ghost",
                                     {{"Skill", 0.5f, "pet_ring", nullptr, 0.5f, Color::Hex(0xa6f4e4)}}));
    auto* ghost = skull->Add<game::Pet_ghost>();
    ghost->range = kGhostPet.range;
    ghost->startTimeBtwShots = kGhostPet.startTimeBtwShots;
    ghost->startTimeSkill = kGhostPet.startTimeSkill;
    ghost->countSkill = kGhostPet.countSkill;
    ghost->projectile = world.FindTemplate(skill_names::kSkullShot);

    Entity* queenSlot = Companion(world, hero, "Queen", kFairyQueen.offset);
    Dress(world, atlas, queenSlot, "pet_fairy");
    // The "Buff" event lands at half of 0.6 s, so 0.3 s into the clip.
    Animate(queenSlot, MakePetController(atlas, "pet_fairy",
                                         {{"Skill", kFairyQueen.buffSeconds, "pet_twinkle", "Buff", 0.5f,
                                           Color::Hex(0x86d452)}}));
    auto* queen = queenSlot->Add<game::PEt_FairyQueen>();
    queen->war = hero->Get<game::Warrior>();
    queen->range = kFairyQueen.range;
    queen->startTimeBtwShots = kFairyQueen.startTimeBtwShots;
    queen->startTimeSkill = kFairyQueen.startTimeSkill;
    queen->healthRegen = kFairyQueen.healthRegen;
    queen->projectile = shots.FairyShot;

    // Without a skill table the companions are still built, but nothing here records them for the
    // skills to find.
    if (table) {
        table->Skull = skull;
        table->Queen = queenSlot;
    }
    return ghost;
}

void PlaceRunPets(World& world, TextureAtlas* atlas, Entity* hero) {
    const PetTemplates pets = BuildPetTemplates(world, atlas);
    // With no hero the pets are placed around the origin. For a hero at (10, 10) the collector
    // goes to (13.5, 7.5) and the buddy to (3, 15).
    const Vec2 start = hero ? hero->transform.Position().xy() : Vec2{};
    if (Entity* tpl = pets.Collector.Get()) {
        const Vec2 at = start + kCollector.spawnOffset;
        world.Clone(tpl, {at.x, at.y, 0}, Quat::Identity());
    }
    if (Entity* tpl = pets.Buddy.Get()) {
        const Vec2 at = start + kBuddy.spawnOffset;
        // The buddy is not cloned yet: this helper object carries the template, the spot and the
        // 90 s delay. The spot is fixed now, from the hero's start, however far the hero has
        // walked by then.
        auto* show = world.CreateObject("PetAppearance")->Add<PetAppearance>();
        show->pet = tpl;
        show->at = {at.x, at.y, 0};
        show->delay = kBuddy.appearsAfter;
    }
}

} // namespace content
