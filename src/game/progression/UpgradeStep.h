#pragma once
// One change a card level makes to a field of the skill table: add, multiply, divide or set.
#include <cstdint>
#include <vector>

#include "game/skills/SkillManager.h"

namespace game {

struct UpgradeStep {
    enum class Op : uint8_t { Add, Mul, Div, Set };
    float SkillManager::*real = nullptr;
    int32_t SkillManager::*whole = nullptr;
    Op op = Op::Add;
    float amount = 0;

    static UpgradeStep Add(float SkillManager::*f, float a) { return {f, nullptr, Op::Add, a}; }
    static UpgradeStep Add(int32_t SkillManager::*f, int32_t a) {
        return {nullptr, f, Op::Add, static_cast<float>(a)};
    }
    static UpgradeStep Mul(float SkillManager::*f, float a) { return {f, nullptr, Op::Mul, a}; }
    static UpgradeStep Div(float SkillManager::*f, float a) { return {f, nullptr, Op::Div, a}; }
    static UpgradeStep Set(float SkillManager::*f, float a) { return {f, nullptr, Op::Set, a}; }

    void ApplyTo(SkillManager& sk) const {
        if (whole) {
            sk.*whole += static_cast<int32_t>(amount);
            return;
        }
        if (!real) return;
        float& v = sk.*real;
        switch (op) {
        case Op::Add:
            v += amount;
            break;
        case Op::Mul:
            v *= amount;
            break;
        case Op::Div:
            v /= amount;
            break;
        case Op::Set:
            v = amount;
            break;
        }
    }
};

/// The steps of one skill card: levels 2 to 10, then what every pick at level 10 or above does.
struct UpgradeSteps {
    std::vector<UpgradeStep> levels[9];
    std::vector<UpgradeStep> repeat;

    /// The step the pick to `level` applies (nothing below 2).
    const std::vector<UpgradeStep>* For(int32_t level) const {
        if (level < 2) return nullptr;
        return level <= 10 ? &levels[level - 2] : &repeat;
    }
};

} // namespace game
