#include "translations.h"

#include "core/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

namespace Util {

QTranslator* AppTranslator()
{
    static QTranslator translator;
    return &translator;
}

QTranslator* QtTranslator()
{
    static QTranslator translator;
    return &translator;
}

namespace {
// Qt reads this text to lay its widgets out; our own translation carries it
// too, so Arabic runs right to left also where Qt's translations are missing.
//: "RTL" for languages written right to left, "LTR" for all others.
const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
} // namespace

bool loadTranslator(QTranslator* translator, const QString& file, const QString& directory)
{
    // Removing waits for readers in other threads; each removal and
    // installation sends LanguageChange, which followAppLanguage() answers
    // without loading again.
    const bool appInstalled = QCoreApplication::removeTranslator(AppTranslator());
    const bool qtInstalled = QCoreApplication::removeTranslator(QtTranslator());
    const bool loaded = translator->load(file, directory);
    // Installed last is asked first: the program's own texts before Qt's.
    if (qtInstalled)
        QCoreApplication::installTranslator(QtTranslator());
    if (appInstalled)
        QCoreApplication::installTranslator(AppTranslator());
    return loaded;
}

void followAppLanguage()
{
    static QString loaded;
    // The language recorded in our .qm ("de", "pt_BR"); empty for English,
    // whose file holds nothing.
    QString language = AppTranslator()->language();
    if (language.startsWith(QLatin1String("en")))
        language.clear();
    if (language == loaded)
        return;
    loaded = language;
    if (language.isEmpty()) {
        if (!QtTranslator()->isEmpty())
            loadTranslator(QtTranslator(), QString()); // empties it
        return;
    }
    // qt_<lang>.qm pulls in qtbase_<lang>.qm where Qt splits its modules, and
    // is the whole translation for languages it does not split.
    loadTranslator(QtTranslator(), QStringLiteral("qt_") + language,
                   QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

bool appLanguageIsRightToLeft()
{
    return QCoreApplication::translate("QGuiApplication", kLayoutDirection) == QLatin1String("RTL");
}

bool loadLanguage(const QString& code)
{
    const QVector<Norvane::Language>* languages = Norvane::LanguageList();
    const bool known =
        std::any_of(languages->cbegin(), languages->cend(),
                    [&code](const Norvane::Language& language) { return language.code == code; });
    if (!known) {
        qWarning("\"%s\" is no interface language; the language stays as it is",
                 qUtf8Printable(code));
        return false;
    }
    const QString file = QStringLiteral(":/lang/%1.qm").arg(code);
    if (code == QLatin1String("en")) {
        // The texts are written in English: whether or not the file holds
        // anything, the emptied translator shows them as they are.
        loadTranslator(AppTranslator(), file);
        return true;
    }
    // Tried aside first: a failed load would empty the shared translator.
    QTranslator probe;
    if (!probe.load(file)) {
        qWarning("The translation %s cannot be loaded; the language stays as it is",
                 qUtf8Printable(file));
        return false;
    }
    return loadTranslator(AppTranslator(), file);
}

} // namespace Util
