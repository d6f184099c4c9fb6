#ifndef NORVANE_BOARD_SCENEARENA_H
#define NORVANE_BOARD_SCENEARENA_H

#include <atomic>
#include <cstddef>
#include <vector>

// Memory for the scene items of one board: a few large blocks taken from the
// system (advised for huge pages), handed out in order and returned together
// when the board goes. A big board makes close to a million items of two
// allocations each; one heap allocation apiece spent most of a load on the
// allocator and on first touches of fresh pages, and freeing them left the
// heap to be trimmed.
//
// The arena never frees a single allocation: an item deleted before the
// board goes keeps its bytes until release(). Whoever owns the arena clears
// the scenes holding its items before releasing or destroying it.
class SceneArena
{
public:
    SceneArena();
    ~SceneArena();

    SceneArena(const SceneArena&) = delete;
    SceneArena& operator=(const SceneArena&) = delete;

    // Returns every block to the system.
    void release();

    // Memory for an object of the given size, aligned for anything up to
    // Alignment, from the arena, or from the heap when arena is null. Either
    // way free() takes it back; the arena's is kept until release().
    static void* allocate(size_t bytes, SceneArena* arena);
    static void free(void* p) noexcept;
    static constexpr size_t Alignment = 8;

    // A base that gives a class new and delete through allocate() and
    // free(): `new (arena) T(...)` makes it in the arena, plain `new` on the
    // heap, and delete suits both.
    struct Allocated {
        static void* operator new(size_t bytes, SceneArena* arena)
        {
            return allocate(bytes, arena);
        }
        static void* operator new(size_t bytes) { return allocate(bytes, nullptr); }
        static void operator delete(void* p, SceneArena*) noexcept { free(p); }
        static void operator delete(void* p) noexcept { free(p); }
    };

private:
    // Tests look at the blocks (tests/board/support/scenearenatestaccess.h).
    friend struct SceneArenaTestAccess;

    void* take(size_t bytes);

    struct Block {
        char* start;
        size_t size;
    };
    std::vector<Block> m_blocks;
    char* m_next = nullptr;
    char* m_end = nullptr;
    // Bytes of the blocks (what the arena took, not what it gave).
    size_t m_bytesHeld = 0;
    // Bytes of the blocks all arenas of the process hold.
    static std::atomic<size_t> s_allArenasBytes;
};

#endif
