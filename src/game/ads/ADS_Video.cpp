/*
 * Connects the game to the video network and plays its placements on request. Start fills in the
 * identifiers before initializing and then registers this component as a listener; OnDestroy
 * withdraws it, since the network is given a plain pointer.
 */
#include "game/ads/ADS_Video.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

ads::VideoAdNetwork& ADS_Video::Network() const {
    auto* network = world().Service<ads::VideoAdNetwork>();
    return network ? *network : ads::OfflineVideoNetwork();
}

void ADS_Video::Start() {
    if (const auto* ids = world().Service<ads::AdIdentifiers>()) {
        gameId = ids->gameId;
        rewardedPlacement = ids->rewardedPlacement;
        videoPlacement = ids->videoPlacement;
    }
    Network().Initialize(gameId);
    Network().AddListener(this);
    m_listening = true;
}

void ADS_Video::OnDestroy() {
    // m_listening turns true only in Start, so a component destroyed before starting has nothing
    // to remove.
    if (m_listening) Network().RemoveListener(this);
    m_listening = false;
}

void ADS_Video::PlayRewardVideo() {
    if (Network().IsReady(rewardedPlacement))
        Network().Show(rewardedPlacement);
    else
        engine::log::Info("Rewared ad is not ready");
}

void ADS_Video::PlayAd() {
    if (Network().IsReady(videoPlacement)) Network().Show(videoPlacement);
}

void ADS_Video::OnAdReady(std::string_view) {
    // Set for whichever placement reports; the play methods ask the network about their own
    // placement instead.
    adsReady = true;
}

bool ADS_Video::CallOperation(std::string_view name) {
    if (name == "PlayRewardVideo")
        PlayRewardVideo();
    else if (name == "PlayAd")
        PlayAd();
    else
        return false;
    return true;
}

} // namespace game
