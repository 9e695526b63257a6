#pragma once

class CloudSaveController;

// Gives the cloud save what lives above the frame: the records of the inventory, the character upgrades and the
// riding animals, and the save choice panel.
class CloudRecords {
public:
    static void Register(CloudSaveController& cloud);
};
