#pragma once
// What the hero selection shows of each class, in "IDChar" order: the portrait look, the name, a
// line about its attack, and its starting numbers (the hero's class table; a test holds them equal).
#include <array>

namespace content {

struct HeroCard {
    const char* look;
    const char* name;
    const char* attack;
    bool locked; ///< bought with gold or unlocked by an advertisement
    float damage;
    float maxHealth;
    float speed;
    /// Seconds between basic attacks.
    float attackInterval;
};

inline constexpr std::array<HeroCard, 7> kHeroCards{{
    {"hero_warrior", "Warrior", "Sweeping sword slashes", false, 20, 100, 5.5f, 1.2f},
    {"hero_boomman", "BoomMan", "Lobbed bombs that burst", false, 30, 125, 5.5f, 1.2f},
    {"hero_archer", "Archer", "Fast arrows at range", false, 20, 100, 5.5f, 1.2f},
    {"hero_rogue", "Rogue", "Quick thrown daggers", false, 30, 100, 6.25f, 1.0f},
    {"hero_mage", "Mage", "Bolts of a random element", false, 20, 80, 6, 1.0f},
    {"hero_arbelist", "Arbelist", "Piercing ice swords", true, 20, 80, 6, 1.2f},
    {"hero_plaguedoctor", "Plague Doctor", "Toxic bottles that linger", true, 20, 80, 6, 1.0f},
}};

} // namespace content
