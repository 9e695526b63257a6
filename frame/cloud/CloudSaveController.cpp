/*
 * Runs the cloud copy as a state machine that Update() steps. A signed-in player leads to a server
 * session, then to one listing of the stored objects, then to a choice if the copy disagrees with
 * the device, and finally to regular uploads. Server tasks are kept as members and polled, so
 * their results are handled inside Update(). lastCloudSave_ holds what the server is known to
 * have, and an upload carries only the difference from it. A failed load or session refresh ends
 * in Phase::Off, where no new upload starts.
 */
#include "frame/cloud/CloudSaveController.h"

#include "frame/Game.h"
#include "frame/cloud/AuthenticationController.h"
#include "frame/cloud/TovikAnalHelper.h"
#include "frame/kit/Tovik.h"
#include "frame/kit/VxManager.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LoadingController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/services/KitStandIn.h"

#include <chrono>

BLOCKYARD_REGISTER(CloudSaveController);

namespace {
// A session is refreshed this long before its expiry.
constexpr int64_t kRefreshMarginSeconds = 60;

// The copy was made on this device: it holds this device's tag, or its device id itself, as copies did before
// the tag.
bool IsMadeOnThisDevice(const CloudSave& copy) {
    AuthenticationController* auth = Game::AuthenticationController();
    if (!copy.IsValid() || !auth) return false;
    const std::string& id = *copy.SaveMeta.DeviceId;
    // An empty optional never equals a string, so a device without an id matches no copy.
    return auth->GetDeviceTag() == id || auth->GetDeviceId() == id;
}

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

CloudSaveController* CloudSaveController::CreateInstance() {
    auto* go = platform::GameObject::Create("[CloudSaveController]");
    // The phases and the tasks under way have to outlive scene changes.
    platform::DontDestroyOnLoad(go);
    auto* controller = go->AddComponent<CloudSaveController>();
    // A completed level only raises the flag; Update() looks at it in Phase::Running and starts
    // the upload from there.
    if (LevelsController* levels = Game::LevelsController())
        controller->levelCompleted_ =
            levels->OnCurrentCompleted.Subscribe([controller] { controller->needForceSave_ = true; });
    return controller;
}

platform::GameServerSettings CloudSaveController::ServerSettings() const {
    const platform::KitSettings& kit = VxManager::Instance().Kit().Settings();
    platform::GameServerSettings settings;
    settings.scheme = kit.gameServerScheme;
    settings.host = kit.gameServerHost;
    settings.port = kit.gameServerPort;
    settings.serverKey = kit.gameServerKey;
    settings.timeoutSeconds = kit.gameServerTimeoutSeconds;
    return settings;
}

void CloudSaveController::OnTovikInitialized() {
    useCloudSave_ = Tovik::gameConfig().useCloudSave != 0;
    // Once a client exists, a repeated call changes nothing but useCloudSave_, so the session and
    // the phase are kept.
    if (!useCloudSave_ || client_) return;
    platform::GameServerSettings settings = ServerSettings();
    // Without a host client_ stays null, and Update() returns at once.
    if (settings.host.empty()) {
        platform::Log::Info("CloudSaveController: no game server is set; the progress stays on this device");
        return;
    }
    client_ = std::make_unique<platform::GameServerClient>(settings);
    phase_ = Phase::WaitingForSession;
    AuthenticationController* auth = Game::AuthenticationController();
    if (!auth) return;
    // Subscribed first and checked after, so a sign-in that finished before this call is picked up
    // as well as a later one.
    authSubscription_ = auth->OnChangeState.Subscribe([this](AuthenticationController::AuthenticationState state) {
        if (state == AuthenticationController::AuthenticationState::Authenticated && !isReady_) StartAuthentication();
    });
    if (auth->IsAuthenticated() && !isReady_) StartAuthentication();
}

void CloudSaveController::StartAuthentication() {
    AuthenticationController* auth = Game::AuthenticationController();
    // One attempt at a time: OnAuthenticated() clears authTask_, which lets the next one start.
    if (!client_ || !auth || authTask_) return;
    isReady_ = false;
    const AuthenticationData& data = auth->Data();
    // The account is reached by its secret custom id, never by its public user id.
    if (data.HasCustomId())
        authTask_ = client_->AuthenticateCustom(*data.customId);
    else if (data.HasDeviceId())
        authTask_ = client_->AuthenticateDevice(*data.deviceId);
}

void CloudSaveController::OnAuthenticated() {
    platform::GameServerTaskPtr task = std::move(authTask_);
    authTask_ = nullptr;
    AuthenticationController* auth = Game::AuthenticationController();
    AuthenticationType type = auth ? auth->Data().authenticationType : AuthenticationType::NoN;
    // A task may end without a fault and still bring no session; both count as failure. The phase
    // stays at WaitingForSession, so a later sign-in event can try again.
    if (task->IsFaulted() || !task->session) {
        std::string error = task->error.empty() ? "no session" : task->error;
        platform::Log::Error("CloudSaveController auth fail! {0}", error);
        TovikAnalHelper::SendAuthServer(type, "", error);
        return;
    }
    session_ = task->session;
    // Set after session_, because Update() dereferences the session as soon as it finds this flag
    // in WaitingForSession.
    isReady_ = true;
    platform::Log::Info("CloudSaveController success Authenticated!");
    TovikAnalHelper::SendAuthServer(type, session_->userId, "");
    TovikAnalHelper::SendServerToken(session_->userId);
}

void CloudSaveController::OnLoaded() {
    platform::GameServerTaskPtr task = std::move(loadTask_);
    loadTask_ = nullptr;
    std::optional<CloudSave> loaded;
    if (task->IsFaulted()) {
        platform::Log::Error("CloudSaveController.Load fail! {0}", task->error);
        TovikAnalHelper::SendReadStorageError(UserId(), task->error);
        // The cloud copy was never seen: uploading now could write over better progress, so stay idle.
        phase_ = Phase::Off;
        return;
    }
    platform::Log::Info("CloudSaveController.Load Successfully");
    // Only the player's own objects make their copy; a listing may carry another user's.
    std::vector<platform::StorageObject> own;
    for (const platform::StorageObject& object : task->objects)
        if (object.userId == UserId()) own.push_back(object);
    if (own.size() < task->objects.size())
        platform::Log::Error("CloudSaveController.Load: {} listed objects belong to another user; they are left out",
                             task->objects.size() - own.size());
    // An empty list and an unreadable one both give none, so the check below tells them apart:
    // with no objects the flow goes on and the first upload is a full one.
    loaded = CloudSave::ParseFromServerData(&own);
    if (!loaded && !own.empty()) {
        // An unreadable cloud copy may still hold better progress than this device: leave it alone.
        TovikAnalHelper::SendReadStorageError(UserId(), "unreadable cloud save");
        phase_ = Phase::Off;
        return;
    }
    // Stored before the decision, so even when the device's progress is kept, only what differs
    // from the cloud is sent.
    lastCloudSave_ = loaded;
    CheckAndApplyLoadedSave(loaded);
}

void CloudSaveController::CheckAndApplyLoadedSave(const std::optional<CloudSave>& loaded) {
    // A copy with progress whose device is unknown counts as another device's: it is offered, never written over
    // unasked.
    if (!loaded || (!loaded->IsValid() && !loaded->HasProgress())) {
        // There is nothing to offer. Unless an upload is forced, the first one waits the full
        // interval.
        phase_ = Phase::Running;
        countdown_ = SAVE_FREQUENCY_TIME;
        return;
    }
    CloudSave device = CloudSave::FromCurrentDevice(recordSources_);
    // Only the level index is compared, not the money or the records. For this device's own copy
    // at level 12, a device at 12 or 15 carries on without asking, while a device at 9 goes on to
    // the choice.
    if (IsMadeOnThisDevice(*loaded) && device.MainData.LevelIndex >= loaded->MainData.LevelIndex) {
        phase_ = Phase::Running;
        countdown_ = SAVE_FREQUENCY_TIME;
        return;
    }
    if (!chooser) {
        phase_ = Phase::Choosing;
        // None stands for keeping the device's progress, which is uploaded at once.
        OnChosen(nullptr, device);
        return;
    }
    // The choice waits for the loading screen to be gone: the dialog pauses the game, and a load it interrupts
    // would be left half done.
    phase_ = Phase::WaitingToChoose;
    // Only the cloud copy is held: play may go on during the wait, so ShowChoice() takes the
    // device's snapshot afresh.
    pendingChoice_ = *loaded;
}

void CloudSaveController::ShowChoice() {
    CloudSave loaded = std::move(*pendingChoice_);
    pendingChoice_.reset();
    // Set before the chooser runs, because it may answer at once and OnChosen() must have the last
    // word on the phase.
    phase_ = Phase::Choosing;
    CloudSave device = CloudSave::FromCurrentDevice(recordSources_);
    // Shared, since copying the callback would give each copy its own plain bool. A second answer
    // is ignored through any copy.
    auto answered = std::make_shared<bool>(false);
    chooser(device, loaded, [this, answered, device](const CloudSave* chosen) {
        if (*answered) return;
        *answered = true;
        OnChosen(chosen, device);
    });
}

void CloudSaveController::OnChosen(const CloudSave* chosen, const CloudSave& /*device*/) {
    CloudSave::SaveCreationType type = chosen ? chosen->SaveType : CloudSave::SaveCreationType::Non;
    // Only a snapshot marked as the cloud's is applied. The device's snapshot and none both lead
    // to an upload, which gathers the progress anew.
    if (chosen && type == CloudSave::SaveCreationType::CloudSave)
        ApplySave(*chosen);
    else
        SaveCurrentToCloud();
    TovikAnalHelper::SendSelectProgress(type, UserId());
    phase_ = Phase::Running;
    countdown_ = SAVE_FREQUENCY_TIME;
}

void CloudSaveController::ApplySave(const CloudSave& save) {
    save.ApplySave(recordSources_);
    // Cleared after applying, so a request raised before or during it does not cause an upload at
    // once.
    needForceSave_ = false;
}

void CloudSaveController::SaveCurrentToCloud() {
    // Cleared before the checks, so a forced upload that cannot be made is not tried again every
    // frame.
    needForceSave_ = false;
    if (!client_ || !session_) return;
    CloudSave snapshot = CloudSave::FromCurrentDevice(recordSources_);
    // A copy without its device's id could not be told from another device's: none is written.
    if (!snapshot.IsValid()) {
        platform::Log::Error("CloudSaveController.Save: this device has no device id; nothing is uploaded");
        return;
    }
    // The base is the last confirmed upload, so while one is still under way the next may repeat
    // its objects. Without a base everything is sent.
    auto objects = snapshot.ToStorageObjectsOnlyDifference(lastCloudSave_ ? &*lastCloudSave_ : nullptr);
    if (objects.empty()) {
        platform::Log::Info("CloudSaveController.Save Skip Save");
        return;
    }
    // Serials start at 1, above the initial appliedSerial_ of 0, so the first success is accepted.
    uploads_.push_back(
        {client_->WriteStorageObjects(*session_, objects), std::move(snapshot), ++uploadSerial_, objects.size()});
}

void CloudSaveController::PollUploads() {
    // The index moves on only past an unfinished upload; erasing a finished one brings the next
    // into its place.
    for (size_t i = 0; i < uploads_.size();) {
        Upload& upload = uploads_[i];
        if (!upload.task->IsCompleted()) {
            ++i;
            continue;
        }
        // A failure leaves lastCloudSave_ alone, so the same differences are found again at the
        // next save.
        if (upload.task->IsFaulted()) {
            platform::Log::Error("CloudSaveController.Save fail! {0}", upload.task->error);
            TovikAnalHelper::SendReadStorageError(UserId(), upload.task->error);
        } else {
            platform::Log::Info("CloudSaveController.Save Successfully. objects count: {0}", upload.count);
            // An answer for an older upload never replaces what a newer one put on the server.
            if (upload.serial > appliedSerial_) {
                // If upload 2 is handled before upload 1, this becomes 2, and the later answer for
                // 1 leaves the base as it is.
                appliedSerial_ = upload.serial;
                lastCloudSave_ = std::move(upload.snapshot);
            }
        }
        // Comes last, since upload refers to the element being erased.
        uploads_.erase(uploads_.begin() + long(i));
    }
}

void CloudSaveController::Update() {
    if (!client_) return;
    // Polled first, so that tasks it completes are handled in the same frame.
    client_->Poll();
    if (authTask_ && authTask_->IsCompleted()) OnAuthenticated();
    // Done in every phase, so uploads already under way are settled even after Phase::Off.
    PollUploads();
    switch (phase_) {
        case Phase::Off:
        case Phase::Choosing:
            return;
        case Phase::WaitingToChoose:
            // In the start scene the first level's load is still to come.
            if (platform::Engine::Current().Scenes().ActiveSceneName() == LevelsController::START_SCENE) return;
            // With no loading controller there is no screen to wait for, and the choice is shown.
            if (auto* loading = Game::LoadingController();
                loading &&
                (loading->IsLoading() || loading->IsShowed() || (loading->content && loading->content->activeSelf())))
                return;
            ShowChoice();
            return;
        case Phase::WaitingForSession:
            if (!isReady_) return;
            phase_ = Phase::Loading;
            loadTask_ = client_->ListStorageObjects(*session_, CloudSave::COLLECTION_SAVE, session_->userId, 10);
            return;
        case Phase::Loading:
            if (loadTask_ && loadTask_->IsCompleted()) OnLoaded();
            return;
        case Phase::Refreshing: {
            if (!refreshTask_ || !refreshTask_->IsCompleted()) return;
            platform::GameServerTaskPtr task = std::move(refreshTask_);
            refreshTask_ = nullptr;
            if (task->IsFaulted() || !task->session) {
                std::string error =
                    "SessionRefresh: " + (task->error.empty() ? std::string("no session") : task->error);
                platform::Log::Error("CloudSaveController SessionRefresh fail! {0}", error);
                AuthenticationController* auth = Game::AuthenticationController();
                TovikAnalHelper::SendAuthServer(auth ? auth->Data().authenticationType : AuthenticationType::NoN, "",
                                                error);
                // No further uploads in this process.
                phase_ = Phase::Off;
                return;
            }
            session_ = task->session;
            isReady_ = true;
            platform::Log::Info("CloudSaveController success SessionRefresh!");
            phase_ = Phase::Running;
            // The refresh was started by an upload that was due, so it goes out now under the new
            // session.
            SaveCurrentToCloud();
            countdown_ = SAVE_FREQUENCY_TIME;
            return;
        }
        case Phase::Running:
            break;
    }
    // Unscaled time keeps the countdown going while the game's time scale is 0. It runs only in
    // Phase::Running.
    countdown_ -= platform::Time::unscaledDeltaTime();
    if (!needForceSave_ && countdown_ >= 0) return;
    // At second 950 the session is asked whether it has expired by 1010, so it is renewed before
    // an upload could meet the expiry.
    if (session_ && session_->HasExpired(NowSeconds() + kRefreshMarginSeconds)) {
        isReady_ = false;
        phase_ = Phase::Refreshing;
        refreshTask_ = client_->RefreshSession(*session_);
        return;
    }
    SaveCurrentToCloud();
    // Restarted even if nothing was sent, so the next unforced comparison is a full interval away.
    countdown_ = SAVE_FREQUENCY_TIME;
}
