/*
 * Holds the interface languages as one constant vector, and hands out its address.
 */
#include "languages.h"

// Built before main() and never changed afterwards.

namespace Norvane {

// Each entry's index equals its position, 0 to 16, so either can serve as the other. Native names
// that are not ASCII are written as escaped code points through fromUtf8. Codes are mostly two
// letters, and one of them carries a region.
const QVector<Language> kLanguageList = {
    {0, QString::fromUtf8("\u0627\u0644\u0639\u0631\u0628\u064a\u0629"), QStringLiteral("ar")},
    {1, QString::fromUtf8("\u1797\u17b6\u179f\u17b6\u1781\u17d2\u1798\u17c2\u179a"),
     QStringLiteral("km")},
    {2, QStringLiteral("Hrvatski"), QStringLiteral("hr")},
    {3, QStringLiteral("Dansk"), QStringLiteral("da")},
    {4, QStringLiteral("English"), QStringLiteral("en")},
    {5, QStringLiteral("Suomi"), QStringLiteral("fi")},
    {6, QString::fromUtf8("Fran\u00e7ais"), QStringLiteral("fr")},
    {7, QStringLiteral("Deutsch"), QStringLiteral("de")},
    {8, QStringLiteral("Magyar"), QStringLiteral("hu")},
    {9, QStringLiteral("Italiano"), QStringLiteral("it")},
    {10, QString::fromUtf8("Lietuvi\u0173"), QStringLiteral("lt")},
    {11, QString::fromUtf8("Norsk Bokm\u00e5l"), QStringLiteral("nb")},
    {12, QStringLiteral("Polski"), QStringLiteral("pl")},
    {13, QString::fromUtf8("\u0440\u0443\u0441\u0441\u043a\u0438\u0439"), QStringLiteral("ru")},
    {14, QString::fromUtf8("Espa\u00f1ol"), QStringLiteral("es")},
    {15, QString::fromUtf8("Sloven\u0161\u010dina"), QStringLiteral("sl")},
    {16, QString::fromUtf8("Portugu\u00eas do Brasil"), QStringLiteral("pt-BR")},
};

// Returns the address of the vector, not a copy, and it stays valid for the program's life.
const QVector<Language>* LanguageList()
{
    return &kLanguageList;
}

} // namespace Norvane
