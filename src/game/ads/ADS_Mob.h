#pragma once
// The first network's client: keeps one rewarded advertisement requested; a fresh one is asked for
// after every reward, close or failed show. No flow of the game shows it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "game/ads/AdNetworks.h"

namespace game {

class ADS_Mob : public engine::Behaviour<ADS_Mob> {
  public:
    /// Never set by the flows.
    bool adsReady = false;

    /// Reads the ad unit from configuration, initializes the network, requests an advertisement.
    void Start() override;
    /// Shows the advertisement when it has loaded; otherwise nothing.
    void ShowRewardVideo();

    bool CallOperation(std::string_view name) override;

    /// Advertisements requested so far (diagnostics).
    int Requests() const { return m_requests; }

  private:
    void RequestRewarded();
    ads::MobileAdNetwork& Network() const;

    engine::Runtime<std::shared_ptr<ads::RewardedAd>> rewardedAd;
    std::string rewaredAD_ID;
    engine::Runtime<int> m_requests;
};

} // namespace game
