#pragma once

class CloudSaveController;

// Gives the cloud save the records of the services above the frame: the character upgrades and the riding
// animals (the inventory has no cloud record yet).
class CloudRecords {
public:
    static void Register(CloudSaveController& cloud);
};
