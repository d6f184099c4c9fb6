#ifndef NORVANE_TESTS_BOARD_SCENEARENATESTACCESS_H
#define NORVANE_TESTS_BOARD_SCENEARENATESTACCESS_H

#include "board/scenearena.h"

#include <algorithm>
#include <cstddef>

// What tests read of an arena's blocks; the program has no use for it.
struct SceneArenaTestAccess {
    // Bytes of the blocks the arena holds (what it took, not what it gave).
    static size_t bytesHeld(const SceneArena& arena) { return arena.m_bytesHeld; }
    // Bytes of the blocks all arenas of the process hold.
    static size_t totalBytesHeld() { return SceneArena::s_allArenasBytes; }
    // Whether p lies inside one of the arena's blocks.
    static bool contains(const SceneArena& arena, const void* p)
    {
        const char* c = static_cast<const char*>(p);
        return std::any_of(arena.m_blocks.begin(), arena.m_blocks.end(),
                           [c](const SceneArena::Block& block) {
                               return c >= block.start && c < block.start + block.size;
                           });
    }
};

#endif
