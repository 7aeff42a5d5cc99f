#pragma once

namespace Engine {

/// How a navigation mesh is baked: the agent it is made for and the voxel grid it is made on.
/// Lengths are metres, the slope degrees.
struct NavMeshBuildSettings {
    /// Radius of the agent: the mesh keeps this far from walls and edges.
    float agentRadius = 0.5f;
    /// Height of the agent: places with less room above are left out.
    float agentHeight = 2.0f;
    /// The highest step the agent climbs (and the deepest it steps down).
    float agentClimb = 0.75f;
    /// The steepest slope walked on.
    float agentSlope = 45.0f;
    /// Width of a voxel; smaller is finer and slower (a third of the radius keeps edges true).
    float voxelSize = 0.5f / 3.0f;
    /// Height of a voxel.
    float voxelHeight = 0.1f;
    /// Walkable islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
};

} // namespace Engine
