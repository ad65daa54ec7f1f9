/*
 * Adds one to the advertisement manager's `countDie` when the hero touches the item, then shows
 * the text and destroys the item.
 */
#include "game/items/Item_Revival.h"

#include "engine/core/World.h"
#include "game/ads/ADSManager.h"
#include "game/hud/FloatingText.h"
#include "game/items/ItemTouch.h"

namespace game {

namespace {
constexpr engine::Color kLifeText{1, 0, 1, 1};
}

void Item_Revival::Start() {
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void Item_Revival::OnSensorBegin(engine::Shape& other) {
    if (!item_touch::IsHero(other) || !entity().IsActiveInTree()) return;
    item_touch::PlayPickup(_playsoundOnStart);
    // Without the manager object or its component only the count is skipped; the text call and the
    // removal still run.
    if (engine::Entity* adsObject = world().Find("AdsManager"))
        if (auto* ads = adsObject->Get<ADSManager>()) ads->countDie += 1;
    FloatingText::Spawn(t_life.Get(), other.entity().transform.Position() + engine::Vec3{0, 2, 0}, kLifeText,
                        "+1 Life");
    world().Destroy(&entity());
}

} // namespace game
