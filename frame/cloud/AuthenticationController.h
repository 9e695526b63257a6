#pragma once

// Sign-in to the game server. Here it reads its remote switches; the sign-in itself comes with cloud saves.
class AuthenticationController {
public:
    void OnTovikInitialized();

    bool deviceIdForAuthentication = false;
    bool alwaysUseGooglePlayServices = false;
};
