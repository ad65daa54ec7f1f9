#pragma once
// Two test buttons for debug runs.
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class Warrior;
class GameManager;

class DebugGame : public engine::Behaviour<DebugGame> {
  public:
    engine::Ref<Warrior> war;
    engine::Ref<GameManager> gameManager;

    /// +500 gold.
    void Gold();
    /// Health to 0; the loss follows on the next hit.
    void Die();
    bool CallOperation(std::string_view name) override;
};

} // namespace game
