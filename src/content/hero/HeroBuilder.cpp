/*
 * Assembles the hero's object from components, child objects and tuning constants, and also builds
 * the small bar under its feet and the template for floating numbers. BuildHero adds the body
 * first, then keeps pointers to the warrior and the skill manager and fills their fields as the
 * animator, magnet, bar and templates come into being. A block can therefore move only if the
 * pointers it assigns already exist. The damage text is passed in, so the caller has to have it
 * before the hero is built.
 */
#include "content/hero/HeroBuilder.h"

#include "content/art/Art.h"
#include "content/art/SpriteAnimations.h"
#include "content/hero/HeroTuning.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/progression/SkillTable.h"
#include "content/run/RunTuning.h"
#include "content/skills/strike/SkillTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSlider.h"
#include "game/hero/RegenSystem.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HealthBar.h"
#include "game/progression/LevelSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SpawnSkill.h"
#include "game/skills/combo/Skill_Combo.h"

namespace content {

using namespace engine;

namespace {
// The position is relative to the parent, so without `local` the child sits on the parent's origin
// and moves along with it.
Entity* Child(World& world, Entity* parent, const char* name, Vec3 local = {}) {
    Entity* go = world.CreateObject(name, parent);
    go->transform.SetLocalPosition(local);
    return go;
}
} // namespace

// A small bar under the feet, inside the hero's hierarchy so a copy of the hero gets its own.
game::HealthBar* BuildHeroBar(World& world, Entity* hero) {
    Entity* barRoot = Child(world, hero, "HealthBar", {0, kHeroBody.barOffsetY, 0});
    auto* canvas = barRoot->Add<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->referenceResolution = {kHeroBody.barWidthPx, kHeroBody.barHeightPx};
    // Pixels become world units through this ratio: 56 x 11 px at 44 px per unit is a bar about
    // 1.27 units wide and 0.25 high, against a capsule 0.55 wide.
    canvas->pixelsPerUnit = kHeroBody.barPixelsPerUnit;
    Entity* sliderGo = world.CreateObject("Bar", barRoot);
    sliderGo->Add<RectTransform>()->Stretch();
    UiImage* fill = nullptr;
    auto* bar = barRoot->Add<game::HealthBar>();
    bar->Gradient = HealthGradient();
    // FilledBar returns the slider and hands the fill image back through `&fill`, so `bar->fill`
    // can be set only after this call. The gradient is assigned one line earlier because the same
    // value is passed in here.
    bar->slider = ui::FilledBar(world, sliderGo, bar->Gradient, kHeroBody.barHeightPx * 0.5f, &fill,
                                kHeroBody.barFillInsetPx, kHeroBody.barBorderPx);
    bar->fill = fill;
    return bar;
}

Entity* BuildFloatingTextTemplate(World& world) {
    Entity* t = world.CreateTemplate("FloatingText");
    auto* mesh = t->Add<TextMesh>();
    mesh->characterSize = 0.55f;
    auto* ft = t->Add<game::FloatingText>();
    ft->timeDestroy = kHud.floatingTimeDestroy;
    // The script is pointed at the mesh on its own object, which is why the mesh is added first.
    ft->text = mesh;
    return t;
}

Entity* BuildHero(World& world, TextureAtlas* atlas, Entity* damageText) {
    Entity* hero = world.CreateObject("Character");
    AddParts(*hero, atlas,
             {.tag = "Player",
              .look = LookPart{.name = HeroLook(0).c_str(), .sortingOrder = 20},
              .body = BodyPart{},
              .shape = Capsule({.isSensor = false, .layer = "Hero"},
                               {kHeroBody.capsuleWidth, kHeroBody.capsuleHeight})});
    auto* animator = hero->Add<Animator>();

    auto* warrior = hero->Add<game::Warrior>();
    warrior->speed = kHero.speed;
    warrior->maxHealth = kHero.maxHealth;
    warrior->luck = kHero.luck;
    warrior->armor = kHero.armor;
    warrior->countProjectile = kHero.countProjectile;
    warrior->t_damage = damageText;
    warrior->ani = animator;
    // Controllers are pushed in id order, so the index in `animators` equals the id given to
    // HeroLook. Entry 0 belongs to the look the body starts with; skipping or reordering an id
    // would shift the later ones.
    for (int id = 0; id < 7; ++id)
        warrior->animators.push_back(MakeHeroController(atlas, HeroLook(id)));

    hero->Add<game::LevelSystem>();
    auto* skills = hero->Add<game::SkillManager>();
    ApplySkillTable(*skills);
    hero->Add<game::Skill_Combo>();
    // Heals show in the pickup numbers' outlined text, as the food's do; without them, in the hits'.
    auto* regen = hero->Add<game::RegenSystem>();
    // The lookup happens once, while the hero is built. A gold text template created afterwards is
    // not picked up, and heals then stay on the damage text.
    regen->t_regen = world.FindTemplate("FloatingText_Gold");
    if (!regen->t_regen) regen->t_regen = damageText;
    auto* effects = hero->Add<game::Warrior_Effect>();
    effects->slow = kHeroEffect.slow;
    effects->ignite = kHeroEffect.ignite;
    effects->stun = kHeroEffect.stun;
    effects->Poisoned = kHeroEffect.poisoned;
    effects->startTimeDamage_Poison = kHeroEffect.startTimeDamage_Poison;
    effects->worldColor = kHeroEffect.worldColor;
    effects->playerSightColor = kHeroEffect.playerSightColor;
    AddVoice(*hero, {});
    // Unblinded, the effects keep this light at the faint worldColor; blindness turns it up.
    auto* sight = hero->Add<Light2D>();
    sight->radius = kHeroBody.sightRadius;
    sight->color = kHeroEffect.worldColor;

    // Child areas are not tagged "Player": enemies must not take them for the hero.
    AddCheckTargetsArea(world, hero);
    ApplyHeroAttackTemplates(*warrior, BuildHeroAttackTemplates(world, atlas));

    Entity* magnet = Child(world, hero, "Magnet");
    magnet->SetTag("Magnet");
    // The pickup circle lives on its own child with its own tag and layer, so its radius can
    // change without touching the solid capsule on the "Hero" layer.
    AddCircle(*magnet, {.layer = "HeroSensor"}, kHeroBody.magnetRadius);
    skills->Magnet = magnet;

    warrior->healthBar = BuildHeroBar(world, hero);
    // Slightly to the right of and above the hero's origin, in the hero's local space.
    warrior->attackPoint = Child(world, hero, "attackPoint", {0.3f, 0.1f, 0});
    for (const char* slot : {"objectchill", "slot_eball", "slot_sword", "bubbleSlot", "Skull"})
        Child(world, hero, slot);
    hero->Add<game::SpawnSkill>();
    // Comes last, when the skill manager has its table and magnet and the hero already carries its
    // child slots.
    ApplySkillTemplates(*skills, BuildSkillTemplates(world, atlas), hero);
    return hero;
}

} // namespace content
