#pragma once
// The skill fixture's hero and enemies plus the pets' templates, and contacts handed to a pet as
// the physics would report them.
#include "content/pets/PetTemplates.h"
#include "engine/physics/CircleShape.h"
#include "game/pickups/ExpDrop.h"
#include "game/run/GameManager.h"
#include "skills/SkillFixture.h"

namespace pet_test {

using namespace skill_test;

class PetFixture : public SkillFixture {
  protected:
    PetFixture() {
        pets = content::BuildPetTemplates(world, nullptr);
        gm = world.CreateObject("GameManager")->Add<game::GameManager>();
        game::GameManager::gm = gm;
        Tick(); // the run manager reads its stored gold before its first frame
    }

    /// A gem worth `expGive` with its collider, as the pet would meet it.
    engine::Shape& Gem(int expGive) {
        Entity* go = world.CreateObject("gem");
        go->SetTag("EXP");
        go->Add<game::ExpDrop>()->expGive = expGive;
        return *go->Add<CircleShape>();
    }
    engine::Shape& HeroCollider() { return *hero->Get<CircleShape>(); }

    content::PetTemplates pets;
    game::GameManager* gm = nullptr;
};

} // namespace pet_test
