/*
 * Searches one page's text for a phrase split at spaces into words, one match per FindNext call.
 * The constructor reads the flags and points m_text at the page text or at a lower-cased copy of
 * equal length, so match indexes are page indexes. It then splits the query and sets the start.
 * FindNext resumes at m_next and stores the matched range in m_resultStart and m_resultEnd. Words
 * must be parted in the page by at least one space-like character.
 */
#include "cpdftextpagefind.h"

#include "pdf/fpdfengine.h"

#include <QChar>

namespace {

// Separators in the page text; the query itself is split only at plain spaces.
bool isFindSpace(char32_t c)
{
    return c == U' ' || c == U'\n' || c == U'\r' || c == 0xA0;
}

// Characters that glue a match to its neighbour, so it is no whole word.
bool gluesWord(char32_t c)
{
    // Finding "cat" in "cats" is no whole-word match, because the 's' glues to it.
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
           || (c >= U'[' && c <= U'`') || (c >= 0xFB01 && c <= 0xFB05);
}

// One character in, one character out: the indexes of the folded text are
// those of the page.
std::u32string foldCase(const std::u32string& s)
{
    // QChar::toLower maps one code point to one, so the length stays equal, whereas a full case
    // fold could change it.
    std::u32string folded(s.size(), 0);
    for (std::size_t i = 0; i < s.size(); ++i)
        folded[i] = static_cast<char32_t>(QChar::toLower(static_cast<uint>(s[i])));
    return folded;
}

} // namespace

CPDF_TextPageFind::CPDF_TextPageFind(const CPDF_TextPage& page, std::u32string findWhat,
                                     unsigned long flags, int startIndex)
    : m_page(page)
{
    const bool matchCase = flags & FPDF_MATCHCASE;
    m_wholeWord = flags & FPDF_MATCHWHOLEWORD;
    m_consecutive = flags & FPDF_CONSECUTIVE;
    // With case matching on, m_text points straight at the page's shared text; otherwise it points
    // at the m_folded member.
    if (matchCase) {
        m_text = &m_page.GetAllPageText();
    } else {
        m_folded = foldCase(m_page.GetAllPageText());
        m_text = &m_folded;
        // The query is folded the same way, so comparisons line up.
        findWhat = foldCase(findWhat);
    }

    // Recorded before splitting, because splitting drops every space.
    m_leadingSpace = !findWhat.empty() && findWhat.front() == U' ';
    m_trailingSpace = !findWhat.empty() && findWhat.back() == U' ';
    std::u32string word;
    // Runs of spaces split words and empty pieces are dropped; " ab  c" gives the words "ab" and
    // "c", with m_leadingSpace true.
    for (char32_t c : findWhat) {
        if (c == U' ') {
            if (!word.empty())
                m_words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        m_words.push_back(word);

    // Only a non-negative start with at least one word sets m_next; FindNext returns false
    // whenever m_next is negative or there are no words.
    if (startIndex >= 0 && !m_words.empty())
        m_next = startIndex;
}

bool CPDF_TextPageFind::IsMatchWholeWord(const std::u32string& text, std::size_t start,
                                         std::size_t end)
{
    // An empty range or one past the end is never a whole word.
    if (end <= start || end > text.size())
        return false;
    // A single character beyond Latin-1 (a CJK ideograph, say) is a word.
    if (end - start == 1 && text[start] > 0xFF)
        return true;
    // The page's start and end count as 0, which does not glue.
    const char32_t left = start > 0 ? text[start - 1] : 0;
    const char32_t right = end < text.size() ? text[end] : 0;
    return !gluesWord(left) && !gluesWord(right);
}

bool CPDF_TextPageFind::FindNext()
{
    if (m_next < 0 || m_words.empty())
        return false;
    const std::u32string& text = *m_text;
    std::size_t from = static_cast<std::size_t>(m_next);
    while (from < text.size()) {
        // Each round anchors on the next occurrence of the first word from `from`.
        const std::size_t first = text.find(m_words.front(), from);
        if (first == std::u32string::npos)
            break;
        std::size_t start = first;
        std::size_t end = first + m_words.front().size();
        bool match = !m_wholeWord || IsMatchWholeWord(text, first, end);
        // A leading space in the query needs a separator just before the first word, and that
        // separator joins the match: with first 5 and a separator at 4, start becomes 4.
        if (match && m_leadingSpace) {
            match = first > 0 && isFindSpace(text[first - 1]);
            start = first - 1;
        }
        for (std::size_t w = 1; match && w < m_words.size(); ++w) {
            std::size_t at = end;
            // Skips the separators after the previous word; `at > end` demands at least one, so
            // "ab c" does not match "abc".
            while (at < text.size() && isFindSpace(text[at]))
                ++at;
            const std::u32string& word = m_words[w];
            match = at > end && text.compare(at, word.size(), word) == 0
                    && (!m_wholeWord || IsMatchWholeWord(text, at, at + word.size()));
            end = at + word.size();
        }
        // A trailing space in the query takes one separator after the last word into the match.
        if (match && m_trailingSpace) {
            match = end < text.size() && isFindSpace(text[end]);
            ++end;
        }
        if (match) {
            m_resultStart = static_cast<int>(start);
            m_resultEnd = static_cast<int>(end);
            // Consecutive mode resumes one past the match start, so overlapping matches are found:
            // "aa" in "aaa" is found at 0 and at 1, otherwise only at 0.
            m_next = static_cast<long long>(m_consecutive ? start + 1 : end);
            return true;
        }
        // Like PDFium, go on after the first word of the failed match.
        from = first + m_words.front().size();
    }
    // Marks the search as spent, so later calls return false at once.
    m_next = -1;
    return false;
}
