#pragma once
// Lays the skill rows of the results screen out when it opens: the skills that dealt damage first,
// most damage first, each with a bar of its share of the best one; the skills never used after them,
// dimmed. The lines' texts themselves are written by Stat_Skill_Manager.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"

namespace game {
class Stat_Skill_Manager;
}

namespace content {

class ResultRows : public engine::Behaviour<ResultRows> {
  public:
    struct Row {
        engine::Ref<engine::Entity> row;
        engine::Ref<engine::UiImage> fill; ///< the share bar's fill
        engine::Ref<engine::Entity> veil;  ///< dims a skill that dealt nothing
        float game::Stat_Skill_Manager::*counter = nullptr;
    };

    engine::Ref<game::Stat_Skill_Manager> stats;
    std::vector<Row> rows;
    int columns = 3;
    engine::Vec2 rowSize{380, 52};
    float gap = 7;
    /// Full width of a share bar, reference px.
    float barWidth = 300;

    void OnActivate() override;
    /// Orders and places the rows and sizes the bars from the current counters.
    void Arrange();
};

} // namespace content
