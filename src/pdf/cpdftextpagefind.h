#ifndef NORVANE_PDF_CPDFTEXTPAGEFIND_H
#define NORVANE_PDF_CPDFTEXTPAGEFIND_H

#include "pdf/cpdftextpage.h"

#include <string>
#include <vector>

// Search on a text page with PDFium's rules: the searched text is split at
// spaces into words that must follow each other in the page text separated
// only by white space (space, line break, no-break space); with whole words,
// a word must not touch an ASCII letter or digit, one of [ \ ] ^ _ `, or a
// ligature U+FB01 to U+FB05. Without match case both sides are lower-cased
// one character at a time, so indexes stay those of the text page.
class CPDF_TextPageFind final
{
public:
    CPDF_TextPageFind(const CPDF_TextPage& page, std::u32string findWhat, unsigned long flags,
                      int startIndex);

    bool FindNext();
    int GetResultIndex() const { return m_resultStart; }
    int GetResultCount() const { return m_resultEnd - m_resultStart; }

    static bool IsMatchWholeWord(const std::u32string& text, std::size_t start, std::size_t end);

private:
    CPDF_TextPage m_page; // keeps the page's characters alive
    std::u32string m_folded;
    const std::u32string* m_text = nullptr;
    std::vector<std::u32string> m_words;
    bool m_leadingSpace = false;
    bool m_trailingSpace = false;
    bool m_wholeWord = false;
    bool m_consecutive = false;
    long long m_next = -1; // where the next search starts, -1: nowhere
    int m_resultStart = 0;
    int m_resultEnd = 0;
};

#endif
