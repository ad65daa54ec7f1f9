#include "game/meta/MainMenu.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextFormat.h"
#include "game/meta/SaveManager.h"

namespace game {

void MainMenu::OnCreate() {
    if (MainMenu* live = instance.Get(); live && live != this) {
        live->TakeOver(*this);
        world().Destroy(&entity());
        return;
    }
    instance = this;
    world().KeepAcrossScenes(&entity());
    LoadFromSave();
}

void MainMenu::Start() {
    ShowCounters();
}

void MainMenu::Update() {
    if (auto* label = t_Gold.Get()) label->text = std::to_string(Gold);
}

void MainMenu::AfterFrame() {
    if (auto* label = t_Kills.Get()) label->text = "Kills: " + std::to_string(Enemy);
    if (auto* label = t_Time.Get()) {
        // The stored 999:999 only means "no completion yet"; it is no time to show a player.
        const SaveManager* s = save.Get();
        label->text = s && s->HasRecordTime() ? "Time: " + engine::TextFormat::Shortest(s->minutes1) + ":" +
                                                    engine::TextFormat::Shortest(s->seconds1)
                                              : std::string("Time: --:--");
    }
    if (auto* label = t_Name.Get()) label->text = Name;
}

void MainMenu::LoadFromSave() {
    SaveManager* s = save.Get();
    if (!s) return;
    s->Load();
    Gold = s->Gold;
    // Mirrors the loaded gold into the preferences; later changes to `Gold` are not written there
    // by this class.
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("Gold", Gold);
    Enemy = s->EnemyDie;
}

void MainMenu::ShowCounters() {
    if (auto* label = t_Kills.Get()) label->text = "Kills: " + std::to_string(Enemy);
    if (auto* label = t_Gold.Get()) label->text = std::to_string(Gold);
}

// The menu scene came back: its save and labels replace the ones of the scene that is gone, and the
// counters are read again as a fresh menu would.
void MainMenu::TakeOver(const MainMenu& newcomer) {
    if (newcomer.save) save = newcomer.save;
    // Labels are replaced even by empty references, since the old ones belong to the scene that is
    // gone.
    t_Gold = newcomer.t_Gold;
    t_Kills = newcomer.t_Kills;
    t_Name = newcomer.t_Name;
    t_Time = newcomer.t_Time;
    if (!newcomer.Name.empty()) Name = newcomer.Name;
    // Runs after `save` is replaced, so the values come from the new scene's save object.
    LoadFromSave();
    ShowCounters();
}

} // namespace game
