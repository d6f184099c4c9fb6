#ifndef NORVANE_CORE_QTAWESOME_H
#define NORVANE_CORE_QTAWESOME_H

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QFont;

// Icons drawn from the Font Awesome 4.7 font, chosen by code point.
// Options (defaults in brackets): "color" [#323232], "color-disabled"
// [#464646 at 60% alpha], "color-active" [#101010], "scale-factor" [0.9],
// "rotate" [0, degrees], "flip-horizontal" [false], "bold" [false].
// Options not given to icon() come from the defaults set here.
class QtAwesome : public QObject
{
    Q_OBJECT

public:
    explicit QtAwesome(QObject* parent = nullptr);

    // Loads ":/fonts/fontawesome-4.7.0.ttf"; false if it cannot be loaded.
    bool initFontAwesome();
    QString fontName() const { return m_fontName; }

    void setDefaultOption(const QString& name, const QVariant& value);
    QVariant defaultOption(const QString& name) const;

    QIcon icon(int character, const QVariantMap& options = QVariantMap());
    QFont font(int size) const;

    // The options a given icon() call resolves to, defaults filled in.
    QVariantMap mergedOptions(const QVariantMap& options) const;

private:
    QString m_fontName;
    QVariantMap m_defaults;
};

namespace Util {
// The program's one icon font, white unless an icon asks otherwise.
QtAwesome* qtAwesome();
} // namespace Util

#endif
