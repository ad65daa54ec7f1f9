#include "content/progression/CardCatalog.h"

#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"

namespace content {

namespace {

using U = game::UpgradeManager;
using L = game::LevelSystem;
using engine::Color;

std::vector<std::string> Repeat(const std::string& first, const std::string& rest) {
    std::vector<std::string> out{first};
    for (int i = 1; i < 10; ++i)
        out.push_back(rest);
    return out;
}

CardDef Skill(std::string id, std::string title, std::string look, CardDef::Obj U::*card,
              CardDef::Obj U::*icon, CardDef::Obj L::*pool, std::vector<std::string> texts) {
    CardDef d;
    d.id = std::move(id);
    d.title = std::move(title);
    d.look = std::move(look);
    d.card = card;
    d.icon = icon;
    d.poolField = pool;
    d.texts = std::move(texts);
    return d;
}

CardDef Tiled(CardDef d, Color tile) {
    d.needsTile = true;
    d.tile = tile;
    return d;
}

CardDef Stat(std::string id, std::string title, std::string look, CardDef::Obj U::*card,
             CardDef::Obj U::*icon, std::string text) {
    CardDef d =
        Skill(std::move(id), std::move(title), std::move(look), card, icon, nullptr, {std::move(text)});
    d.kind = CardKind::Stat;
    return d;
}

std::vector<CardDef> Build() {
    std::vector<CardDef> c;
    c.push_back(Skill("Tornado", "Tornado", "icon_tornado", &U::tornado, &U::_tornado, &L::S_Tornado,
                      {"A tornado roams among enemies and slows them.", "Tornado damage x1.3.", "+1 tornado.",
                       "Stronger and longer slow.", "Tornado damage x1.3.", "+1 tornado.",
                       "Stronger and longer slow.", "Tornado damage x1.3.", "+2 tornadoes.",
                       "Much stronger, longer slow."}));
    c.push_back(Skill("Thunder", "Thunder", "icon_lightning", &U::thunder, &U::_thunder, &L::S_Thunder,
                      {"Lightning strikes enemies near you.", "+1 lightning strike.",
                       "Lightning damage x1.5.", "+1 lightning strike.", "Lightning damage x1.5.",
                       "+2 lightning strikes.", "Lightning damage x1.5.", "+2 lightning strikes.",
                       "Lightning damage x1.5.", "+3 lightning strikes."}));
    c.push_back(Skill("Fire", "Flame", "icon_fire_slash", &U::Fire, &U::_Fire, &L::S_Fire,
                      {"Sets the ground under enemies ablaze.", "Flame damage x1.5.", "+1 flame.",
                       "Flame damage x1.5.", "+1 flame.", "Flame damage x1.5.", "+2 flames.",
                       "Flame damage x1.5.", "Flame damage x1.5.", "+2 flames."}));
    c.push_back(Tiled(Skill("Kameha", "Kameha", "proj_bolt_blue", &U::Kameha, &U::_Kameha, &L::S_Kameha,
                            {"Fires an energy beam from your hands.", "Beam damage x1.5.", "+1 beam.",
                             "Beam damage x1.5.", "+1 beam.", "Beam damage x1.5.", "+1 beam.",
                             "Beam damage x1.5.", "+1 beam.", "+1 beam, damage x1.5."}),
                      Color::Hex(0x23306a)));
    c.push_back(Skill("LightArrow", "Light Arrow", "icon_light_arrow", &U::LightArrow, &U::_LightArrow,
                      &L::S_LightArrow,
                      Repeat("Looses arrows of light in every direction.", "+3 arrows, arrow damage x1.2.")));
    c.push_back(Skill("Shuriken", "Shuriken", "icon_shuriken", &U::Shuriken, &U::_Shuriken, &L::S_Shuriken,
                      {"Throws shurikens at enemies in reach.", "+1 shuriken.", "Shuriken damage x1.4.",
                       "+1 shuriken.", "Shuriken damage x1.4.", "+1 shuriken.", "Shuriken damage x1.4.",
                       "+1 shuriken.", "Shuriken damage x1.4.", "+1 shuriken."}));
    c.push_back(Skill("FireShield", "Fire Shield", "icon_fire_shield", &U::FireShield, &U::_FireShield,
                      &L::S_FireShield,
                      {"A ring of fire flares around you, on and off.", "Shield damage x1.2.",
                       "The shield burns 3 s longer.", "Shield damage x1.2.", "Shield damage x1.2.",
                       "The shield burns 3 s longer.", "Shield damage x1.2.", "Shield damage x1.2.",
                       "The shield burns 3 s longer.", "The shield never goes out."}));
    c.push_back(Skill("Magnet", "Magnet", "icon_magnet", &U::MagNet, &U::_MagNet, nullptr,
                      Repeat("Gems and gold fly to you from afar.", "Magnet reach +1.")));
    c.push_back(Skill("Skull", "Ghost Skull", "icon_skull", &U::Skull, &U::_Skull, &L::S_Skull,
                      {"A ghost skull follows you and shoots enemies.", "Skull damage x1.3, shoots faster.",
                       "The skull learns a curse attack.", "Skull damage x1.3, shoots faster.",
                       "Skull damage x1.3, shoots faster.", "Skull damage x1.3, shoots faster.",
                       "+1 curse attack.", "Skull damage x1.3, shoots faster.",
                       "Skull damage x1.3, shoots faster.", "+1 curse attack."}));
    const std::string sword = "+1 sword, sword damage x1.3.";
    c.push_back(Skill("SoulSword", "Soul Sword", "icon_ghost_sword", &U::SoulSword, &U::_SoulSword,
                      &L::S_SoulSword,
                      {"Ghost swords gather around you, then strike.", sword, sword, sword, sword,
                       "+2 swords.", sword, sword, "+2 swords.", sword}));
    c.push_back(Tiled(Skill("Boom", "Boom", "proj_bomb", &U::Boom, &U::_Boom, &L::s_Boom,
                            {"Lobs a bomb at your target.", "Bomb damage x1.5.", "+1 bomb.",
                             "Bomb damage x1.5.", "Bigger blasts.", "Bomb damage x1.5.", "+2 bombs.",
                             "Bigger blasts.", "Bomb damage x1.5.", "+3 bombs."}),
                      Color::Hex(0x6a2230)));
    c.push_back(Skill("Eball", "Electric Ball", "icon_electric_ball", &U::Eball, &U::_Eball, &L::s_Eball,
                      {"Electric balls circle you and shock enemies.", "+20 damage, faster orbit.",
                       "+1 ball.", "+20 damage.", "+1 ball, the orbit lasts 5 s longer.", "+20 damage.",
                       "+2 balls.", "The orbit lasts 5 s longer, faster.", "+2 balls, faster orbit.",
                       "+2 balls that never leave you."}));
    c.push_back(Skill("Wisp", "Wisp", "icon_wisp", &U::Wisp, &U::_Wisp, &L::s_Wisp,
                      {"A wisp haunts an enemy and drains it.", "Wisp damage x1.5.", "Wisps come 2 s sooner.",
                       "Wisp damage x1.5.", "+1 wisp.", "Wisp damage x1.5.", "Wisps come 2 s sooner.",
                       "Wisp damage x1.5.", "+1 wisp.", "+1 wisp, 2 s sooner."}));
    c.push_back(Tiled(Skill("Slash", "Slash", "proj_slash", &U::Slash, &U::_Slash, &L::s_Slash,
                            {"Cuts the air in front of you.", "+1 slash.", "Slash damage x1.5.",
                             "Slashes come 1 s sooner.", "+1 slash.", "Slash damage x1.5.", "+1 slash.",
                             "Slashes come 1 s sooner.", "Slash damage x1.5.", "+2 slashes."}),
                      Color::Hex(0x3a4258)));
    c.push_back(
        Skill("Spear", "Spear Volley", "icon_spear", &U::Spear, &U::_Spear, &L::s_Spear,
              {"A volley of spears sweeps across the field.", "Spear damage x1.2.",
               "Volleys come 1 s sooner.", "+5 spears.", "Spear damage x1.3.", "Volleys come 1 s sooner.",
               "+5 spears.", "Spear damage x1.3.", "+5 spears.", "+10 spears."}));
    c.push_back(Skill("Clone", "Shadow Clone", "icon_clone", &U::Clone, &U::_Clone, &L::s_Clone,
                      {"Shadow clones fight beside you for a while.", "Clones stay 1 s longer.",
                       "Clones come 1 s sooner.", "+1 clone, stronger clones.", "Clones stay 1 s longer.",
                       "Clones come 1 s sooner.", "+1 clone, stronger clones.", "Clones stay 1 s longer.",
                       "Clones come 1 s sooner.", "+2 clones, much stronger."}));
    c.push_back(Skill("Rain", "Star Rain", "icon_rain", &U::Rain, &U::_Rain, &L::s_Rain,
                      {"Stars rain down on the field around you.", "+5 stars.", "Star damage x1.3.",
                       "+10 stars, the next rain comes sooner.", "Wider rain.", "Star damage x1.3.",
                       "+10 stars, the next rain comes sooner.", "Star damage x1.3.",
                       "Wider rain, damage x1.3.", "+15 stars, wider, sooner."}));
    c.push_back(Skill("Bubble", "Bubble Turret", "icon_bubble", &U::Bubble, &U::_Bubble, &L::s_Bubble,
                      {"A bubble turret shoots at enemies.", "Bubble damage x1.5.", "Turrets shoot faster.",
                       "Bubble damage x1.5.", "Turrets shoot faster.", "+2 turrets.", "Bubble damage x1.5.",
                       "Turrets shoot faster.", "Faster, bubble damage x1.5.", "+2 turrets."}));
    c.push_back(
        Skill("Ice", "Ice Field", "icon_ice_field", &U::Ice, &U::_Ice, &L::s_Ice,
              {"Freezing fields slow enemies; with Thunder they call lightning.",
               "The next field comes sooner.", "Bigger fields.", "Longer slow, +1 lightning.",
               "Stronger slow.", "The next field comes sooner, +1 lightning.", "Bigger fields, +1 field.",
               "Longer slow.", "Stronger slow, +1 lightning.", "Much bigger, stronger, sooner."}));
    c.push_back(Skill("Monotov", "Molotov", "icon_molotov", &U::Monotov, &U::_Monotov, &L::s_Molotov,
                      {"Hurls fire bottles that leave burning rings.", "+1 bottle.", "+1 bottle.",
                       "+1 bottle, fire damage x1.5.", "+1 bottle.", "+1 bottle, fire burns 1 s longer.",
                       "+1 bottle, fire damage x1.5.", "+1 bottle.", "+1 bottle, fire burns 1 s longer.",
                       "+1 bottle, fire damage x1.5."}));
    c.push_back(Skill("SwordIce", "Ice Sword", "icon_ice_sword", &U::SwordIce, &U::_SwordIce, &L::s_SwordIce,
                      {"Throws an ice sword that freezes a close enemy.", "Swords come 0.5 s sooner.",
                       "Swords fly longer.", "Swords come 0.5 s sooner.", "Swords fly longer.",
                       "Swords come 0.5 s sooner.", "Swords fly longer.", "0.5 s sooner, longer freeze.",
                       "Swords fly longer, longer freeze.", "0.5 s sooner, longer freeze."}));
    c.push_back(
        Skill("Poison", "Toxic Bottle", "icon_toxic", &U::Poison, &U::_Poison, &L::s_Singed,
              {"Throws poison that stacks on enemies.", "The next bottle comes sooner.", "+1 poison stack.",
               "Poison damage x1.2.", "+1 bottle.", "The next bottle comes sooner.", "+1 poison stack.",
               "Poison damage x1.2.", "+1 bottle.", "+1 poison stack."}));
    c.push_back(
        Skill("Stattik", "Statikk", "icon_statikk", &U::Stattik, &U::_Stattik, &L::s_Stattik,
              {"A bolt leaps from enemy to enemy.", "+2 leaps.", "Bolt damage x1.2.",
               "+2 leaps, bolts come 1 s sooner.", "Bolt damage x1.2.", "+2 leaps.",
               "Bolt damage x1.2, 1 s sooner.", "+2 leaps.", "Bolt damage x1.2.", "+2 leaps, 1 s sooner."}));

    c.push_back(Stat("BaseDamage", "Might", "icon_damage", &U::baseDamage, &U::_baseDamage, "Damage +15%."));
    c.push_back(
        Stat("MoveSpeed", "Swiftness", "icon_speed", &U::moveSpeed, &U::_moveSpeed, "Move speed +10%."));
    c.push_back(
        Stat("MaxHealth", "Vitality", "icon_health", &U::maxHealth, &U::_maxHealth, "Max health +50."));
    c.push_back(Stat("AttackSpeed", "Haste", "icon_cooldown", &U::attackSpeed, &U::_attackSpeed,
                     "Attacks come 15% faster."));
    c.push_back(
        Stat("CritRate", "Precision", "icon_crit", &U::critRate, &U::_critRate, "Critical chance +7%."));
    c.push_back(
        Stat("Luck", "Fortune", "icon_luck", &U::luck, nullptr, "Luck +5%: bigger gems drop more often."));
    c.push_back(
        Stat("Armor", "Iron Skin", "icon_armor", &U::armor, nullptr, "Armor +2: every hit hurts less."));
    c.push_back(Tiled(Stat("Exp", "Wisdom", "gem_blue", &U::exp, nullptr, "Experience gained +10%."),
                      Color::Hex(0x1f4a5a)));
    return c;
}

} // namespace

const std::vector<CardDef>& Cards() {
    static const std::vector<CardDef> cards = Build();
    return cards;
}

} // namespace content
