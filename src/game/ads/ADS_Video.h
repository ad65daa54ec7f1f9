#pragma once
// The second network's client: plays the rewarded advertisement of the continue and the unlocks.
// Nobody waits for its outcome.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "game/ads/AdNetworks.h"

namespace game {

class ADS_Video : public engine::Behaviour<ADS_Video>, public ads::VideoAdListener {
  public:
    bool adsReady = false;
    /// Nothing invokes it.
    std::function<void()> onRewardedSuccess;

    /// Initializes the network with the configured game identifier and listens to it.
    void Start() override;
    void OnDestroy() override;

    /// Shows the rewarded placement when it is ready, otherwise logs "Rewared ad is not ready".
    void PlayRewardVideo();
    /// Shows the plain video placement when it is ready.
    void PlayAd();

    void OnAdReady(std::string_view placementId) override;
    void OnAdError(std::string_view) override {}
    void OnAdStart(std::string_view) override {}
    void OnAdFinish(std::string_view, bool) override {}

    bool CallOperation(std::string_view name) override;

  private:
    ads::VideoAdNetwork& Network() const;
    std::string gameId;
    std::string rewardedPlacement;
    std::string videoPlacement;
    engine::Runtime<bool> m_listening;
};

} // namespace game
