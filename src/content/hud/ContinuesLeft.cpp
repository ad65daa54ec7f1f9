/*
 * Turns the ads manager's countDie into the label's words, and writes the label only when the
 * words differ from what it already shows.
 */
#include "content/hud/ContinuesLeft.h"

#include "game/ads/ADSManager.h"

namespace content {

std::string ContinuesLeft::Text(int left) {
    if (left <= 0) return "No continues left";
    return "Continues left: " + std::to_string(left);
}

void ContinuesLeft::Show() {
    const game::ADSManager* a = ads.Get();
    engine::UiText* t = label.Get();
    if (!a || !t) return;
    std::string text = Text(a->countDie);
    if (t->text != text) t->text = std::move(text);
}

} // namespace content
