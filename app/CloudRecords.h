#pragma once

class CloudSaveController;

// Gives the cloud save what lives above the frame: the records of the character upgrades and the riding animals
// (the inventory has no cloud record yet) and the save choice panel.
class CloudRecords {
public:
    static void Register(CloudSaveController& cloud);
};
