#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/Callback.h"

namespace tapgrove::Pellux {

/// The consent manager. This platform has no consent framework, so its answers are fixed and come at once; a
/// subclass can put a real one behind them.
class GoogleUmpManager : public SdkMonoSingleton<GoogleUmpManager> {
public:
    static bool CanRequestAds() { return !Instance() || Instance()->HasConsent(); }

    virtual void UpdateConsentStatus(const Action& onUpdateCompleted = {}) { onUpdateCompleted(); }
    virtual void LoadShowConsent() {}
    /// `onComplete` gets the error, or an empty text.
    virtual void ShowPrivacyOptionsForm(const Callback<void(const std::string&)>& onComplete) { onComplete({}); }
    virtual bool IsNeedEnablePrivacyButton() const { return false; }

protected:
    virtual bool HasConsent() const { return true; }
};

} // namespace tapgrove::Pellux
