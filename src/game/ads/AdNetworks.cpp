/*
 * Supplies networks that do nothing, for machines without an ad SDK. Their ready and loaded checks
 * answer false, so a client that asks before showing never gets as far as Show.
 */
#include "game/ads/AdNetworks.h"

namespace game::ads {

namespace {

class OfflineVideo final : public VideoAdNetwork {
  public:
    void Initialize(const std::string&) override {}
    void AddListener(VideoAdListener*) override {}
    void RemoveListener(VideoAdListener*) override {}
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view) override {}
};

// A load that never completes: no failure either, so the client does not ask again and again.
class OfflineRewardedAd final : public RewardedAd {
  public:
    void Load() override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class OfflineMobile final : public MobileAdNetwork {
  public:
    void Initialize(std::function<void()> onDone) override {
        // Completion is reported at once, inside the call, and an empty function is accepted.
        if (onDone) onDone();
    }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
        return std::make_unique<OfflineRewardedAd>();
    }
};

} // namespace

VideoAdNetwork& OfflineVideoNetwork() {
    // Created on the first call and shared by later callers, who receive a reference and must not
    // delete it.
    static OfflineVideo network;
    return network;
}

MobileAdNetwork& OfflineMobileNetwork() {
    static OfflineMobile network;
    return network;
}

} // namespace game::ads
