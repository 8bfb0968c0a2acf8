#pragma once

#include "engine/json/Describe.h"

namespace Tillora {

/// What a deployment says about the sign-in. The members mean what their namesakes in the two managers do.
struct IdentitySettings {
    QString baseUrl;
    QString realm;
    QString clientId;
    QString redirectUri;
    bool saveLoginCredentialsToDisk = true;
    QString dummyUsername;
    QString dummyPassword;

    bool animateShowHide = false;
    float animateShowHideDurationSecs = 0.25f;
    bool displayWebViewToolbar = false;
    bool hideWebViewUntilValidUrlLoaded = false;
    bool useUrlLoadingTimeout = false;
    float urlLoadingTimeoutSecs = 5;
};
BOOST_DESCRIBE_STRUCT(IdentitySettings, (),
                      (baseUrl, realm, clientId, redirectUri, saveLoginCredentialsToDisk, dummyUsername, dummyPassword,
                       animateShowHide, animateShowHideDurationSecs, displayWebViewToolbar,
                       hideWebViewUntilValidUrlLoaded, useUrlLoadingTimeout, urlLoadingTimeoutSecs))

} // namespace Tillora
