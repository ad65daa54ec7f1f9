#include "content/skills/clone/CloneSkillTable.h"

#include "game/skills/SkillManager.h"

namespace content {

void ApplyCloneSkillTable(game::SkillManager& sk, const CloneSkillTableDef& def) {
    // Each field has the same name on both sides; listing them keeps the table and the component in step.
    // clang-format off
#define F(name) sk.name = def.name;
    F(DamageClone) F(cd_Clone) F(cd_Start_Clone) F(count_Clone) F(cone_timelive) F(skin_clone)
#undef F
    // clang-format on
}

} // namespace content
