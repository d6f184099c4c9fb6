/*
 * Holds one page's characters as three parallel arrays (code points, normalized boxes, line
 * numbers) behind a shared pointer to const data, filled once by the constructor. Every accessor
 * indexes that one space and range-checks against CountChars. GetRectArray merges the boxes of
 * consecutive characters on one line and skips empty ones. GetIndexAtPos hit-tests the boxes and,
 * given a tolerance, falls back to the nearest grown box.
 */
#include "cpdftextpage.h"

#include <algorithm>
#include <cmath>

namespace {

// A function-local static, so GetAllPageText can return a reference that outlives the call even
// when there is no page data.
const std::u32string& emptyText()
{
    static const std::u32string empty;
    return empty;
}

// Generated characters carry empty boxes; the 0.01 threshold treats near-zero sizes as empty too,
// so a box 0.005 wide is skipped.
bool hasExtent(const CFX_FloatRect& r)
{
    constexpr float epsilon = 0.01f;
    return std::fabs(r.right - r.left) >= epsilon && std::fabs(r.top - r.bottom) >= epsilon;
}

// Reorders the edges so that left <= right and bottom <= top; for example left 10, right 4 becomes
// left 4, right 10. The hit test and unite rely on this.
CFX_FloatRect normalized(const CFX_FloatRect& r)
{
    CFX_FloatRect n;
    n.left = std::min(r.left, r.right);
    n.right = std::max(r.left, r.right);
    n.bottom = std::min(r.bottom, r.top);
    n.top = std::max(r.bottom, r.top);
    return n;
}

// Grows `into` to the bounding box of both rectangles; both must already be normalized.
void unite(CFX_FloatRect& into, const CFX_FloatRect& r)
{
    into.left = std::min(into.left, r.left);
    into.right = std::max(into.right, r.right);
    into.bottom = std::min(into.bottom, r.bottom);
    into.top = std::max(into.top, r.top);
}

} // namespace

// The default page shares one empty Data, so the accessors can dereference m_data without a check.
CPDF_TextPage::CPDF_TextPage()
    : m_data(std::make_shared<const Data>())
{
}

// Copies each Char into the three arrays at the same index; boxes are normalized once here, so
// later code never has to swap edges.
CPDF_TextPage::CPDF_TextPage(std::vector<Char> chars)
{
    auto data = std::make_shared<Data>();
    data->text.reserve(chars.size());
    data->boxes.reserve(chars.size());
    data->lines.reserve(chars.size());
    for (const Char& c : chars) {
        data->text.push_back(c.unicode);
        data->boxes.push_back(normalized(c.box));
        data->lines.push_back(c.line);
    }
    m_data = std::move(data);
}

int CPDF_TextPage::CountChars() const
{
    return static_cast<int>(m_data->text.size());
}

char32_t CPDF_TextPage::GetUnicode(int index) const
{
    if (index < 0 || index >= CountChars())
        return 0;
    return m_data->text[static_cast<std::size_t>(index)];
}

const CFX_FloatRect* CPDF_TextPage::GetCharBox(int index) const
{
    if (index < 0 || index >= CountChars())
        return nullptr;
    return &m_data->boxes[static_cast<std::size_t>(index)];
}

std::u32string CPDF_TextPage::GetPageText(int start, int count) const
{
    const int total = CountChars();
    // A count of 0, a count below -1, or a start outside the page gives empty text; with total 10,
    // start 8 and count 5, the count is clipped to 2.
    if (start < 0 || start >= total || count == 0 || count < -1)
        return {};
    if (count == -1 || count > total - start)
        count = total - start;
    return m_data->text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

const std::u32string& CPDF_TextPage::GetAllPageText() const
{
    return m_data ? m_data->text : emptyText();
}

std::vector<CFX_FloatRect> CPDF_TextPage::GetRectArray(int start, int count) const
{
    std::vector<CFX_FloatRect> rects;
    const int total = CountChars();
    if (start < 0 || start >= total || count == 0 || count < -1)
        return rects;
    // `end` is exclusive; total 10, start 3 and count -1 give end 10.
    const int end = (count == -1 || count > total - start) ? total : start + count;
    // `open` says whether `current` holds a rectangle not yet pushed; `openLine` is that
    // rectangle's line.
    bool open = false;
    int openLine = 0;
    CFX_FloatRect current;
    for (int i = start; i < end; ++i) {
        const CFX_FloatRect& box = m_data->boxes[static_cast<std::size_t>(i)];
        // Empty boxes neither extend nor close the current rectangle, so a generated space between
        // two words of one line leaves them in one rectangle.
        if (!hasExtent(box))
            continue;
        const int line = m_data->lines[static_cast<std::size_t>(i)];
        if (open && line == openLine) {
            unite(current, box);
            continue;
        }
        if (open)
            rects.push_back(current);
        current = box;
        openLine = line;
        open = true;
    }
    // Pushes the last rectangle, which is still open.
    if (open)
        rects.push_back(current);
    return rects;
}

int CPDF_TextPage::GetIndexAtPos(double x, double y, double xTolerance, double yTolerance) const
{
    const int total = CountChars();
    int nearest = -1;
    double nearestDistance = 0;
    // Decided before clamping: with x tolerance 2 and y tolerance -1 the search is tolerant, 2
    // wide horizontally and 0 vertically.
    const bool tolerant = xTolerance > 0 || yTolerance > 0;
    xTolerance = std::max(0.0, xTolerance);
    yTolerance = std::max(0.0, yTolerance);
    for (int i = 0; i < total; ++i) {
        const CFX_FloatRect& b = m_data->boxes[static_cast<std::size_t>(i)];
        // An exact hit returns at once, so the first box in order wins over overlapping later
        // boxes and over any candidate.
        if (x >= b.left && x <= b.right && y >= b.bottom && y <= b.top)
            return i;
        if (!tolerant)
            continue;
        if (x < b.left - xTolerance || x > b.right + xTolerance || y < b.bottom - yTolerance
            || y > b.top + yTolerance)
            continue;
        // Distance to the nearer edge on each axis, as PDFium measures it.
        const double dx = std::min(std::fabs(x - b.left), std::fabs(x - b.right));
        const double dy = std::min(std::fabs(y - b.bottom), std::fabs(y - b.top));
        // A strict less-than keeps the earliest of equally near characters.
        if (nearest < 0 || dx + dy < nearestDistance) {
            nearest = i;
            nearestDistance = dx + dy;
        }
    }
    return nearest;
}

std::size_t CPDF_TextPage::byteSize() const
{
    // Each character is costed as one code point, one box and one int, sized by the text's
    // capacity; the constructor reserves all three arrays to the same count.
    return sizeof(Data)
           + m_data->text.capacity() * (sizeof(char32_t) + sizeof(CFX_FloatRect) + sizeof(int));
}
