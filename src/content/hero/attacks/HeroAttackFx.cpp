/*
 * Supplies the animation controllers and hit flashes that give the basic-attack projectiles their
 * visible life. FindLooks resolves the atlas names once, and the builders copy the looks they need
 * into callbacks, so these do not depend on the Looks object afterwards. Each callback receives
 * the entity being animated and looks its components up again, which lets one controller serve
 * many copies. State changes switch colliders, sounds and lights, while tracks recompute size,
 * colour and frame from the state's progress, running from 0 to 1. Projectiles wait in "Fly" until
 * a trigger named after the next state is set.
 */
#include "content/hero/attacks/HeroAttackFx.h"

#include <cmath>
#include <string>

#include "content/hero/attacks/HeroAttackTuning.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/attacks/Bullet_Slash.h"
#include "game/meta/PlaysoundOnStart.h"

namespace content::attack_fx {

using namespace engine;

namespace {

LookId Find(TextureAtlas* atlas, const std::string& name) {
    // A null atlas and an unknown name both end as kNoLook, so a missing picture never stops a
    // projectile from being built.
    return atlas && atlas->Has(name) ? atlas->Find(name) : kNoLook;
}

SpriteRenderer* Sprite(Entity& go) {
    return go.FindInChildren<SpriteRenderer>(true);
}

void Show(Entity& go, LookId look) {
    // Without a look the sprite keeps what it was showing instead of being blanked.
    if (look == kNoLook) return;
    if (auto* sprite = Sprite(go)) sprite->look = look;
}

/// The root's circle with the given trigger flag (the bomb has a solid one and a blast trigger).
CircleShape* Circle(Entity& go, bool trigger) {
    // Looks at the components of this object alone, not its children, and takes the first circle
    // whose flag matches.
    for (Component* c : go.Components())
        if (auto* circle = dynamic_cast<CircleShape*>(c); circle && circle->isSensor == trigger)
            return circle;
    // Null is a normal answer, so each caller checks it before touching the circle.
    return nullptr;
}

void Sound(Entity& go, float volume) {
    if (auto* sound = go.Get<game::PlaysoundOnStart>()) sound->PlaySound(volume);
}

// Splits progress into four equal quarters: 0.25 gives frame 1 and 0.6 gives frame 2. At exactly 1
// the product is 4, which the cap brings back to 3, the last valid index. `t` must not be
// negative, since the index is not limited from below.
LookId Frame(const std::array<LookId, 4>& frames, float t) {
    const int i = std::min(3, static_cast<int>(t * 4));
    return frames[static_cast<size_t>(i)];
}

} // namespace

Looks FindLooks(TextureAtlas* atlas) {
    Looks l;
    l.slash = Find(atlas, "proj_slash");
    l.bomb = Find(atlas, "proj_bomb");
    l.arrow = Find(atlas, "proj_arrow");
    l.dagger = Find(atlas, "proj_dagger");
    l.boltRed = Find(atlas, "proj_bolt_red");
    l.boltBlue = Find(atlas, "proj_bolt_blue");
    l.boltYellow = Find(atlas, "proj_bolt_yellow");
    l.swordIce = Find(atlas, "proj_sword_ice");
    l.bottle = Find(atlas, "proj_toxic_bottle");
    l.cloud = Find(atlas, "fx_toxic_cloud");
    l.spark = Find(atlas, "fx_hit_spark");
    l.bubble = Find(atlas, "fx_poison_bubble");
    for (int i = 0; i < 4; ++i)
        l.explosion[static_cast<size_t>(i)] = Find(atlas, "fx_explosion_" + std::to_string(i));
    return l;
}

Entity* BuildSpark(World& world, const Looks& looks, const char* name, const SparkDef& def,
                   const char* sound) {
    Entity* t = world.CreateTemplate(name);
    auto* sprite = t->Add<SpriteRenderer>();
    sprite->look = looks.spark;
    sprite->color = def.tint;
    sprite->sortingOrder = kProjectileOrder + 5;
    auto* sparks = t->Add<ParticleEmitter>();
    sparks->burstOnActivate = true;
    sparks->burst.count = def.sparks;
    sparks->burst.startColor = def.particles;
    // Sparks redden and vanish as they age, because green and blue drop faster than red and alpha
    // ends at 0. The bomb's (1, 0.55, 0.2) ends at (1, 0.33, 0.06).
    sparks->burst.endColor = {def.particles.r, def.particles.g * 0.6f, def.particles.b * 0.3f, 0};
    // Size and speed share the flash's scale, so a bigger flash also throws its sparks farther;
    // the lifetimes stay fixed. For the slash's 1.1 the speed runs from 2.2 to 4.95.
    sparks->burst.startSize = 0.16f * def.size;
    sparks->burst.speedMin = 2.0f * def.size;
    sparks->burst.speedMax = 4.5f * def.size;
    sparks->burst.lifeMin = 0.15f;
    sparks->burst.lifeMax = 0.3f;
    sparks->burst.order = kProjectileOrder + 6;
    t->Add<game::PlaysoundOnStart>()->_audioClip = sound;

    auto c = std::make_shared<AnimatorController>(name);
    c->AddState("Spark", def.seconds);
    // Entered on every appearance, pooled or copied (a start-only voice would speak once per copy).
    c->SetOnEnter("Spark", [](Entity& go) { Sound(go, kHitVolume); });
    // `def` is captured by value because the controller outlives this call. With the default
    // definition the scale goes from 0.7 through 1.05 at half time to 1.4, while alpha falls
    // slowly at first: 0.75 at half time, 0 at the end.
    c->SetTrack("Spark", [def](Entity& go, float time) {
        const float s = def.size * (def.startScale + (def.endScale - def.startScale) * time);
        go.transform.SetLocalScale({s, s, 1});
        if (auto* sr = go.Get<SpriteRenderer>()) sr->color.a = 1 - time * time;
        // A flash ends with its state: back to the pool (or destroyed, for a plain copy).
        if (time >= 1) go.world().pool().Return(&go);
    });
    t->Add<Animator>(c);
    world.pool().SetLimit(t, kSparksOut, kSparkKept);
    return t;
}

std::shared_ptr<AnimatorController> SlashController() {
    auto c = std::make_shared<AnimatorController>("Slash");
    // The state lasts as long as the slash's own timeDestroy, so the fade spans its life.
    c->AddState("Swing", kSlash.timeDestroy);
    c->SetTrack("Swing", [](Entity& go, float time) {
        SpriteRenderer* sprite = Sprite(go);
        if (!sprite) return;
        // A new slash turns to its target in its first frame step, after it was first drawn: until
        // then (no aim yet) it would show facing the template's way.
        const auto* slash = go.Get<game::Bullet_Slash>();
        // A zero direction means no aim yet, and the sprite is kept fully transparent. An object
        // without the slash component counts as aimed, so it still shows.
        const bool aimed = !slash || slash->dir2.x != 0 || slash->dir2.y != 0;
        sprite->color.a = aimed ? 1 - 0.85f * time * time : 0;
        // The square root puts most of the growth at the start: the scale begins at 2.04, reaches
        // 2.4 after a quarter of the swing and ends at 2.76.
        const float s = kSlash.spriteScale * (0.85f + 0.3f * std::sqrt(time));
        sprite->transform().SetLocalScale({s, s, 1});
    });
    return c;
}

std::shared_ptr<AnimatorController> BombController(const Looks& looks) {
    auto c = std::make_shared<AnimatorController>("Bomb");
    c->AddTrigger("Boom");
    c->AddState("Fly", 0.24f, true);
    c->AddState("Boom", kBomb.blastSeconds);
    c->AddState("Done", 1);
    // The fuse flickers; the lit wick reads from afar.
    c->SetTrack("Fly", [look = looks.bomb](Entity& go, float time) {
        Show(go, look);
        // Half of each 0.24 s cycle is white and half orange, so the tint changes every 0.12 s.
        if (auto* sprite = Sprite(go)) sprite->color = time < 0.5f ? Color::White() : Color::Hex(0xffc080);
    });
    c->SetOnEnter("Boom", [](Entity& go) {
        // The two circles swap roles here: the blast area begins to register contacts and the
        // solid one stops bumping into things. They are told apart by their sensor flag alone, so
        // the bomb needs one of each.
        if (auto* blast = Circle(go, true)) blast->SetEnabled(true);
        if (auto* body = Circle(go, false)) body->SetEnabled(false);
        if (auto* light = go.Get<Light2D>()) light->SetEnabled(true);
        // Clears the orange tint that the flicker may have left, which would otherwise colour the
        // explosion frames.
        if (auto* sprite = Sprite(go)) sprite->color = Color::White();
        Sound(go, 0.5f);
    });
    c->SetTrack("Boom", [frames = looks.explosion](Entity& go, float time) {
        // Four frames over the 0.4 s blast give 0.1 s each, while the light fades evenly from 1.4
        // to 0.
        Show(go, Frame(frames, time));
        if (auto* light = go.Get<Light2D>()) light->intensity = 1.4f * (1 - time);
    });
    // No transition leaves this state, and nothing here destroys the bomb. With a 0.7 s fuse and a
    // 0.4 s blast it begins at about 1.1 s, inside the 1.4 s lifetime, so the bomb has to be
    // hidden and its blast switched off for the rest.
    c->SetOnEnter("Done", [](Entity& go) {
        if (auto* blast = Circle(go, true)) blast->SetEnabled(false);
        if (auto* light = go.Get<Light2D>()) light->SetEnabled(false);
        if (auto* sprite = Sprite(go)) sprite->SetEnabled(false);
    });
    c->AddTransition("Fly", "Boom").WhenTrigger("Boom");
    c->AddTransition("Boom", "Done").ExitTime(1);
    return c;
}

std::shared_ptr<AnimatorController> RedBoltController(const Looks& looks) {
    auto c = std::make_shared<AnimatorController>("RedBolt");
    c->AddTrigger("Boom");
    c->AddState("Fly", 1, true);
    c->AddState("Boom", kBolt.redBlastSeconds);
    c->SetOnEnter("Boom", [](Entity& go) {
        // Stops the flight so the explosion stays where the bolt burst; the rotation is then reset
        // so the frames are drawn upright whatever the flight direction was.
        if (auto* body = go.Get<Body>()) body->SetVelocity({0, 0});
        go.transform.SetRotation(Quat::Identity());
        if (auto* voice = go.Get<game::PlaysoundOnStart>()) voice->PlaySoundFX(kRedBoltBurst, 0.35f);
    });
    c->SetTrack("Boom", [frames = looks.explosion](Entity& go, float time) {
        // Progress is mapped to 0.25..1, so the burst opens on frame 1 and skips frame 0. Frames 2
        // and 3 follow at one third and two thirds of the state.
        Show(go, Frame(frames, 0.25f + 0.75f * time));
        // The reach grows from 0.3 to 1.5 within the first third of the state, about 0.08 s, and
        // then holds. At one sixth it is 0.9.
        if (auto* circle = Circle(go, true))
            circle->radius = kBolt.radius + (kBolt.redBlastRadius - kBolt.radius) * std::min(1.0f, time * 3);
        if (auto* sprite = Sprite(go)) {
            // Starts as a warm red and whitens to (1, 1, 1) while alpha drops to 0.5; the sprite
            // meanwhile grows from scale 0.9 to 1.5.
            sprite->color = {1, 0.55f + 0.45f * time, 0.45f + 0.55f * time, 1 - 0.5f * time};
            const float s = kBolt.redBlastRadius * (0.6f + 0.4f * time);
            sprite->transform().SetLocalScale({s, s, 1});
        }
    });
    // Back in the pool: the next shot is a bolt again (its colour and radius come back on enable).
    c->SetOnExit("Boom", [look = looks.boltRed](Entity& go) {
        Show(go, look);
        if (auto* sprite = Sprite(go)) sprite->transform().SetLocalScale({1, 1, 1});
    });
    c->AddTransition("Fly", "Boom").WhenTrigger("Boom");
    return c;
}

std::shared_ptr<AnimatorController> BottleController(const Looks& looks, Entity* splash) {
    auto c = std::make_shared<AnimatorController>("ToxicBottle");
    c->AddTrigger("Exploded");
    c->AddState("Fly", 1, true);
    c->AddState("Exploded", kToxicBottle.cloudSeconds);
    // The splash is held as a Ref and resolved at each break, so a null or vanished template just
    // means no flash.
    c->SetOnEnter("Exploded", [look = looks.cloud, splash = Ref<Entity>(splash)](Entity& go) {
        Show(go, look);
        if (Entity* fx = splash.Get()) go.world().pool().Take(fx, go.transform.Position(), Quat::Identity());
        go.transform.SetRotation(Quat::Identity());
        // This puts the cloud at order 10, below the hero's body at 20, so the hero stays visible
        // while standing in it.
        if (auto* sprite = Sprite(go)) sprite->sortingOrder = kProjectileOrder - 30;
        // The circle takes its full 1.6 reach at once, while the sprite needs the first sixth of
        // the state to grow to that size.
        if (auto* circle = Circle(go, true)) circle->radius = kToxicBottle.cloudRadius;
        if (auto* bubbles = go.Get<ParticleEmitter>()) bubbles->rate = kToxicBottle.bubblesPerSecond;
    });
    c->SetTrack("Exploded", [](Entity& go, float time) {
        SpriteRenderer* sprite = Sprite(go);
        if (!sprite) return;
        // The cloud look is 2 units wide: grown to the reach of the circle, breathing a little.
        const float s =
            kToxicBottle.cloudRadius * (0.7f + 0.3f * std::min(1.0f, time * 6) + 0.04f * std::sin(time * 18));
        // The scale starts at 1.12 and settles around 1.6 after about 0.33 s; the sine then sways
        // it by roughly 0.06 either way.
        sprite->transform().SetLocalScale({s, s, 1});
        // Alpha holds at 0.9 for the first 70% (1.4 s of 2), then falls in a straight line to 0:
        // at 0.85 it is 0.45.
        sprite->color.a = time < 0.7f ? 0.9f : 0.9f * (1 - time) / 0.3f;
    });
    // Turns the cloud back into a bottle for a copy that is used again: look, sorting order,
    // scale, the 0.3 radius and no bubbles. A new change made on entering "Exploded" that must not
    // carry over needs its counterpart here.
    c->SetOnExit("Exploded", [look = looks.bottle](Entity& go) {
        Show(go, look);
        if (auto* sprite = Sprite(go)) {
            sprite->sortingOrder = kProjectileOrder;
            sprite->transform().SetLocalScale({kToxicBottle.spriteScale, kToxicBottle.spriteScale, 1});
        }
        if (auto* circle = Circle(go, true)) circle->radius = kToxicBottle.bodyRadius;
        if (auto* bubbles = go.Get<ParticleEmitter>()) bubbles->rate = 0;
    });
    c->AddTransition("Fly", "Exploded").WhenTrigger("Exploded");
    return c;
}

} // namespace content::attack_fx
