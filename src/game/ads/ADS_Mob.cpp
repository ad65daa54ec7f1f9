/*
 * Keeps one rewarded advertisement requested from the mobile network and shows it on demand if
 * loaded. Start reads the ad unit before the first request, and the ad's callbacks lead back to
 * RequestRewarded, which replaces the held ad.
 */
#include "game/ads/ADS_Mob.h"

#include "engine/core/World.h"

namespace game {

ads::MobileAdNetwork& ADS_Mob::Network() const {
    auto* network = world().Service<ads::MobileAdNetwork>();
    return network ? *network : ads::OfflineMobileNetwork();
}

void ADS_Mob::Start() {
    if (const auto* ids = world().Service<ads::AdIdentifiers>()) rewaredAD_ID = ids->rewardedAdUnitId;
    Network().Initialize([] {});
    RequestRewarded();
}

void ADS_Mob::RequestRewarded() {
    m_requests = m_requests + 1;
    std::shared_ptr<ads::RewardedAd> ad = Network().CreateRewardedAd(rewaredAD_ID);
    // The notifications may come after this component is gone; they reach it through a handle.
    engine::Ref<ADS_Mob> self = this;
    auto again = [self] {
        if (ADS_Mob* mob = self.Get()) mob->RequestRewarded();
    };
    // Callbacks are attached before Load, so none is missed once loading begins.
    ad->onUserEarnedReward = again;
    ad->onAdClosed = again;
    ad->onAdFailedToShow = again;
    rewardedAd = ad;
    ad->Load();
}

void ADS_Mob::ShowRewardVideo() {
    // This local share keeps the ad alive during Show even if a callback replaces rewardedAd.
    std::shared_ptr<ads::RewardedAd> ad = rewardedAd.value;
    if (ad && ad->IsLoaded()) ad->Show();
}

bool ADS_Mob::CallOperation(std::string_view name) {
    if (name == "ShowRewardVideo")
        ShowRewardVideo();
    else
        return false;
    return true;
}

} // namespace game
