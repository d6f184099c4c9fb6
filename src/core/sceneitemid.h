#ifndef NORVANE_CORE_SCENEITEMID_H
#define NORVANE_CORE_SCENEITEMID_H

#include <cstdint>

// Ids of board elements on the scene: the board view adds the offset of the
// element's side to its own id, and SmartBox entries name their pads by
// these ids, so the two must agree.
namespace SceneItemId {

constexpr int32_t SideAOffset = 1000000;
constexpr int32_t SideBOffset = 2000000;

} // namespace SceneItemId

#endif
