#pragma once
// The two advertisement networks' SDKs, as far as the game uses them. These machines have no ad SDK:
// the offline networks below stand in for them, and nothing they hold is ever ready or loaded. A
// build with a real SDK publishes its own networks as world services; the clients use those first.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game::ads {

/// Notifications of the second network.
class VideoAdListener {
  public:
    virtual ~VideoAdListener() = default;
    virtual void OnAdReady(std::string_view placementId) = 0;
    virtual void OnAdError(std::string_view message) = 0;
    virtual void OnAdStart(std::string_view placementId) = 0;
    virtual void OnAdFinish(std::string_view placementId, bool completed) = 0;
};

/// The second network: initialized with a game identifier, shows placements.
class VideoAdNetwork {
  public:
    virtual ~VideoAdNetwork() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    /// The listener must outlive its registration (remove it before it goes).
    virtual void AddListener(VideoAdListener* listener) = 0;
    virtual void RemoveListener(VideoAdListener* listener) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual void Show(std::string_view placementId) = 0;
};

/// One rewarded advertisement of the first network.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    std::function<void()> onUserEarnedReward, onAdClosed, onAdFailedToShow;
    /// Loads with a default request.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The first network: initialized once, makes rewarded advertisements for an ad unit.
class MobileAdNetwork {
  public:
    virtual ~MobileAdNetwork() = default;
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

/// The identifiers both clients read; configuration, empty where no advertisement is shown.
struct AdIdentifiers {
    std::string gameId;            ///< second network's game
    std::string rewardedPlacement; ///< second network's rewarded placement
    std::string videoPlacement;    ///< second network's plain video placement
    std::string rewardedAdUnitId;  ///< first network's rewarded ad unit
};

/// Stand-ins for machines without an SDK: nothing is ever ready, loaded or shown.
VideoAdNetwork& OfflineVideoNetwork();
MobileAdNetwork& OfflineMobileNetwork();

} // namespace game::ads
