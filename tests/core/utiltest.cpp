/*
 * Tests shared helpers: the repeating-key XOR applied to byte arrays, the Markdown-to-HTML
 * converter, the translator singleton and language switching, the shared icon font, and huge-page
 * advice for large buffers. The XOR cases check the key's period, that two passes cancel,
 * copy-on-write behaviour, and the round trip through qCompress. The language rows run in
 * sequence, each depending on the language the previous row left loaded. The huge-page case maps
 * its own memory and reads the kernel's per-mapping flags through hugePageRanges to see exactly
 * which part was advised.
 */
#include "core/boardfilekey.h"
#include "core/heapmemory.h"
#include "core/markdown.h"
#include "core/qtawesome.h"
#include "core/translations.h"
#include "testmain.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <cstdint>
#include <sys/mman.h>

namespace {

// The address ranges of this process's mappings advised for huge pages
// ("hg" among their VmFlags).
QVector<QPair<uintptr_t, uintptr_t>> hugePageRanges()
{
    QVector<QPair<uintptr_t, uintptr_t>> ranges;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    // Without a readable smaps file the list is empty, and the huge-page test then skips.
    if (!smaps.open(QIODevice::ReadOnly))
        return ranges;
    // Each mapping's block starts with start-end in lowercase hex followed by a space; the end
    // address is exclusive.
    const QRegularExpression head(QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) "));
    QPair<uintptr_t, uintptr_t> current;
    // current keeps the last header seen, so a VmFlags line is paired with the block above it.
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QRegularExpressionMatch m = head.match(QString::fromLatin1(line));
        if (m.hasMatch()) {
            current = {uintptr_t(m.captured(1).toULongLong(nullptr, 16)),
                       uintptr_t(m.captured(2).toULongLong(nullptr, 16))};
        } else if (line.startsWith("VmFlags:") && line.split(' ').contains("hg")) {
            ranges.append(current);
        }
    }
    return ranges;
}

} // namespace

class UtilTest : public QObject
{
    Q_OBJECT

private slots:
    void decodeXorsWithRepeatingKey_data()
    {
        QTest::addColumn<int>("length");
        // Lengths below, equal to and past the period of three, so the key both runs short and
        // wraps.
        for (int n : {1, 2, 3, 4, 7})
            QTest::addRow("%d bytes", n) << n;
    }

    void decodeXorsWithRepeatingKey()
    {
        QFETCH(int, length);
        // All-zero input makes each output byte the key byte itself, since x XOR 0 is x; byte 4,
        // for example, must equal bBuxCode[1].
        QByteArray data(length, '\0');
        Util::DecodeByteArray(data);
        QCOMPARE(data.size(), length);
        for (int i = 0; i < length; ++i)
            QCOMPARE(static_cast<unsigned char>(data.at(i)), Util::bBuxCode[i % 3]);
    }

    void decodeTwiceRestores()
    {
        // The length is given explicitly so the embedded NUL is kept: 19 text characters plus
        // three escaped bytes make 22.
        const QByteArray original("Norvane board data \x00\xff\x10", 22);
        QByteArray data = original;
        Util::DecodeByteArray(data);
        // The first pass must change something, or the restore below would prove nothing.
        QVERIFY(data != original);
        // XOR with the same key twice cancels, giving the input back.
        Util::DecodeByteArray(data);
        QCOMPARE(data, original);
    }

    void decodeLeavesEmptyAlone()
    {
        QByteArray empty;
        Util::DecodeByteArray(empty);
        // Output length always equals input length, so empty input stays empty.
        QVERIFY(empty.isEmpty());
    }

    void decodeNeverWritesSharedOrRawMemory()
    {
        // A copy shares its bytes until written; descrambling one must not
        // change the other.
        const QByteArray original("abcdef");
        QByteArray copy = original;
        Util::DecodeByteArray(copy);
        QCOMPARE(original, QByteArray("abcdef"));

        // Raw data (how resource memory arrives) is copied before writing.
        static const char raw[] = "resource";
        QByteArray wrapped = QByteArray::fromRawData(raw, 8);
        Util::DecodeByteArray(wrapped);
        QCOMPARE(QByteArray(raw, 8), QByteArray("resource"));
        // The wrapped array itself did change, so raw data is decoded on a private copy rather
        // than skipped.
        QVERIFY(wrapped != QByteArray("resource"));
    }

    void notCompressedGivesEmptyUncompress()
    {
        QByteArray data("this is not a zlib stream at all");
        Util::DecodeByteArray(data);
        // qUncompress warns on bad input; the expected message is swallowed here, and QtTest fails
        // the case if it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("qUncompress"));
        // Scrambled text has no valid zlib stream, so the result is empty rather than garbage.
        QVERIFY(qUncompress(data).isEmpty());
    }

    void scrambledCompressedJsonRoundTrips()
    {
        const QByteArray json("[{\"Id\":1}]");
        // qCompress prepends a four-byte length to the zlib stream; scrambling covers those bytes
        // too, so both passes are needed before qUncompress can read the buffer.
        QByteArray file = qCompress(json);
        Util::DecodeByteArray(file); // scramble, as the generator does
        Util::DecodeByteArray(file); // descramble, as the loader does
        QCOMPARE(qUncompress(file), json);
    }

    void markdown_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("contains");
        // Each row names a fragment the HTML must contain, covering tables, fenced code,
        // strikethrough, autolinks, underscores inside a word left as text, and non-ASCII text
        // kept intact.
        QTest::newRow("heading") << "# Changes"
                                 << "<h1>Changes</h1>";
        QTest::newRow("table") << "| a | b |\n|---|---|\n| 1 | 2 |\n"
                               << "<table>";
        QTest::newRow("fenced code") << "```\nx = 1\n```\n"
                                     << "<pre><code>x = 1";
        QTest::newRow("strikethrough") << "~~old~~"
                                       << "<del>old</del>";
        QTest::newRow("autolink") << "see https://example.org now"
                                  << "<a href=\"https://example.org\">";
        QTest::newRow("no intra-word emphasis") << "snake_case_name"
                                                << "snake_case_name";
        QTest::newRow("utf-8") << QString::fromUtf8("Fran\u00e7ais")
                               << QString::fromUtf8("Fran\u00e7ais");
    }

    void markdown()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, contains);
        const QString html = Util::markdownToHtml(markdown);
        // On failure, QVERIFY2 prints the full HTML, showing what was produced instead.
        QVERIFY2(html.contains(contains), qPrintable(html));
    }

    void markdownEmpty()
    {
        // A null string and an empty string both give empty HTML, with no wrapping element.
        QVERIFY(Util::markdownToHtml(QString()).isEmpty());
        QVERIFY(Util::markdownToHtml(QStringLiteral("")).isEmpty());
    }

    void translatorIsOneObject()
    {
        QTranslator* t = Util::AppTranslator();
        QVERIFY(t);
        // Repeated calls return the same translator object, which is the one loadLanguage changes.
        QCOMPARE(Util::AppTranslator(), t);
    }

    void loadLanguage_data()
    {
        // Run in order: each row starts from the language the row above left.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("view"); // the toolbar's "View" afterwards

        // A failed load keeps the German left by the row before, so the zz, empty and path rows
        // still expect the German word; a path is refused as a code even though it ends in a valid
        // one.
        QTest::newRow("German") << "de" << true << "Ansicht";
        QTest::newRow("no interface language") << "zz" << false << "Ansicht";
        QTest::newRow("empty code") << "" << false << "Ansicht";
        // English loads successfully even though it is the source language, and replaces the
        // German, so the lookup then yields the source text.
        QTest::newRow("English, the source language") << "en" << true << "View";
        QTest::newRow("German again") << "de" << true << "Ansicht";
        QTest::newRow("path, not a code") << "../lang/de" << false << "Ansicht";
        QTest::newRow("back to English") << "en" << true << "View";
    }

    void loadLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, loaded);
        QFETCH(QString, view);
        // Each failing row expects this warning; QtTest fails the row if an expected message is
        // not emitted.
        if (!loaded)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("no interface language")));
        QCOMPARE(Util::loadLanguage(code), loaded);
        QString translated = Util::AppTranslator()->translate("MainToolBar", "View");
        // An empty result means there is no translation entry, as with the source language, so the
        // untranslated text is used.
        if (translated.isEmpty())
            translated = QStringLiteral("View");
        QCOMPARE(translated, view);
    }

    void iconFontIsSharedAndWhite()
    {
        QtAwesome* a = Util::qtAwesome();
        QVERIFY(a);
        QCOMPARE(Util::qtAwesome(), a);
        // A non-empty font name indicates that the icon font was loaded.
        QVERIFY(!a->fontName().isEmpty());
        // Icons without their own colour option paint in white.
        QCOMPARE(a->defaultOption(QStringLiteral("color")).value<QColor>(), QColor(Qt::white));
    }

    void iconPaintsInOptionColours()
    {
        QtAwesome* a = Util::qtAwesome();
        const int square = 0xf0c8; // a filled square: its centre is solid
        // Samples the middle pixel of a 48 by 48 render, inside the filled square, for the given
        // icon mode.
        auto centre = [](const QIcon& icon, QIcon::Mode mode) {
            const QImage img = icon.pixmap(QSize(48, 48), mode).toImage();
            return img.pixelColor(24, 24);
        };
        // With no options, the default white is used.
        QCOMPARE(centre(a->icon(square), QIcon::Normal).rgb(), QColor(Qt::white).rgb());
        const QIcon red =
            a->icon(square, {{"color", QColor(Qt::red)}, {"color-disabled", QColor(Qt::blue)}});
        QCOMPARE(centre(red, QIcon::Normal).rgb(), QColor(Qt::red).rgb());
        // Disabled mode paints with color-disabled.
        QCOMPARE(centre(red, QIcon::Disabled).rgb(), QColor(Qt::blue).rgb());
    }

    void iconCacheKeyHoldsEveryOption()
    {
        QtAwesome* a = Util::qtAwesome();
        const int glyph = 0xf002;
        const QIcon plain = a->icon(glyph);
        // Every call builds a new QIcon, so cache keys differ even for the same glyph and options;
        // the checks below compare pictures instead.
        QCOMPARE(plain.cacheKey() == a->icon(glyph).cacheKey(), false); // distinct QIcon objects
        const QImage base = plain.pixmap(32, 32).toImage();
        // Same glyph and same options give identical pixels.
        QCOMPARE(a->icon(glyph).pixmap(32, 32).toImage(), base); // same options, same picture
        // Each option alone must change the picture, so any render cache must key on all of them;
        // a key missing one would hand back the base image.
        QVERIFY(a->icon(glyph, {{"rotate", 90}}).pixmap(32, 32).toImage() != base);
        QVERIFY(a->icon(glyph, {{"flip-horizontal", true}}).pixmap(32, 32).toImage() != base);
        QVERIFY(a->icon(glyph, {{"scale-factor", 0.5}}).pixmap(32, 32).toImage() != base);
        // This colour differs from the default white only in alpha, so alpha must take part as
        // well.
        QVERIFY(a->icon(glyph, {{"color", QColor(255, 255, 255, 128)}}).pixmap(32, 32).toImage()
                != base);
    }

    // Only the whole huge pages inside the buffer are advised: madvise
    // takes no start that is not page-aligned, and memory around the buffer
    // is not the caller's.
    void adviseHugePagesTakesWholeHugePagesInside()
    {
        // A huge page is taken as 2 MiB; the mapping spans eight of them.
        constexpr uintptr_t Huge = uintptr_t(2) << 20;
        const size_t length = 8 * Huge;
        void* mapping =
            mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(mapping != MAP_FAILED);
        const uintptr_t base = reinterpret_cast<uintptr_t>(mapping);
        // Rounds base up to the next 2 MiB boundary, so a base of 0x7f0000100000 gives
        // 0x7f0000200000, while an aligned base stays put.
        const uintptr_t firstWhole = (base + Huge - 1) & ~(Huge - 1);
        // From one byte past a boundary to half a huge page before the
        // fourth boundary after it: two whole huge pages inside.
        const char* data = reinterpret_cast<const char*>(firstWhole + 1);
        // The buffer runs from firstWhole + 1 to firstWhole + 3.5 huge pages, so only firstWhole +
        // Huge up to firstWhole + 3 * Huge lies wholly inside; ending below base + 4.5 huge pages,
        // it stays within the mapping.
        const size_t bytes = 3 * Huge + Huge / 2 - 1;
        Util::adviseHugePages(data, bytes);
        // smaps is read while the mapping exists, and the mapping is released at once, so no
        // failing check below leaks it.
        const auto ranges = hugePageRanges();
        munmap(mapping, length);
        // No advised range anywhere means smaps was unreadable or the kernel offers no transparent
        // huge pages.
        if (ranges.isEmpty())
            QSKIP("this kernel offers no transparent huge pages");
        QVector<QPair<uintptr_t, uintptr_t>> inside;
        for (const auto& range : ranges) {
            // Keeps only ranges overlapping this mapping; madvise splits the mapping, so the
            // advised part appears as its own entry.
            if (range.first < base + length && range.second > base)
                inside.append(range);
        }
        // A single range matching exactly the two whole pages shows that nothing before or after
        // them was advised.
        QCOMPARE(inside.size(), 1);
        QCOMPARE(inside[0].first, firstWhole + Huge);
        QCOMPARE(inside[0].second, firstWhole + 3 * Huge);
    }
};

NORVANE_TEST_MAIN_WITH(QGuiApplication, UtilTest)
#include "utiltest.moc"
