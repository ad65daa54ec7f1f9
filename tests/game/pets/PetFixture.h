#pragma once
// The skill fixture's hero and enemies plus the pets' templates, and contacts handed to a pet as
// the physics would report them.
#include "content/pets/PetTemplates.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/pickups/ExpDrop.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillFixture.h"

namespace pet_test {

using namespace skill_test;

class PetFixture : public SkillFixture {
protected:
    PetFixture() {
        pets = content::BuildPetTemplates(world, nullptr);
        gm = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
        game::GameManager::gm = gm;
        Tick(); // the run manager reads its stored gold before its first frame
    }

    /// A gem worth `expGive` with its collider, as the pet would meet it.
    engine::Collider2D& Gem(int expGive) {
        GameObject* go = world.CreateObject("gem");
        go->SetTag("EXP");
        go->AddComponent<game::ExpDrop>()->expGive = expGive;
        return *go->AddComponent<CircleCollider2D>();
    }
    engine::Collider2D& HeroCollider() { return *hero->GetComponent<CircleCollider2D>(); }

    content::PetTemplates pets;
    game::GameManager* gm = nullptr;
};

} // namespace pet_test
