/*
 * Works out how much memory a render lets an image decode to: bytesFor turns drawn pixels into a
 * byte budget, and readStep picks the smallest row and column stride whose reduced image fits it.
 */
#include "imagebudget.h"

#include <cmath>

namespace ImageBudget {

qint64 bytesFor(qint64 drawnPixels)
{
    constexpr qint64 kMinBytes = qint64(4) << 20;
    constexpr qint64 kBytesPerPixel = 16;
    return qMax(kMinBytes, kBytesPerPixel * qMax<qint64>(drawnPixels, 0));
}

qint64 decodedBytes(qint64 width, qint64 height, int components)
{
    return qMax<qint64>(width, 0) * qMax<qint64>(height, 0) * qMax(components, 1);
}

int readStep(qint64 width, qint64 height, int components, qint64 budgetBytes)
{
    const qint64 bytes = decodedBytes(width, height, components);
    if (budgetBytes <= 0 || bytes <= budgetBytes)
        return 1;
    // Example: 4000 by 3000 with 3 components is 36,000,000 bytes; against 4 MiB the root of 8.58
    // rounds up to 3, and 1334 by 1000 by 3 fits.
    int step = int(std::ceil(std::sqrt(double(bytes) / double(budgetBytes))));
    // Rounding can leave one row or column too many.
    auto reduced = [&](qint64 n) {
        return decodedBytes((width + n - 1) / n, (height + n - 1) / n, components);
    };
    while (reduced(step) > budgetBytes)
        ++step;
    return step;
}

} // namespace ImageBudget
