#pragma once
#include "platform/core/Math.h"

namespace platform {

// The agent size and voxel resolution a navigation mesh is baked for.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.75f;  // highest step an agent walks up
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.25f;
    float cellHeight = 0.125f;  // a power of two, so block tops land on whole cells
    int tileSize = 48;          // cells along one side of a tile
    // How far from a path's start and end the mesh is searched for them (half extents).
    Vector3 queryExtents{1.0f, 2.0f, 1.0f};
};

}  // namespace platform
