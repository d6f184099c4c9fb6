#include "scenearena.h"

#include "core/heapmemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Blocks are whole huge pages, starting on one: the kernel can then back
// every byte with huge pages where it offers them.
constexpr size_t HugePage = size_t(2) << 20;
// Blocks double from the first up to the largest, so a small board holds
// little and a panel of a million pins a dozen blocks.
constexpr size_t FirstBlock = HugePage;
constexpr size_t LargestBlock = size_t(64) << 20;

// Each allocation is preceded by the arena it came from (null: the heap), so
// that free() tells the two apart without knowing the object.
struct Tag {
    SceneArena* arena;
};
static_assert(sizeof(Tag) == SceneArena::Alignment, "the tag keeps the alignment");

size_t roundUp(size_t n, size_t to)
{
    return (n + to - 1) / to * to;
}

// Maps `bytes` (a multiple of HugePage) starting on a huge-page boundary.
char* mapAligned(size_t bytes)
{
    const size_t mapped = bytes + HugePage;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    char* start = static_cast<char*>(raw);
    char* aligned = reinterpret_cast<char*>(roundUp(reinterpret_cast<uintptr_t>(start), HugePage));
    if (aligned > start)
        munmap(start, size_t(aligned - start));
    char* end = start + mapped;
    if (end > aligned + bytes)
        munmap(aligned + bytes, size_t(end - (aligned + bytes)));
    return aligned;
}

} // namespace

std::atomic<size_t> SceneArena::s_allArenasBytes{0};

SceneArena::SceneArena() = default;

SceneArena::~SceneArena()
{
    release();
}

void SceneArena::release()
{
    for (const Block& block : m_blocks)
        munmap(block.start, block.size);
    m_blocks.clear();
    s_allArenasBytes -= m_bytesHeld;
    m_bytesHeld = 0;
    m_next = m_end = nullptr;
}

void* SceneArena::take(size_t bytes)
{
    if (size_t(m_end - m_next) < bytes) {
        const size_t wanted = std::clamp(m_bytesHeld, FirstBlock, LargestBlock);
        const size_t size = roundUp(std::max(wanted, bytes), HugePage);
        char* start = mapAligned(size);
        if (!start)
            throw std::bad_alloc();
        Util::adviseHugePages(start, size);
        m_blocks.push_back({start, size});
        m_bytesHeld += size;
        s_allArenasBytes += size;
        m_next = start;
        m_end = start + size;
    }
    void* p = m_next;
    m_next += bytes;
    return p;
}

void* SceneArena::allocate(size_t bytes, SceneArena* arena)
{
    const size_t whole = roundUp(bytes, Alignment) + sizeof(Tag);
    void* raw = arena ? arena->take(whole) : ::operator new(whole);
    static_cast<Tag*>(raw)->arena = arena;
    return static_cast<char*>(raw) + sizeof(Tag);
}

void SceneArena::free(void* p) noexcept
{
    if (!p)
        return;
    Tag* tag = reinterpret_cast<Tag*>(static_cast<char*>(p) - sizeof(Tag));
    if (!tag->arena)
        ::operator delete(tag);
}
