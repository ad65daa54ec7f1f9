#pragma once
// Three short hints on a player's first run, each at its moment: how to move (in the words of the
// device in use), that gems fill the level bar once the first gem lies there, that chests give items
// and combos once the first chest stands there. One at a time, each for `showSeconds` of game time.
// The preferences int `kSeenKey` remembers that all three were shown; setting it back to 0 (the
// settings' hints switch) brings them back, in this run already.
#include <array>
#include <string>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace engine {
class Preferences;
}

namespace game {

class Warrior;

class FirstRunHints : public engine::Behaviour<FirstRunHints> {
  public:
    /// 0 or absent: the hints are due; 1: shown.
    static constexpr const char* kSeenKey = "Hints_Seen";
    enum Hint { Move, Gems, Chests, kHintCount };

    engine::Ref<Warrior> hero;
    engine::Ref<engine::Entity> plate;
    engine::Ref<engine::UiText> t_hint;
    /// The moving hint for keyboard, pad and on-screen joystick play.
    std::string moveKeys, movePad, moveStick;
    std::string gems, chests;
    float firstDelay = 1.5f;
    float showSeconds = 6;

    /// Whether the hints will show (the settings' switch reads and writes this).
    static bool AreDue(const engine::Preferences& prefs);
    static void SetDue(engine::Preferences& prefs, bool due);

    void Start() override;
    void Update() override;

    /// The hint on show, or kHintCount.
    Hint Showing() const { return m_showing; }
    /// The text of `hint` for the device in use now.
    std::string TextOf(Hint hint) const;

  private:
    std::array<bool, kHintCount> m_shown{};
    Hint m_showing = kHintCount;
    float m_left = 0;
    float m_clock = 0;
    bool m_due = false;
    bool Due() const;
    bool Ready(Hint hint) const;
    void Show(Hint hint);
    void Hide();
};

} // namespace game
