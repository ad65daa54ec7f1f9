#pragma once
// The item panel: shown, with the run paused, the first time a kind of item is picked up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

class GameManager;
class Warrior;

class ItemUI : public engine::Behaviour<ItemUI> {
  public:
    std::string Name;
    std::string Description;
    /// The look to show and its tint.
    engine::LookId item = engine::kNoLook;
    engine::Color itemColor = engine::Color::White();
    engine::Ref<engine::UiImage> image;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::UiText> t_Name;
    engine::Ref<engine::UiText> t_Description;
    engine::Ref<engine::Entity> joy;
    std::vector<engine::Ref<engine::Entity>> child;
    engine::Ref<Warrior> war;

    void Update() override;
    void Active();
    /// The close button.
    void Deactive();
    bool IsOpen() const;
    bool CallOperation(std::string_view name) override;
};

} // namespace game
