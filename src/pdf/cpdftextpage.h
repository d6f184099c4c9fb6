#ifndef NORVANE_PDF_CPDFTEXTPAGE_H
#define NORVANE_PDF_CPDFTEXTPAGE_H

#include <memory>
#include <string>
#include <vector>

// A rectangle in page space (see fpdfengine.h): origin bottom-left, y up.
struct CFX_FloatRect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// The characters of one page in drawing order: one index space shared by
// the text, the boxes, hit testing and search. Spaces and line breaks
// between words are generated characters with an empty box at the end of
// the character before them. Copies share their data, so a cached page can
// be handed out as often as needed.
class CPDF_TextPage final
{
public:
    struct Char {
        char32_t unicode = 0;
        CFX_FloatRect box;
        int line = 0; // characters of one line, generated ones included
    };

    CPDF_TextPage();
    explicit CPDF_TextPage(std::vector<Char> chars);

    int CountChars() const;
    // 0 for an index outside the page's characters
    char32_t GetUnicode(int index) const;
    const CFX_FloatRect* GetCharBox(int index) const;

    // The text of a character range as UCS-4; count -1 (or past the end) runs
    // to the last character; empty for a start outside the page.
    std::u32string GetPageText(int start, int count) const;
    const std::u32string& GetAllPageText() const;

    // Boxes covering a range: consecutive characters of one line merge into
    // one rectangle; generated characters have no extent and add nothing.
    std::vector<CFX_FloatRect> GetRectArray(int start, int count) const;

    // The character whose box holds the point (the first in order), else the
    // nearest one whose box grown by the tolerance on each side holds it,
    // else -1.
    int GetIndexAtPos(double x, double y, double xTolerance, double yTolerance) const;

    // Rough heap size, for the cache ceiling.
    std::size_t byteSize() const;

private:
    struct Data {
        std::u32string text;
        std::vector<CFX_FloatRect> boxes;
        std::vector<int> lines;
    };
    std::shared_ptr<const Data> m_data;
};

#endif
