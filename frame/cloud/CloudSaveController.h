#pragma once
#include "platform/core/Component.h"

// The cloud copy of the progress, a kept scene object. Here it holds the remote switch and the forced-upload
// request; the upload routine comes with cloud saves.
class CloudSaveController : public platform::Component {
public:
    static CloudSaveController* CreateInstance();
    void OnTovikInitialized();

    bool NeedForceSave() const { return needForceSave_; }
    void SetNeedForceSave(bool value) { needForceSave_ = value; }
    bool UseCloudSave() const { return useCloudSave_; }

private:
    bool needForceSave_ = false;
    bool useCloudSave_ = true;
};
