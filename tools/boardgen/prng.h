#ifndef NORVANE_BOARDGEN_PRNG_H
#define NORVANE_BOARDGEN_PRNG_H

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace BoardGen {

// FNV-1a over the bytes: the seed of a board is a pure function of its
// resource name, so every build writes the same bytes.
inline uint64_t hashBytes(const QByteArray& bytes)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// SplitMix64: tiny, fast and identical on every platform, unlike the
// standard library's distributions, whose output is implementation-defined.
class Prng
{
public:
    explicit Prng(uint64_t seed)
        : m_state(seed)
    {
    }

    uint64_t next()
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // In [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // In [lo, hi], both included.
    int range(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(next() % span);
    }

    bool chance(double p) { return uniform() < p; }

    template <typename T>
    const T& pick(const std::vector<T>& values)
    {
        return values[static_cast<size_t>(range(0, static_cast<int>(values.size()) - 1))];
    }

    template <typename T>
    void shuffle(std::vector<T>& values)
    {
        for (size_t i = values.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(next() % i);
            std::swap(values[i - 1], values[j]);
        }
    }

private:
    uint64_t m_state;
};

} // namespace BoardGen

#endif
