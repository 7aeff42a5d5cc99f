#pragma once

namespace Engine {

/// Registers MeshFilter, MeshRenderer and SkinnedMeshRenderer under those names, so scene files can
/// carry them (LineRenderer, a renderer too, is registered with the effects). Safe to call again.
void RegisterRenderComponents();

} // namespace Engine
