#pragma once
#include "frame/cloud/CloudRecordSource.h"
#include "frame/cloud/CloudSave.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/services/GameServerClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The cloud copy of the progress, a kept scene object: opens a game-server session for the signed-in player,
// loads the cloud snapshot once, offers the choice when it disagrees with the device, then uploads what changed
// every 300 s of real time and at once when an upload is forced. The client is polled once a frame.
class CloudSaveController : public platform::Component {
public:
    static constexpr float SAVE_FREQUENCY_TIME = 300;
    // Shows the choice between the device snapshot and the cloud one; calls back once with the chosen one, or
    // none. Without a chooser the device progress is kept.
    using Chooser = std::function<void(const CloudSave& device, const CloudSave& cloud,
                                       std::function<void(const CloudSave*)> callBack)>;

    static CloudSaveController* CreateInstance();
    void OnTovikInitialized();

    bool NeedForceSave() const { return needForceSave_; }
    void SetNeedForceSave(bool value) { needForceSave_ = value; }
    bool UseCloudSave() const { return useCloudSave_; }
    bool IsReady() const { return isReady_; }
    bool HasClient() const { return client_ != nullptr; }
    // The game server as the kit settings name it.
    platform::GameServerSettings ServerSettings() const;
    const std::optional<platform::GameServerSession>& Session() const { return session_; }
    const std::optional<CloudSave>& LastCloudSave() const { return lastCloudSave_; }
    float Countdown() const { return countdown_; }
    // True once the load and the choice are over and the regular uploads run.
    bool IsRunning() const { return phase_ == Phase::Running; }
    int PendingUploads() const { return int(uploads_.size()); }

    void AddRecordSource(CloudRecordSource source) { recordSources_.push_back(std::move(source)); }
    void ApplySave(const CloudSave& save);
    void StartAuthentication();

    Chooser chooser;

    void Update() override;

private:
    enum class Phase { Off, WaitingForSession, Loading, WaitingToChoose, Choosing, Running, Refreshing };
    struct Upload {
        platform::GameServerTaskPtr task;
        CloudSave snapshot;
        int serial = 0;
        size_t count = 0;
    };

    std::string UserId() const { return session_ ? session_->userId : std::string(); }
    void OnAuthenticated();
    void OnLoaded();
    void CheckAndApplyLoadedSave(const std::optional<CloudSave>& loaded);
    void ShowChoice();
    void OnChosen(const CloudSave* chosen, const CloudSave& device);
    void SaveCurrentToCloud();
    void PollUploads();

    bool needForceSave_ = false;
    bool useCloudSave_ = true;
    bool isReady_ = false;
    Phase phase_ = Phase::Off;
    float countdown_ = SAVE_FREQUENCY_TIME;
    std::unique_ptr<platform::GameServerClient> client_;
    std::optional<platform::GameServerSession> session_;
    std::optional<CloudSave> lastCloudSave_;
    std::optional<CloudSave> pendingChoice_;
    platform::GameServerTaskPtr authTask_;
    platform::GameServerTaskPtr loadTask_;
    platform::GameServerTaskPtr refreshTask_;
    std::vector<Upload> uploads_;
    int uploadSerial_ = 0;
    int appliedSerial_ = 0;
    std::vector<CloudRecordSource> recordSources_;
    platform::Subscription authSubscription_;
    platform::Subscription levelCompleted_;
};
