#pragma once

// The quests of one construction stage; numbered from 0 in generation order.
struct QuestsGroup {
    int Index = 0;
};
