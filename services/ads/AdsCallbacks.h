#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Qorv {

/// The result handler of one ad show: the placement id and whether the ad counts as watched.
using AdsCompleteHandler = std::function<void(const std::string& placementId, bool result)>;

/// Runs the handler with the result and leaves it empty, so that one show is answered once.
inline void RunOnce(AdsCompleteHandler& handler, const std::string& placementId, bool result) {
    if (!handler) return;
    AdsCompleteHandler taken = std::move(handler);
    handler = nullptr;
    taken(placementId, result);
}

/// The handler a provider gives a placement for one show: the provider's own OnAdsComplete when
/// it is set, then the caller's callback. The provider is held weakly: a provider destroyed
/// before the result comes in is skipped, the caller still hears the result.
template <class Provider>
AdsCompleteHandler Completion(Provider* provider, std::function<void(bool)> callback) {
    return [owner = Engine::Ref<Provider>(provider), callback = std::move(callback)](const std::string& placementId,
                                                                                     bool result) {
        if (Provider* live = owner.Get(); live && live->OnAdsComplete) live->OnAdsComplete(placementId, result);
        if (callback) callback(result);
    };
}

/// Runs call on the next frame through a routine of host, so that an answer never arrives inside
/// the call that asked for it. The call is dropped when host is deactivated or destroyed before
/// then; a host that cannot run routines (inactive, or being destroyed) runs it at once.
void CallNextFrame(Engine::Behaviour& host, std::function<void()> call);

/// Answers the show of a placement of provider on the next frame with result, through the
/// handler the placement holds then (Provider::GetPlacement(id) gives the placement or nullptr).
/// For providers whose network never shows an ad: each show is answered, never inside the call.
template <class Provider>
void AnswerNextFrame(Provider& provider, const std::string& placementId, bool result) {
    CallNextFrame(provider, [owner = Engine::Ref<Provider>(&provider), placementId, result] {
        Provider* live = owner.Get();
        if (!live) return;
        if (auto* placement = live->GetPlacement(placementId)) RunOnce(placement->OnAdsComplete, placementId, result);
    });
}

/// The placement of that id in a provider's designer list (the later of two with one id), or
/// nullptr. The index takes in what was added to the list since the last lookup.
template <class Placement>
Placement* FindPlacement(std::vector<Placement>& list, std::unordered_map<std::string, size_t>& index, size_t& indexed,
                         std::string_view placementId) {
    for (; indexed < list.size(); ++indexed) index[list[indexed].placementId] = indexed;
    auto found = index.find(std::string(placementId));
    if (found == index.end() || found->second >= list.size()) return nullptr;
    return &list[found->second];
}

/// A show on a provider that has no network: the placement (added when the list lacks it) keeps the
/// callback and is answered false on the next frame; an earlier show still waiting is answered
/// false now, so every show gets exactly one answer.
template <class Provider>
void ShowWithoutNetwork(Provider& provider, std::string_view placementId, std::function<void(bool)> callback) {
    const std::string id(placementId);
    auto* placement = provider.GetPlacement(id);
    if (!placement) {
        provider.placementsList.emplace_back(id);
        placement = provider.GetPlacement(id);
    }
    if (placement->OnAdsComplete) RunOnce(placement->OnAdsComplete, id, false);
    placement->OnAdsComplete = Completion(&provider, std::move(callback));
    AnswerNextFrame(provider, id, false);
}

} // namespace Qorv
