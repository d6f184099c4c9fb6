#ifndef NORVANE_CORE_TRANSLATIONS_H
#define NORVANE_CORE_TRANSLATIONS_H

#include <QString>

class QTranslator;

namespace Util {

// The one installed translator of the program's own texts: start-up loads
// the saved language into it, the Settings page the chosen one.
QTranslator* AppTranslator();
// Qt's own texts (dialog buttons, the edit menu of text fields) in the
// language AppTranslator() holds, from the translations Qt installs. The
// application object installs it beside AppTranslator() and keeps the two in
// step through followAppLanguage().
QTranslator* QtTranslator();
// Loads into QtTranslator() Qt's translation of the language that
// AppTranslator() now holds, or empties it for English and for languages Qt
// has none for. Does nothing when it already matches.
void followAppLanguage();
// Loads `file` into one of the two translators above. Qt lets other threads
// (the network thread names its errors) read an installed translator while
// load() frees its old data, so both are taken out for the load and put
// back in their order. Gives what load() gives.
bool loadTranslator(QTranslator* translator, const QString& file,
                    const QString& directory = QString());
// Whether the language AppTranslator() holds is written right to left.
bool appLanguageIsRightToLeft();
// Loads the interface language `code` (":/lang/<code>.qm") into the shared
// translator. English is the source language and needs no entries. A code
// that is no interface language, or whose translation does not load, leaves
// the translator as it was, is written to the log and gives false.
bool loadLanguage(const QString& code);

} // namespace Util

#endif
