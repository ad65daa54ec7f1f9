#pragma once
// Per-skill damage of this run, fed by the skill objects on every hit through the static `stats`,
// and the results panel that shows it with the run's time, gold, kills and level.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class LevelSystem;
class GameManager;

class Stat_Skill_Manager : public engine::Behaviour<Stat_Skill_Manager> {
  public:
    using Label = engine::Ref<engine::UiText>;

    /// The run's instance; empty once it is destroyed. A second instance destroys itself.
    static inline engine::Ref<Stat_Skill_Manager> stats;

    engine::Ref<game::LevelSystem> LevelSystem;
    engine::Ref<engine::Entity> resultTable;
    engine::Ref<engine::Entity> loseTable;
    Label t_Fire, t_boom, t_Tornado, t_thunder, t_Shuriken, t_lighArrow, t_Slash, t_Skull, t_fireshield,
        t_StarRain, t_ghostSword, t_eball, t_wisp, t_kameha, t_spear, t_Bubble, t_Molotov;
    Label t_gold, t_time, t_Kills, t_level;

    // Damage reported per skill in this run.
    float DMG_Fire = 0;
    float DMG_Boom = 0;
    float DMG_Tornado = 0;
    float DMG_Thunder = 0;
    float DMG_Shuriken = 0;
    float DMG_LighArrow = 0;
    float DMG_Slash = 0;
    float DMG_Skull = 0;
    float DMG_Fireshield = 0;
    float DMG_StarRain = 0;
    float DMG_GhostSword = 0;
    float DMG_ElectricBall = 0;
    float DMG_Wisp = 0;
    float DMG_Kameha = 0;
    float DMG_Spear = 0;
    float DMG_Bubble = 0;
    float DMG_Molotov = 0;

    // Not used.
    int32_t lv = 0;
    int32_t Gold = 0;
    float time = 0;
    int32_t kills = 0;

    /// One skill line of the results panel: its label, its counter and the text in front of the value.
    struct Line {
        Label Stat_Skill_Manager::*label;
        float Stat_Skill_Manager::*counter;
        std::string_view prefix;
    };
    /// The skill lines in the order the panel fills them; the content gives them.
    std::vector<Line> lines;
    /// "Boom:" and its padding, the value in thousands, then "K DMG".
    static std::string LineText(std::string_view prefix, float damage);

    void OnCreate() override;
    void Start() override;
    /// Hides the defeat panel, shows the results panel and fills every line of it.
    void Result();
    bool CallOperation(std::string_view name) override;

    void SkillFire(float dmg) { DMG_Fire += dmg; }
    void SkillBoom(float dmg) { DMG_Boom += dmg; }
    void SkillTornado(float dmg) { DMG_Tornado += dmg; }
    void SkillThunder(float dmg) { DMG_Thunder += dmg; }
    void SkillShuriken(float dmg) { DMG_Shuriken += dmg; }
    void SkillLightArrow(float dmg) { DMG_LighArrow += dmg; }
    void SkillSlash(float dmg) { DMG_Slash += dmg; }
    void SkillSkull(float dmg) { DMG_Skull += dmg; }
    void SkillFireShield(float dmg) { DMG_Fireshield += dmg; }
    void SkillStarRain(float dmg) { DMG_StarRain += dmg; }
    void SkillGhostSword(float dmg) { DMG_GhostSword += dmg; }
    void SkillElectricBall(float dmg) { DMG_ElectricBall += dmg; }
    void SkillWisp(float dmg) { DMG_Wisp += dmg; }
    void SkillKameha(float dmg) { DMG_Kameha += dmg; }
    void SkillSpear(float dmg) { DMG_Spear += dmg; }
    void SkillBubble(float dmg) { DMG_Bubble += dmg; }
    void SkillMolotov(float dmg) { DMG_Molotov += dmg; }

  private:
    engine::Ref<GameManager> gm;
};

} // namespace game
