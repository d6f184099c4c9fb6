#ifndef NORVANE_CORE_LANGUAGES_H
#define NORVANE_CORE_LANGUAGES_H

#include <QString>
#include <QVector>

#include <cstdint>

// The interface languages, in the order the Settings page lists them.
namespace Norvane {

struct Language {
    int32_t index = 0;
    QString nativeName;
    QString code;
};

extern const QVector<Language> kLanguageList;
const QVector<Language>* LanguageList();

} // namespace Norvane

#endif
