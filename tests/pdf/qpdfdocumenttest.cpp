/*
 * Exercises QPdfDocument end to end, against small PDFs that initTestCase writes into a temporary
 * directory and two password-protected files from the test data directory. Each slot loads a file,
 * then checks one area: status and error signals, page sizes, text extraction and word lookup,
 * search, rendering, or the document's work on other threads (opening, building text, searching
 * and rendering). Helpers in the anonymous namespaces turn signal spies into lists, find ink
 * bounding boxes and count pixels. On Linux they also read /proc to count open descriptors and
 * sleeping threads of a given name. initTestCase runs first and fills the m_ paths that every
 * later slot reads.
 */
#include "pdf/qpdfdocument.h"

#include "core/memorybudget.h"
#include "pdftestfiles.h"
#include "support/pausedrender.h"
#include "testmain.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace PdfTestFiles;

// Lets QList<Word> serve as a QTest data column, which pageTextInContentOrder_data needs.
Q_DECLARE_METATYPE(PdfTestFiles::Word)

namespace {

// Comes from the build's NORVANE_PDF_TEST_DATA definition; the userpassword.pdf and
// ownerpassword.pdf rows read from it.
const QString kDataDir = QStringLiteral(NORVANE_PDF_TEST_DATA);

// Reads the first argument of each recorded statusChanged emission, in order, so a test can
// compare the whole sequence of transitions in one QCOMPARE. value<Status>() needs the enum known
// to the meta-type system.
QList<QPdfDocument::Status> statusesOf(const QSignalSpy& spy)
{
    QList<QPdfDocument::Status> statuses;
    for (const QList<QVariant>& args : spy)
        statuses << args.at(0).value<QPdfDocument::Status>();
    return statuses;
}

// Does the same for int-carrying signals such as pageCountChanged. An empty spy gives an empty
// list, which is what the error rows of loadReportsStatusAndError expect.
QList<int> intsOf(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

QString pageText(const QPdfDocument& doc, int page)
{
    // A count far past any page's length. text() returns whatever is there when the count
    // overruns, as textOfNoSelectionIsEmpty checks, so this yields the whole page text.
    return doc.text(page, 0, 1000000);
}

// The centre of a rectangle in top-left page points, as the word lookup
// takes it: from the bottom edge, truncated like the view does.
QPoint lookupPoint(const QPointF& topLeftPoint, qreal pageHeight)
{
    // Example: a centre at (150.7, 140.2) on a 300-point-high page gives QPoint(150, 159), because
    // 300 - 140.2 = 159.8 truncates to 159.
    return QPoint(int(topLeftPoint.x()), int(pageHeight - topLeftPoint.y()));
}

// Bounding box of the pixels with alpha of at least half.
QRect inkBox(const QImage& image)
{
    // The box starts null, and OR-ing a null QRect with a pixel yields that pixel. The first ink
    // pixel therefore seeds the box and later ones grow it. An image with no such pixel returns an
    // invalid rect, which annotationsAreNoPageText reads as "nothing drawn here".
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        // Reads each scan line as 32-bit pixels. That matches the Format_ARGB32 images render()
        // returns, as renderIsTransparentAndAntialiased checks.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Counts the pixels for which the predicate holds, with the same 32-bit scan-line reading as
// inkBox.
int countPixels(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += test(line[x]) ? 1 : 0;
    }
    return count;
}

} // namespace

// QtTest runs these private slots in declaration order, and each _data slot supplies the rows of
// the slot named without the suffix.
class QPdfDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loadReportsStatusAndError_data();
    void loadReportsStatusAndError();
    void loadingAgainClosesFirst();
    void failedLoadsRecover();
    void lateErrorIsThisFilesOwn();
    void everyCloseReleasesTheFile_data();
    void everyCloseReleasesTheFile();
    void manyPagesOpenWithinTheBudgetOrAreRefused_data();
    void manyPagesOpenWithinTheBudgetOrAreRefused();
    void closeClearsPassword();
    void passwordOpensLockedFile();

    void pageSizes_data();
    void pageSizes();

    void textRectsMatchInk_data();
    void textRectsMatchInk();

    void wordAtPoint_data();
    void wordAtPoint();
    void wordAtPointTolerance_data();
    void wordAtPointTolerance();
    void textOfNoSelectionIsEmpty();
    void pageTextInContentOrder_data();
    void pageTextInContentOrder();
    void joinedLinesKeepTheirBoxes();
    void annotationsAreNoPageText();
    void graphicsStatesKeepTheirText_data();
    void graphicsStatesKeepTheirText();

    void findOnce_data();
    void findOnce();
    void findText_data();
    void findText();
    void searchWhileTextIsBuilt();
    void closeWhileTextIsBuilt_data();
    void closeWhileTextIsBuilt();

    void renderIsTransparentAndAntialiased();
    void renderAnnotationsOnlyWithFlag();
    void renderRotationOption();
    void renderTileMatchesPage_data();
    void renderTileMatchesPage();
    void renderCanBeAbandoned();
    void documentsDoNotWaitForEachOther();
    void closeAbandonsARunningRender();
    void slowOpenLeavesTheCallerFree();
    void searchInTheBackground();
    void guiTextComesFromPagesReadAlready();
    void newerSearchDoesNotWaitForTheOlder();
    void backgroundSearchIsAbandoned();

private:
    // Holds every generated file and is removed, with its contents, when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // m_words has one page with a line of part-number-like tokens at (40, 100) and the single word
    // "Lonely" at (250, 250), both at 16 points.
    QString m_words;
    QString m_zwsp;
    // m_search has six one-line pages, and a page's index is its place in searchPages.
    QString m_search;
    // m_geometry has six pages with "MARK" on each: four rotations, one crop box, and one wide
    // page turned 270.
    QString m_geometry;
    QString m_annotated;
    // m_corrupt, m_headerOnly, m_empty and m_missingPage are files that must fail to load as
    // InvalidFileFormatError.
    QString m_corrupt;
    QString m_headerOnly;
    QString m_empty;
    QString m_missingPage;
    // m_dense has forty pages of dense text whose background text building takes long enough to
    // overlap with the tests' searches.
    QString m_dense;
};

void QPdfDocumentTest::initTestCase()
{
    // Every later file is written into this directory, so nothing can run without it.
    QVERIFY(m_dir.isValid());

    Page words;
    words.words = {{QStringLiteral("R1201_2 C12-3 C12.5 10\u00b5F"), {40, 100}, 16},
                   {QStringLiteral("Lonely"), {250, 250}, 16}};
    // writeFile gives back the written path. The loop at the end checks that none of the paths is
    // empty.
    m_words = writeFile(m_dir.path(), QStringLiteral("words.pdf"), makePdf({words}));

    // Byte 1 is a zero width space, also as the page's first character.
    m_zwsp = writeFile(m_dir.path(), QStringLiteral("zwsp.pdf"),
                       makeRawPdf("BT /F1 16 Tf 50 200 Td (\001AB\001CD EF) Tj ET", {{1, 0x200B},
                                                                                     {'A', U'A'},
                                                                                     {'B', U'B'},
                                                                                     {'C', U'C'},
                                                                                     {'D', U'D'},
                                                                                     {' ', U' '},
                                                                                     {'E', U'E'},
                                                                                     {'F', U'F'}}));

    // Whole-word "C12" occurs on pages 1, 2, 3 and 5. Page 0 holds only C120, XC12, C12_3 and
    // C12x, which count as other words, and page 3's "C12-3" splits at the hyphen. "K7" occurs on
    // pages 2 and 5, three times on page 2.
    const QStringList searchPages = {
        QStringLiteral("C120 XC12 C12_3 C12x"), QStringLiteral("C12 R5"),
        QStringLiteral("K7 C12 K7 C12 K7 C12"), QStringLiteral("U1 C12-3"),
        QStringLiteral("nothing here"),         QStringLiteral("K7 Z9 C12"),
    };
    QList<Page> search;
    for (const QString& line : searchPages) {
        Page page;
        // Each page draws its single line at (30, 60) with the default font size.
        page.words = {{line, {30, 60}}};
        search << page;
    }
    m_search = writeFile(m_dir.path(), QStringLiteral("search.pdf"), makePdf(search));

    // One word per page; the pages differ in rotation and boxes.
    QList<Page> geometry;
    // Pages 0 to 3 keep the default size, which pageSizes expects to read as 400 by 300, or as 300
    // by 400 once turned a quarter.
    for (int rotate : {0, 90, 180, 270}) {
        Page page;
        page.words = {{QStringLiteral("MARK"), {120, 150}, 20}};
        page.rotate = rotate;
        geometry << page;
    }
    Page cropped;
    cropped.words = {{QStringLiteral("MARK"), {120, 150}, 20}};
    // pageSize reports the crop box, 300 by 200. Text rectangles move by its origin: MARK at x 120
    // lands at 100, and its top at 61, the value in textRectsMatchInk_data.
    cropped.cropBox = QRectF(20, 30, 300, 200);
    geometry << cropped;
    Page wide;
    wide.size = QSizeF(500, 200);
    wide.words = {{QStringLiteral("MARK"), {300, 120}, 20}};
    // A 500 by 200 page turned 270 degrees reports 200 by 500.
    wide.rotate = 270;
    geometry << wide;
    m_geometry = writeFile(m_dir.path(), QStringLiteral("geometry.pdf"), makePdf(geometry));

    // QPdfWriter writes an empty /Annots of its own; it is renamed away.
    Page blank;
    // Puts one square annotation on page 0 covering points 50 to 150, with red stroke and fill and
    // a border width of 4. renderAnnotationsOnlyWithFlag counts its red pixels, and the page has
    // no content of its own.
    m_annotated = writeFile(
        m_dir.path(), QStringLiteral("annotated.pdf"),
        addPageKeys(
            makePdf({blank}).replace("/Annots ", "/Unused "), 0,
            "/Annots [<< /Type /Annot /Subtype /Square /Rect [50 50 150 150] /F 4 /C [1 0 0] "
            "/IC [1 0 0] /BS << /W 4 >> >>]\n"));

    // 4000 bytes of a fixed arithmetic pattern, the same on every run. m_corrupt holds these bytes
    // alone, while m_headerOnly puts a PDF header before them, so the two rows differ only in the
    // header.
    QByteArray garbage;
    for (int i = 0; i < 4000; ++i)
        garbage += char((i * 7919) % 251);
    m_corrupt = writeFile(m_dir.path(), QStringLiteral("corrupt.pdf"), garbage);
    m_headerOnly = writeFile(m_dir.path(), QStringLiteral("header.pdf"), "%PDF-1.4\n" + garbage);
    // A file of zero bytes.
    m_empty = writeFile(m_dir.path(), QStringLiteral("empty.pdf"), QByteArray());
    // The second page of two does not exist.
    m_missingPage =
        writeFile(m_dir.path(), QStringLiteral("missingpage.pdf"),
                  rebuildXref("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                              "2 0 obj\n<< /Type /Pages /Kids [3 0 R 9 0 R] /Count 2 >>\nendobj\n"
                              "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] >>\n"
                              "endobj\n"));
    // Forty dense sheets, whose text takes the background a while; Q8802 is
    // on pages 3, 21 and 38, L9903 on pages 5 and 30.
    const QList<Page> dense = denseSheets(40, [](int page, int line, QStringList& words) {
        if (line == 20 && (page == 3 || page == 21 || page == 38))
            words[6] = QStringLiteral("Q8802");
        if (line == 44 && (page == 5 || page == 30))
            words[9] = QStringLiteral("L9903");
    });
    m_dense = writeFile(m_dir.path(), QStringLiteral("dense.pdf"), makePdf(dense));
    // A single failed write would leave an empty path and make every later slot fail in confusing
    // ways, so the setup stops here.
    for (const QString& path : {m_words, m_zwsp, m_search, m_geometry, m_annotated, m_corrupt,
                                m_headerOnly, m_empty, m_missingPage, m_dense})
        QVERIFY(!path.isEmpty());
}

void QPdfDocumentTest::loadReportsStatusAndError_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<QList<QPdfDocument::Status>>("statuses");
    QTest::addColumn<QList<int>>("pageCounts");
    QTest::addColumn<int>("passwordRequests");

    using S = QPdfDocument;
    // A missing path and a directory both end as FileNotFoundError, with no pageCountChanged
    // emission.
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("nothere.pdf"))
                             << int(S::FileNotFoundError) << QList<S::Status>{S::Loading, S::Error}
                             << QList<int>{} << 0;
    QTest::newRow("directory") << m_dir.path() << int(S::FileNotFoundError)
                               << QList<S::Status>{S::Loading, S::Error} << QList<int>{} << 0;
    // Loaded with no password, this file must emit passwordRequired exactly once and then end in
    // Error.
    QTest::newRow("user password")
        << kDataDir + QStringLiteral("/userpassword.pdf") << int(S::IncorrectPasswordError)
        << QList<S::Status>{S::Loading, S::Error} << QList<int>{} << 1;
    // A file that does not parse ends in Error; its error tells why.
    const QList<S::Status> failed{S::Loading, S::Error};
    QTest::newRow("garbage") << m_corrupt << int(S::InvalidFileFormatError) << failed
                             << QList<int>{} << 0;
    QTest::newRow("header only") << m_headerOnly << int(S::InvalidFileFormatError) << failed
                                 << QList<int>{} << 0;
    QTest::newRow("empty") << m_empty << int(S::InvalidFileFormatError) << failed << QList<int>{}
                           << 0;
    QTest::newRow("page missing") << m_missingPage << int(S::InvalidFileFormatError) << failed
                                  << QList<int>{} << 0;
    // Poppler gives no page for a page tree that claims more pages than the
    // file has objects: nothing to draw is a damaged file, not Ready.
    const QByteArray catalog = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    // A page tree that declares a million kids but lists one: the row expects a damaged-file error
    // rather than Ready.
    QTest::newRow("a million pages declared") << writeFile(
        m_dir.path(), QStringLiteral("million.pdf"),
        rebuildXref(catalog
                    + "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1000000 >>\nendobj\n"
                      "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] >>\nendobj\n"))
                                              << int(S::InvalidFileFormatError) << failed
                                              << QList<int>{} << 0;
    // An empty Kids array with a Count of 0: a file with no pages also counts as damaged.
    QTest::newRow("no page") << writeFile(
        m_dir.path(), QStringLiteral("nopage.pdf"),
        rebuildXref(catalog + "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"))
                             << int(S::InvalidFileFormatError) << failed << QList<int>{} << 0;
    // A lock Poppler has no key for is not a password it lacks.
    const QByteArray plain = makePdf(equalPages(1, {400, 300}, {QStringLiteral("Locked C12")}));
    // The filter name is one that Poppler has no handler for, so the result is
    // UnsupportedSecuritySchemeError and no password request.
    QTest::newRow("unknown security handler")
        << writeFile(m_dir.path(), QStringLiteral("foreignlock.pdf"),
                     withEncryptEntry(plain, "<< /Filter /NorvaneLock /V 1 /R 2 /Length 40 >>"))
        << int(S::UnsupportedSecuritySchemeError) << failed << QList<int>{} << 0;
    // The Standard filter is known, but with /V 9 and /R 9 the load must still end in
    // UnsupportedSecuritySchemeError rather than ask for a password (passwordRequests is 0).
    QTest::newRow("unknown standard handler version")
        << writeFile(m_dir.path(), QStringLiteral("futurelock.pdf"),
                     withEncryptEntry(plain, "<< /Filter /Standard /V 9 /R 9 /Length 128 /O <"
                                                 + QByteArray(64, '0') + "> /U <"
                                                 + QByteArray(64, '0') + "> /P -4 >>"))
        << int(S::UnsupportedSecuritySchemeError) << failed << QList<int>{} << 0;
    // A good file emits Loading and then Ready, with one pageCountChanged carrying 6.
    QTest::newRow("good") << m_search << int(S::NoError) << QList<S::Status>{S::Loading, S::Ready}
                          << QList<int>{6} << 0;
    // A file locked only for its owner opens without any password and shows its two pages.
    QTest::newRow("owner password only")
        << kDataDir + QStringLiteral("/ownerpassword.pdf") << int(S::NoError)
        << QList<S::Status>{S::Loading, S::Ready} << QList<int>{2} << 0;
}

void QPdfDocumentTest::loadReportsStatusAndError()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    QFETCH(QList<QPdfDocument::Status>, statuses);
    QFETCH(QList<int>, pageCounts);
    QFETCH(int, passwordRequests);

    QPdfDocument doc;
    QSignalSpy statusSpy(&doc, &QPdfDocument::statusChanged);
    QSignalSpy countSpy(&doc, &QPdfDocument::pageCountChanged);
    QSignalSpy passwordSpy(&doc, &QPdfDocument::passwordRequired);

    // Each of these rows finishes inside load(): by the time it returns, the spies already hold
    // the final status.
    QCOMPARE(int(doc.load(path)), error);
    QCOMPARE(statusesOf(statusSpy), statuses);
    QCOMPARE(intsOf(countSpy), pageCounts);
    QCOMPARE(passwordSpy.count(), passwordRequests);
    QCOMPARE(doc.status(), statuses.last());
    QCOMPARE(int(doc.error()), error);
    // For error rows the list is empty, and value(0, 0) yields the page count of 0 that they
    // expect.
    QCOMPARE(doc.pageCount(), pageCounts.value(0, 0));

    if (error != QPdfDocument::NoError) {
        // Nothing is open: every page question has an empty answer.
        QCOMPARE(doc.pageSize(0), QSizeF(-1, -1));
        QVERIFY(doc.render(0, QSize(100, 100)).isNull());
        QVERIFY(doc.text(0, 0, 10).isEmpty());
        QVERIFY(doc.getTextRects(0, 0, 10).isEmpty());
        QCOMPARE(doc.pageGetTextAt(0, QPoint(60, 200)).start, -1);
        QCOMPARE(doc.findOnce(QStringLiteral("C12")).page, -1);
        QVERIFY(doc.findText(QStringLiteral("C12"), 0).isEmpty());
        // close() does nothing while no document is open.
        doc.close();
        // The status count is unchanged, so close() emitted nothing.
        QCOMPARE(statusSpy.count(), statuses.size());
    } else {
        QVERIFY(!pageText(doc, 0).isEmpty());
    }
}

void QPdfDocumentTest::loadingAgainClosesFirst()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);
    QSignalSpy statusSpy(&doc, &QPdfDocument::statusChanged);
    QSignalSpy countSpy(&doc, &QPdfDocument::pageCountChanged);

    // Loading a second file first unloads the first, giving Unloading and Null, and then loads,
    // giving Loading and Ready. The page count goes 6 → 0 → 1, and its signal carries 0 and then
    // 1.
    QCOMPARE(doc.load(m_words), QPdfDocument::NoError);
    using S = QPdfDocument;
    QCOMPARE(statusesOf(statusSpy),
             (QList<S::Status>{S::Unloading, S::Null, S::Loading, S::Ready}));
    QCOMPARE(intsOf(countSpy), (QList<int>{0, 1}));
    QVERIFY(pageText(doc, 0).startsWith(QStringLiteral("R1201_2")));

    statusSpy.clear();
    countSpy.clear();
    doc.close();
    // An explicit close() emits the same unload pair and resets the page count to 0.
    QCOMPARE(statusesOf(statusSpy), (QList<S::Status>{S::Unloading, S::Null}));
    QCOMPARE(intsOf(countSpy), QList<int>{0});
    QCOMPARE(doc.pageCount(), 0);
    QVERIFY(pageText(doc, 0).isEmpty());
}

void QPdfDocumentTest::failedLoadsRecover()
{
    using S = QPdfDocument;
    QPdfDocument doc;
    QSignalSpy statusSpy(&doc, &QPdfDocument::statusChanged);

    // After a bad file, the next load goes straight on.
    QCOMPARE(doc.load(m_corrupt), S::InvalidFileFormatError);
    QCOMPARE(doc.load(m_search), S::NoError);
    QCOMPARE(statusesOf(statusSpy), (QList<S::Status>{S::Loading, S::Error, S::Loading, S::Ready}));
    QCOMPARE(doc.pageCount(), 6);

    statusSpy.clear();
    QCOMPARE(doc.load(kDataDir + QStringLiteral("/userpassword.pdf")), S::IncorrectPasswordError);
    // A password failure leaves no pages either.
    QCOMPARE(doc.pageCount(), 0);
    QCOMPARE(doc.load(m_words), S::NoError);
    QCOMPARE(statusesOf(statusSpy),
             (QList<S::Status>{S::Unloading, S::Null, S::Loading, S::Error, S::Loading, S::Ready}));
    QCOMPARE(doc.pageCount(), 1);
}

void QPdfDocumentTest::lateErrorIsThisFilesOwn()
{
    using S = QPdfDocument;
    QPdfDocument doc;
    QCOMPARE(doc.load(kDataDir + QStringLiteral("/userpassword.pdf")), S::IncorrectPasswordError);
    QCOMPARE(doc.error(), S::IncorrectPasswordError);

    // 8 MiB of zeros open on in the background, then fail as damaged; the
    // password of the file before has nothing to do with it.
    const QString zeros = m_dir.filePath(QStringLiteral("latezeros.pdf"));
    {
        QFile file(zeros);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Extends the new file to 8 MiB of zero bytes: qint64(8) << 20 is 8,388,608.
        QVERIFY(file.resize(qint64(8) << 20));
    }
    // This open goes on in the background: load() returns NoError with the status still Loading.
    // error() has already dropped the previous file's IncorrectPasswordError at the start of this
    // load.
    QCOMPARE(doc.load(zeros), S::NoError);
    QCOMPARE(doc.status(), S::Loading);
    QCOMPARE(doc.error(), S::NoError);
    // QTRY_COMPARE spins the event loop for up to 60 s, which lets the result from the background
    // open arrive.
    QTRY_COMPARE_WITH_TIMEOUT(doc.status(), S::Error, 60000);
    QCOMPARE(doc.error(), S::InvalidFileFormatError);

    // And a good file after it answers with no error at all.
    QCOMPARE(doc.load(m_words), S::NoError);
    QCOMPARE(doc.error(), S::NoError);
}

namespace {

// How many descriptors of this process are open on `path`.
int openDescriptorsOn(const QString& path)
{
    // Each entry of /proc/self/fd is a symlink to the opened object. The path is canonicalized so
    // that it compares equal to the link targets, which are canonical too.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // QDir::System lists the entries for sockets, pipes and devices as well; their targets never
    // equal a file path.
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        count += fd.symLinkTarget() == target ? 1 : 0;
    return count;
}

// How many threads of this process of the name sleep (wait for a lock or
// an event) at the moment.
int threadsAsleep(const QByteArray& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // comm holds the thread's name. threadsAsleep("pdf-find") counts the search threads that
        // newerSearchDoesNotWaitForTheOlder waits on.
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name
            || !stat.open(QIODevice::ReadOnly))
            continue;
        // "tid (name) state ...": the state follows the closing parenthesis.
        const QByteArray line = stat.readAll();
        // The last ')' is used because a name may itself contain one. For "1234 (pdf-find) S 1
        // ...", close + 2 lands on the S.
        const int close = line.lastIndexOf(')');
        if (close >= 0 && line.mid(close + 2, 1) == "S")
            ++count;
    }
    return count;
}

} // namespace

void QPdfDocumentTest::everyCloseReleasesTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("open") << QStringLiteral("open");
    QTest::newRow("damaged") << QStringLiteral("damaged");
    QTest::newRow("password") << QStringLiteral("password");
    QTest::newRow("still opening") << QStringLiteral("opening");
}

void QPdfDocumentTest::everyCloseReleasesTheFile()
{
    QFETCH(QString, kind);
    // A copy of its own for each row: no other test's document holds it.
    QString path = m_dir.filePath(QStringLiteral("release-%1.pdf").arg(kind));
    // QFile::copy does not overwrite, so any earlier file of this name is removed first.
    QFile::remove(path);
    if (kind == QLatin1String("open")) {
        QVERIFY(QFile::copy(m_words, path));
    } else if (kind == QLatin1String("damaged")) {
        QVERIFY(QFile::copy(m_corrupt, path));
    } else if (kind == QLatin1String("password")) {
        QVERIFY(QFile::copy(kDataDir + QStringLiteral("/userpassword.pdf"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 MiB of zeros takes a while to open, so the document can still hold the file when
        // load() returns.
        QVERIFY(file.resize(qint64(64) << 20));
    }

    QPdfDocument doc;
    doc.load(path);
    // Whichever status load() leaves, the descriptor count must match it: none after an immediate
    // failure, at least one while the file is open or opening. After close() the count must be
    // zero in every row.
    if (doc.status() == QPdfDocument::Error)
        QCOMPARE(openDescriptorsOn(path), 0); // a failed load lets go at once
    else
        QVERIFY(openDescriptorsOn(path) > 0);
    doc.close();
    QCOMPARE(openDescriptorsOn(path), 0);
}

void QPdfDocumentTest::newerSearchDoesNotWaitForTheOlder()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);
    QSignalSpy found(&doc, &QPdfDocument::findFinished);

    // A render paused on purpose holds the document: the first search
    // waits for it on its thread.
    PausedRender render(doc, 0);
    const quint64 older = doc.startFindOnce(QStringLiteral("C12"));
    // Asleep: it waits for the document the render holds.
    QTRY_VERIFY_WITH_TIMEOUT(threadsAsleep("pdf-find") == 1, 30000);
    // newer is started and then cancelled, and newest replaces it. All of this happens while older
    // is still blocked on the render.
    const quint64 newer = doc.startFindText(QStringLiteral("C12"), 0);
    doc.cancelFind();
    const quint64 newest = doc.startFindText(QStringLiteral("C12"), 0);

    QVERIFY(render.resume());
    QVERIFY(older < newer && newer < newest);
    // Only the newest answers.
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 30000);
    QCOMPARE(found.first().at(0).value<quint64>(), newest);
    // Once queued work has been run, the count is still 1: neither the older nor the cancelled
    // search delivers a late answer.
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(found.count(), 1);
}

void QPdfDocumentTest::guiTextComesFromPagesReadAlready()
{
    // So many pages that no background thread reads their text ahead.
    const QString path = writeFile(m_dir.path(), QStringLiteral("sheets.pdf"),
                                   manyPagesPdf(6000, {{5, "R5_1 C12"}}));
    QPdfDocument doc;
    QCOMPARE(doc.load(path), QPdfDocument::NoError);
    // Page sizes are read in the background for this many pages, so the test waits for Ready
    // before asking about text.
    QTRY_COMPARE_WITH_TIMEOUT(doc.status(), QPdfDocument::Ready, 60000);
    QSignalSpy read(&doc, &QPdfDocument::pageTextRead);

    // Nothing yet, and the page is read on another thread.
    const QPoint onR5(25, 44);
    // The IfRead calls do not read the page themselves: they answer empty and have the page read
    // on another thread. pageTextRead then reports the page number once its text is ready.
    QCOMPARE(doc.pageGetTextAtIfRead(5, onR5).page, -1);
    QVERIFY(doc.getTextRectsIfRead(5, 0, 4).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty(), 30000);
    QCOMPARE(read.first().at(0).toInt(), 5);

    // Then the same answers as the calls that read the text themselves.
    const QPdfDocument::TextSelection word = doc.pageGetTextAtIfRead(5, onR5);
    QCOMPARE(word.page, 5);
    QCOMPARE(doc.text(word), QStringLiteral("R5_1"));
    QCOMPARE(doc.pageGetTextAt(5, onR5).start, word.start);
    QCOMPARE(doc.pageGetTextAt(5, onR5).end, word.end);
    // Once the page is read, the IfRead answers equal those of the calls that read the text
    // directly.
    QCOMPARE(doc.getTextRectsIfRead(5, word.start, 4), doc.getTextRects(5, word.start, 4));
    QVERIFY(!doc.getTextRectsIfRead(5, word.start, 4).isEmpty());
    // Pages that do not exist are not asked for.
    read.clear();
    // Page 6000 is one past the last (pages run 0 to 5999) and -1 is before the first. Neither
    // asks for a read, so no pageTextRead follows even after queued work runs.
    QCOMPARE(doc.pageGetTextAtIfRead(6000, onR5).page, -1);
    QVERIFY(doc.getTextRectsIfRead(-1, 0, 4).isEmpty());
    QVERIFY(TestSupport::runQueuedWork());
    QVERIFY(read.isEmpty());
}

void QPdfDocumentTest::manyPagesOpenWithinTheBudgetOrAreRefused_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("opens");
    // 1 GiB is enough for 40,000 pages; 64 MiB (67,108,864 bytes) is not.
    QTest::newRow("within") << (qint64(1) << 30) << true;
    QTest::newRow("over") << (qint64(64) << 20) << false;
}

void QPdfDocumentTest::manyPagesOpenWithinTheBudgetOrAreRefused()
{
    QFETCH(qint64, budget);
    QFETCH(bool, opens);
    // 40,000 pages in 400 KB of file: every page's objects packed in
    // compressed object streams.
    constexpr int kPages = 40000;
    // static, so the 400 KB file is written once and shared by both rows.
    static const QString path =
        writeFile(m_dir.path(), QStringLiteral("manypages.pdf"), objectStreamPagesPdf(kPages));
    QVERIFY(!path.isEmpty());

    QPdfDocument doc;
    // A new document starts with the process-wide budget; setMemoryBudget overrides it for this
    // document only.
    QCOMPARE(doc.memoryBudget(), Util::memoryBudget());
    doc.setMemoryBudget(budget);
    QSignalSpy statuses(&doc, &QPdfDocument::statusChanged);
    const QPdfDocument::DocumentError loaded = doc.load(path);
    if (opens) {
        // Its pages are read on the engine's thread: load() leaves it
        // opening. (A refusal may come before load() returns or after.)
        QCOMPARE(loaded, QPdfDocument::NoError);
        QCOMPARE(doc.status(), QPdfDocument::Loading);
    }
    QTRY_VERIFY_WITH_TIMEOUT(doc.status() != QPdfDocument::Loading, 120000);
    // In both rows the estimate exceeds 1 KiB per page, that is 40,000 × 1024 = 40,960,000 bytes.
    // In the "over" row it must also exceed the 64 MiB budget.
    QVERIFY(doc.memoryNeeded() > qint64(kPages) * 1024);
    if (opens) {
        QCOMPARE(doc.status(), QPdfDocument::Ready);
        QCOMPARE(doc.pageCount(), kPages);
        QCOMPARE(doc.pageSize(kPages - 1), QSizeF(200, 100));
        QVERIFY(doc.memoryNeeded() <= budget);
    } else {
        QCOMPARE(doc.status(), QPdfDocument::Error);
        QCOMPARE(doc.error(), QPdfDocument::DocumentTooLargeError);
        QCOMPARE(doc.pageCount(), 0);
        QVERIFY(doc.memoryNeeded() > budget);
    }
    // Exactly two transitions: Loading, then the final Ready or Error, with nothing in between.
    QCOMPARE(statusesOf(statuses),
             (QList<QPdfDocument::Status>{QPdfDocument::Loading, doc.status()}));
}

void QPdfDocumentTest::closeClearsPassword()
{
    QPdfDocument doc;
    QSignalSpy passwordSpy(&doc, &QPdfDocument::passwordChanged);
    // Setting the same password twice emits passwordChanged once.
    doc.setPassword(QStringLiteral("pässword"));
    doc.setPassword(QStringLiteral("pässword"));
    QCOMPARE(passwordSpy.count(), 1);
    QCOMPARE(doc.password(), QStringLiteral("pässword"));

    // close() clears the password and emits passwordChanged a second time.
    QCOMPARE(doc.load(m_words), QPdfDocument::NoError);
    doc.close();
    QCOMPARE(passwordSpy.count(), 2);
    QVERIFY(doc.password().isEmpty());
}

void QPdfDocumentTest::passwordOpensLockedFile()
{
    QPdfDocument doc;
    // With the password set before load(), the file opens at once, with no passwordRequired
    // emission, and its second page is readable.
    doc.setPassword(QStringLiteral("secret"));
    QSignalSpy passwordSpy(&doc, &QPdfDocument::passwordRequired);
    QCOMPARE(doc.load(kDataDir + QStringLiteral("/userpassword.pdf")), QPdfDocument::NoError);
    QCOMPARE(doc.status(), QPdfDocument::Ready);
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(passwordSpy.count(), 0);
    QVERIFY(pageText(doc, 1).contains(QStringLiteral("Locked C12")));
}

void QPdfDocumentTest::pageSizes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSizeF>("size");
    // Indices -1 and 6 fall outside the six pages and give the (-1, -1) size.
    QTest::newRow("before first") << -1 << QSizeF(-1, -1);
    QTest::newRow("upright") << 0 << QSizeF(400, 300);
    QTest::newRow("rotate 90") << 1 << QSizeF(300, 400);
    QTest::newRow("rotate 180") << 2 << QSizeF(400, 300);
    QTest::newRow("rotate 270") << 3 << QSizeF(300, 400);
    QTest::newRow("crop box") << 4 << QSizeF(300, 200);
    QTest::newRow("wide, rotate 270") << 5 << QSizeF(200, 500);
    QTest::newRow("past last") << 6 << QSizeF(-1, -1);
}

void QPdfDocumentTest::pageSizes()
{
    QFETCH(int, page);
    QFETCH(QSizeF, size);
    QPdfDocument doc;
    // Before any load, pageSize gives the same (-1, -1).
    QCOMPARE(doc.pageSize(0), QSizeF(-1, -1));
    QCOMPARE(doc.load(m_geometry), QPdfDocument::NoError);
    QCOMPARE(doc.pageSize(page), size);
}

void QPdfDocumentTest::textRectsMatchInk_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QRectF>("expected"); // where "MARK" must be, roughly, top-left points
    // Drawn at baseline (120, 150) in 20 points, on a 400 by 300 page.
    QTest::newRow("upright") << 0 << QRectF(120, 131, 60, 24);
    QTest::newRow("rotate 90") << 1 << QRectF(145, 120, 24, 60);
    QTest::newRow("rotate 180") << 2 << QRectF(220, 145, 60, 24);
    QTest::newRow("rotate 270") << 3 << QRectF(131, 220, 24, 60);
    QTest::newRow("crop box") << 4 << QRectF(100, 61, 60, 24);
    QTest::newRow("wide, rotate 270") << 5 << QRectF(101, 140, 24, 60);
}

void QPdfDocumentTest::textRectsMatchInk()
{
    QFETCH(int, page);
    QFETCH(QRectF, expected);
    QPdfDocument doc;
    QCOMPARE(doc.load(m_geometry), QPdfDocument::NoError);
    const QSizeF size = doc.pageSize(page);
    const int at = pageText(doc, page).indexOf(QStringLiteral("MARK"));
    QVERIFY(at >= 0);

    const QVector<QRectF> rects = doc.getTextRects(page, at, 4);
    QCOMPARE(rects.size(), 1);
    const QRectF rect = rects.first();
    // The rectangle may stray up to 6 points from the expected one in any direction, but it must
    // contain the expected centre.
    QVERIFY2(expected.adjusted(-6, -6, 6, 6).contains(rect) && rect.contains(expected.center()),
             qPrintable(QStringLiteral("rect %1,%2 %3x%4")
                            .arg(rect.x())
                            .arg(rect.y())
                            .arg(rect.width())
                            .arg(rect.height())));

    // One pixel per point: the word's ink lies inside its rectangle.
    const QImage image = doc.render(page, size.toSize());
    const QRect ink = inkBox(image);
    QVERIFY(!ink.isEmpty());
    // All ink must lie within the rectangle plus 1.5 pixels of slack for antialiasing.
    QVERIFY2(rect.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QRectF(ink)),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    // The ink must cover more than a third of the rectangle's area, which rejects a rectangle far
    // larger than the glyphs.
    QVERIFY(ink.width() * ink.height() > rect.width() * rect.height() / 3);

    // The word lookup meets the same place.
    const QPdfDocument::TextSelection hit =
        doc.pageGetTextAt(page, lookupPoint(rect.center(), size.height()));
    QCOMPARE(doc.text(hit), QStringLiteral("MARK"));
}

void QPdfDocumentTest::wordAtPoint_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("token"); // a run of the page text
    QTest::addColumn<int>("offset"); // the character clicked in it
    QTest::addColumn<QString>("selected"); // the text of the selection
    QTest::addColumn<int>("start"); // its first index, -1: not checked

    // Underscores keep "R1201_2" one word, while hyphens and dots split "C12-3" and "C12.5". The
    // micro sign stays inside "10µF".
    QTest::newRow("underscore joins") << m_words << "R1201_2" << 2 << "R1201_2" << 0;
    QTest::newRow("hyphen splits, left") << m_words << "C12-3" << 1 << "C12" << -1;
    QTest::newRow("hyphen splits, right") << m_words << "C12-3" << 4 << "3" << -1;
    QTest::newRow("dot splits, left") << m_words << "C12.5" << 0 << "C12" << -1;
    QTest::newRow("dot splits, right") << m_words << "C12.5" << 4 << "5" << -1;
    QTest::newRow("micro sign stays in") << m_words << "10\u00b5F" << 3 << "10\u00b5F" << -1;
    QTest::newRow("last word of page") << m_words << "Lonely" << 5 << "Lonely" << -1;
    QTest::newRow("zero width space splits") << m_zwsp << "CD" << 0 << "CD" << 4;
    // The page's first character is a boundary and joins the first word.
    QTest::newRow("leading boundary joins") << m_zwsp << "AB" << 1 << "\u200bAB" << 0;
}

void QPdfDocumentTest::wordAtPoint()
{
    QFETCH(QString, file);
    QFETCH(QString, token);
    QFETCH(int, offset);
    QFETCH(QString, selected);
    QFETCH(int, start);

    QPdfDocument doc;
    QCOMPARE(doc.load(file), QPdfDocument::NoError);
    const int at = pageText(doc, 0).indexOf(token);
    QVERIFY(at >= 0);
    // Takes the rectangle of the one clicked character, whose centre becomes the lookup point.
    const QVector<QRectF> charRects = doc.getTextRects(0, at + offset, 1);
    QCOMPARE(charRects.size(), 1);

    const QPdfDocument::TextSelection hit =
        doc.pageGetTextAt(0, lookupPoint(charRects.first().center(), doc.pageSize(0).height()));
    QCOMPARE(hit.page, 0);
    QCOMPARE(doc.text(hit), selected);
    if (start >= 0)
        QCOMPARE(hit.start, start);
}

void QPdfDocumentTest::wordAtPointTolerance_data()
{
    QTest::addColumn<QPointF>("offset"); // from the word's box edge, top-left points
    QTest::addColumn<bool>("hit");
    // x is measured from the right edge, y from the top edge (negative: above).
    QTest::newRow("right, 5") << QPointF(5.5, 6) << true;
    QTest::newRow("right, 9") << QPointF(9.5, 6) << true;
    QTest::newRow("right, 11") << QPointF(11.5, 6) << false;
    QTest::newRow("above, 9") << QPointF(-10, -9) << true;
    QTest::newRow("above, 11") << QPointF(-10, -11.5) << false;
    QTest::newRow("far away") << QPointF(60, -100) << false;
}

void QPdfDocumentTest::wordAtPointTolerance()
{
    QFETCH(QPointF, offset);
    QFETCH(bool, hit);

    QPdfDocument doc;
    QCOMPARE(doc.load(m_words), QPdfDocument::NoError);
    const int at = pageText(doc, 0).indexOf(QStringLiteral("Lonely"));
    const QVector<QRectF> rects = doc.getTextRects(0, at, 6);
    QCOMPARE(rects.size(), 1);
    const QRectF word = rects.first();
    const qreal height = doc.pageSize(0).height();

    // Point in bottom-up page points, truncated as the view does; y upwards.
    const QPointF topLeft(word.right() + offset.x(), word.top() + offset.y());
    const QPoint point(int(topLeft.x()), int(height - topLeft.y()));
    const QPdfDocument::TextSelection selection = doc.pageGetTextAt(0, point);
    if (hit) {
        QCOMPARE(doc.text(selection), QStringLiteral("Lonely"));
    } else {
        // A miss leaves page, start and end all -1.
        QCOMPARE(selection.page, -1);
        QCOMPARE(selection.start, -1);
        QCOMPARE(selection.end, -1);
    }
}

void QPdfDocumentTest::textOfNoSelectionIsEmpty()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_words), QPdfDocument::NoError);
    // A default TextSelection, a negative start and page 1 of a one-page file all give empty text.
    QVERIFY(doc.text(QPdfDocument::TextSelection()).isEmpty());
    QVERIFY(doc.text(0, -1, 5).isEmpty());
    QVERIFY(doc.text(1, 0, 5).isEmpty());
    QCOMPARE(doc.text(0, 0, 7), QStringLiteral("R1201_2"));
    // A count past the end gives what there is.
    QCOMPARE(doc.text(0, pageText(doc, 0).size() - 3, 50), QStringLiteral("ely"));
    // A start of 1000, past the page text, gives no rectangles.
    QVERIFY(doc.getTextRects(0, 1000, 5).isEmpty());
}

void QPdfDocumentTest::pageTextInContentOrder_data()
{
    QTest::addColumn<QList<PdfTestFiles::Word>>("words"); // in drawing order
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase"); // found as whole words, at its place in the text

    using W = PdfTestFiles::Word;
    // Page text follows drawing order, with "\r\n" at each new line. Runs on one baseline are
    // joined by a space, and a line ending in a hyphen joins the next line with no break.
    QTest::newRow("two columns on one baseline")
        << QList<W>{{"LEFT column", {30, 60}}, {"RIGHT side", {250, 60}}, {"below", {30, 80}}}
        << "LEFT column RIGHT side\r\nbelow"
        << "column RIGHT";
    QTest::newRow("drawn bottom line first")
        << QList<W>{{"lower line", {30, 120}}, {"upper line", {30, 60}}}
        << "lower line\r\nupper line"
        << "line upper";
    QTest::newRow("hyphenated line end")
        << QList<W>{{"a hyphen-", {30, 60}}, {"ated word", {30, 80}}} << "a hyphen-ated word"
        << "hyphen-ated word";
    QTest::newRow("table row by row")
        << QList<W>{{"R12", {30, 60}}, {"10k", {120, 60}}, {"0402", {200, 60}},
                    {"C5", {30, 80}},  {"1uF", {120, 80}}, {"0201", {200, 80}}}
        << "R12 10k 0402\r\nC5 1uF 0201"
        << "R12 10k 0402";
    QTest::newRow("table column by column")
        << QList<W>{{"R12", {30, 60}}, {"C5", {30, 80}}, {"10k", {120, 60}}, {"1uF", {120, 80}}}
        << "R12\r\nC5\r\n10k\r\n1uF"
        << "C5 10k";
    // The second run starts at 30 + 5 × 6.2 = 61, where "PP3V3" ends, so the two runs become one
    // word with no space.
    QTest::newRow("touching runs stay one word")
        << QList<W>{{"PP3V3", {30, 60}}, {"_S2", {30 + 5 * 6.2, 60}}} << "PP3V3_S2"
        << "PP3V3_S2";
}

void QPdfDocumentTest::pageTextInContentOrder()
{
    QFETCH(QList<PdfTestFiles::Word>, words);
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    Page page;
    page.words = words;
    const QString path = writeFile(
        m_dir.path(), QStringLiteral("order%1.pdf").arg(QTest::currentDataTag()).remove(' '),
        makePdf({page}));
    QPdfDocument doc;
    QCOMPARE(doc.load(path), QPdfDocument::NoError);
    QCOMPARE(pageText(doc, 0), text);

    const QPdfDocument::TextSelection hit = doc.findOnce(phrase);
    QCOMPARE(hit.page, 0);
    // The hit starts at the phrase's first word. For "column RIGHT" in "LEFT column RIGHT side…"
    // that is index 5.
    QCOMPARE(hit.start, text.indexOf(phrase.split(' ').first()));
    QCOMPARE(doc.text(hit).simplified(), phrase);
    // A single word of the phrase is found whole, too.
    const QString last = phrase.split(' ').last();
    // The phrase's last word occurs once on the page and must be found whole.
    const QList<QPdfDocument::TextSelection> hits = doc.findText(last, 0);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(doc.text(hits.first()), last);
}

void QPdfDocumentTest::joinedLinesKeepTheirBoxes()
{
    // The two halves of a hyphenated word are one word in the text, on two
    // lines on the page: a rectangle each, the second below the first.
    Page page;
    page.words = {{"a hyphen-", {30, 60}, 12}, {"ated word", {30, 90}, 12}};
    const QString path = writeFile(m_dir.path(), QStringLiteral("hyphen.pdf"), makePdf({page}));
    QPdfDocument doc;
    QCOMPARE(doc.load(path), QPdfDocument::NoError);
    const int at = pageText(doc, 0).indexOf(QStringLiteral("hyphen-ated"));
    // "a " comes before it, so the joined word starts at index 2.
    QCOMPARE(at, 2);
    // The 11 characters of "hyphen-ated" lie on two lines and give two rectangles. The second lies
    // below the first and starts at the left margin, near x 30.
    const QVector<QRectF> rects = doc.getTextRects(0, at, 11);
    QCOMPARE(rects.size(), 2);
    QVERIFY(rects[1].top() > rects[0].bottom());
    QVERIFY(qAbs(rects[1].left() - 30) < 2);

    // A double click on "ated" selects the whole joined word.
    const QRectF second = rects[1];
    // The point is 3 points into the second rectangle, halfway down.
    const QPdfDocument::TextSelection word = doc.pageGetTextAt(
        0, lookupPoint(QPointF(second.left() + 3, second.center().y()), doc.pageSize(0).height()));
    QCOMPARE(doc.text(word), QStringLiteral("ated"));
}

void QPdfDocumentTest::annotationsAreNoPageText()
{
    // A free-text annotation draws its own words; they are no part of the
    // page's text, which holds what the page content draws.
    const QByteArray content = "BT /F1 16 Tf 50 200 Td (PAGEWORD) Tj ET";
    const QByteArray appearance = "BT /F1 12 Tf 2 10 Td (ANNOTWORD) Tj ET";
    const QByteArray pdf =
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
        "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
        "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> /Annots [6 0 R] >>\nendobj\n"
        "4 0 obj\n<< /Length "
        + QByteArray::number(content.size()) + " >>\nstream\n" + content
        + "\nendstream\nendobj\n"
          "5 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>\nendobj\n"
          "6 0 obj\n<< /Type /Annot /Subtype /FreeText /Rect [50 50 250 80] /F 4 /DA (/F1 12 Tf) "
          "/Contents (ANNOTWORD) /AP << /N 7 0 R >> >>\nendobj\n"
          "7 0 obj\n<< /Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources << /Font << /F1 "
          "5 0 R >> >> "
          "/Length "
        + QByteArray::number(appearance.size()) + " >>\nstream\n" + appearance
        + "\nendstream\nendobj\n";
    const QString path = writeFile(m_dir.path(), QStringLiteral("freetext.pdf"), rebuildXref(pdf));
    QPdfDocument doc;
    QCOMPARE(doc.load(path), QPdfDocument::NoError);
    // The page text holds only what the content stream draws, and search does not find the
    // annotation's word either.
    QCOMPARE(pageText(doc, 0), QStringLiteral("PAGEWORD"));
    QCOMPARE(doc.findOnce(QStringLiteral("ANNOTWORD")).page, -1);

    // The annotation itself is there: it is drawn when asked for.
    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    const QImage withAnnotations = doc.render(0, QSize(400, 300), options);
    const QImage without = doc.render(0, QSize(400, 300));
    // The annotation's Rect spans 50 to 80 bottom-up, which is 220 to 250 from the top of the
    // 300-point page, and 50 to 250 across. The crop at (40, 210, 220, 50) covers it. PAGEWORD,
    // 100 from the top, lies outside the crop.
    QVERIFY(inkBox(withAnnotations.copy(40, 210, 220, 50)).isValid());
    QVERIFY(!inkBox(without.copy(40, 210, 220, 50)).isValid());
}

void QPdfDocumentTest::graphicsStatesKeepTheirText_data()
{
    // A graphics state can set the font; one that only sets lines,
    // blending or opacity changes no text.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qreal>("size"); // of the font the text is shown in
    // The first two rows expect 16-point text from the font set by /GSF. The rest expect the 8
    // points of the Tf that comes last, or that no graphics state overrides.
    QTest::newRow("font from a state") << QByteArray("BT /GSF gs 50 200 Td (AB) Tj ET") << 16.0;
    QTest::newRow("state's font over Tf")
        << QByteArray("BT /F1 8 Tf /GSF gs 50 200 Td (AB) Tj ET") << 16.0;
    QTest::newRow("Tf over state's font")
        << QByteArray("BT /GSF gs /F1 8 Tf 50 200 Td (AB) Tj ET") << 8.0;
    QTest::newRow("line settings") << QByteArray("BT /F1 8 Tf /GSL gs 50 200 Td (AB) Tj ET") << 8.0;
    QTest::newRow("opacity, no mask")
        << QByteArray("/GSM gs BT /F1 8 Tf 50 200 Td (AB) Tj ET") << 8.0;
    QTest::newRow("unknown state") << QByteArray("BT /F1 8 Tf /GSX gs 50 200 Td (AB) Tj ET") << 8.0;
}

void QPdfDocumentTest::graphicsStatesKeepTheirText()
{
    QFETCH(QByteArray, content);
    QFETCH(qreal, size);
    // GSF sets a font and a size of 16. GSL sets only line width, cap, join and stroke adjustment.
    // GSM sets only opacity, soft mask and blend mode. GSX is not defined at all.
    const QByteArray states = "/ExtGState << /GSF << /Type /ExtGState /Font [5 0 R 16] >> "
                              "/GSL << /Type /ExtGState /LW 3 /LC 1 /LJ 2 /SA true >> "
                              "/GSM << /ca 0.5 /CA 0.5 /SMask /None /BM /Multiply /AIS false >> >>";
    const QString path = writeFile(m_dir.path(), QStringLiteral("states.pdf"),
                                   makeRawPdf(content, {{'A', U'A'}, {'B', U'B'}}, states));
    QPdfDocument doc;
    QCOMPARE(doc.load(path), QPdfDocument::NoError);
    QCOMPARE(pageText(doc, 0), QStringLiteral("AB"));
    const QVector<QRectF> rects = doc.getTextRects(0, 0, 2);
    QCOMPARE(rects.size(), 1);
    // Within a quarter of the expected size: 12 to 20 points for 16, or 6 to 10 for 8.
    QVERIFY2(qAbs(rects.first().height() - size) < size * 0.25,
             qPrintable(QString::number(rects.first().height())));
    // The text must stay where Td puts it, at x 50, whatever the state.
    QCOMPARE(qRound(rects.first().left()), 50);
}

void QPdfDocumentTest::findOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    // findOnce reports the hit on the highest page: "C12" is on pages 1, 2, 3 and 5 and gives 5.
    // "C1" is only part of a word, "12" is glued to its letters, and the empty string matches
    // nothing. "C12 K7" occurs only on page 2.
    QTest::newRow("highest page wins") << "C12" << 5;
    QTest::newRow("case ignored") << "c12" << 5;
    QTest::newRow("first on its page") << "K7" << 5;
    QTest::newRow("underscore word") << "C12_3" << 0;
    QTest::newRow("no part of a word") << "C1" << -1;
    QTest::newRow("digits glue") << "12" << -1;
    QTest::newRow("two words") << "C12 K7" << 2;
    QTest::newRow("empty") << "" << -1;
}

void QPdfDocumentTest::findOnce()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QPdfDocument doc;
    // Before any load, findOnce finds nothing.
    QCOMPARE(doc.findOnce(text).page, -1);
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);

    const QPdfDocument::TextSelection hit = doc.findOnce(text);
    QCOMPARE(hit.page, page);
    if (page < 0)
        return;
    QCOMPARE(doc.text(hit).toLower(), text.toLower());
    // The first occurrence on that page.
    QCOMPARE(hit.start, pageText(doc, page).indexOf(doc.text(hit)));
}

void QPdfDocumentTest::findText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("C12") << "C12" << 0 << QList<int>{1, 2, 3, 5};
    // One hit per page even where a word repeats: K7 occurs three times on page 2. A negative
    // start counts from page 0, and a start past the last page finds nothing.
    QTest::newRow("one per page") << "K7" << 0 << QList<int>{2, 5};
    QTest::newRow("from a later page") << "K7" << 3 << QList<int>{5};
    QTest::newRow("from before the first") << "K7" << -4 << QList<int>{2, 5};
    QTest::newRow("from past the last") << "K7" << 6 << QList<int>{};
    // "C12-3" is on page 3 only; page 0's "C12_3" is a different word.
    QTest::newRow("hyphenated") << "C12-3" << 0 << QList<int>{3};
    QTest::newRow("no hit") << "R1201" << 0 << QList<int>{};
}

void QPdfDocumentTest::findText()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QList<int>, pages);
    QPdfDocument doc;
    QCOMPARE(doc.load(m_search), QPdfDocument::NoError);

    const QList<QPdfDocument::TextSelection> hits = doc.findText(text, from);
    QList<int> hitPages;
    for (const QPdfDocument::TextSelection& hit : hits) {
        hitPages << hit.page;
        QCOMPARE(doc.text(hit), text);
        // Each hit is the first occurrence on its page.
        QCOMPARE(hit.start, pageText(doc, hit.page).indexOf(text));
    }
    QCOMPARE(hitPages, pages);
}

void QPdfDocumentTest::searchWhileTextIsBuilt()
{
    // A document builds its pages' text in the background from the moment
    // it opens; searches made at once meet pages done, pages in the making
    // and pages not begun, and must not tell the difference.
    for (int round = 0; round < 3; ++round) {
        QPdfDocument doc;
        QCOMPARE(doc.load(m_dense), QPdfDocument::NoError);
        const QPdfDocument::TextSelection once = doc.findOnce(QStringLiteral("L9903"));
        const QList<QPdfDocument::TextSelection> hits = doc.findText(QStringLiteral("Q8802"), 0);

        QCOMPARE(once.page, 30);
        QCOMPARE(doc.text(once), QStringLiteral("L9903"));
        QCOMPARE(once.start, pageText(doc, 30).indexOf(QStringLiteral("L9903")));
        QList<int> hitPages;
        for (const QPdfDocument::TextSelection& hit : hits) {
            hitPages << hit.page;
            QCOMPARE(doc.text(hit), QStringLiteral("Q8802"));
            QCOMPARE(hit.start, pageText(doc, hit.page).indexOf(QStringLiteral("Q8802")));
        }
        QCOMPARE(hitPages, (QList<int>{3, 21, 38}));
        // The last page's text is complete and starts with its first two words.
        QVERIFY(pageText(doc, 39).startsWith(QStringLiteral("R39000_0 R39001_1")));
    }
}

void QPdfDocumentTest::closeWhileTextIsBuilt_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("close") << "close";
    QTest::newRow("load another file") << "load";
    QTest::newRow("destroy the document") << "destroy";
}

void QPdfDocumentTest::closeWhileTextIsBuilt()
{
    // The background work on the first file ends with it: the file read
    // next shows its own text only, and nothing reads a closed file.
    QFETCH(QString, action);
    for (int round = 0; round < 3; ++round) {
        // Held through a unique_ptr so that the "destroy" row can delete the document while its
        // background text work is running.
        auto doc = std::make_unique<QPdfDocument>();
        QCOMPARE(doc->load(m_dense), QPdfDocument::NoError);
        if (action == QLatin1String("close")) {
            doc->close();
            QCOMPARE(doc->status(), QPdfDocument::Null);
            QCOMPARE(doc->findOnce(QStringLiteral("Q8802")).page, -1);
        } else if (action == QLatin1String("destroy")) {
            // Assigning a new document destroys the first one mid-work.
            doc = std::make_unique<QPdfDocument>();
        }
        QCOMPARE(doc->load(m_search), QPdfDocument::NoError);
        QCOMPARE(doc->pageCount(), 6);
        QList<int> hitPages;
        for (const QPdfDocument::TextSelection& hit : doc->findText(QStringLiteral("C12"), 0))
            hitPages << hit.page;
        QCOMPARE(hitPages, (QList<int>{1, 2, 3, 5}));
        QCOMPARE(pageText(*doc, 0), QStringLiteral("C120 XC12 C12_3 C12x"));
        // No text from the dense file leaks into the newly opened document.
        QCOMPARE(doc->findOnce(QStringLiteral("Q8802")).page, -1);
    }
}

void QPdfDocumentTest::renderIsTransparentAndAntialiased()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_geometry), QPdfDocument::NoError);
    // Pages -1 and 6 fall outside the six pages of m_geometry, so they render as null images.
    QVERIFY(doc.render(-1, QSize(40, 30)).isNull());
    QVERIFY(doc.render(6, QSize(40, 30)).isNull());

    const QImage image = doc.render(0, QSize(800, 600));
    QCOMPARE(image.size(), QSize(800, 600));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // No page background is painted: untouched pixels, such as the corners, stay fully
    // transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(799, 599)), 0);
    auto partial = [](QRgb p) { return qAlpha(p) > 0 && qAlpha(p) < 255; };
    // Pixels of partial alpha show that edges are antialiased by default.
    QVERIFY(countPixels(image, partial) > 50);

    QPdfDocumentRenderOptions aliased;
    aliased.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::TextAliased
                           | QPdfDocumentRenderOptions::RenderFlag::PathAliased);
    const QImage hard = doc.render(0, QSize(800, 600), aliased);
    // With both aliased flags set, there are plenty of fully opaque pixels and none of partial
    // alpha.
    QVERIFY(countPixels(hard, [](QRgb p) { return qAlpha(p) == 255; }) > 200);
    QCOMPARE(countPixels(hard, partial), 0);

    // A render far bigger than a page at 96 dpi, and the next one is as before.
    const QImage big = doc.render(0, QSize(4000, 3000));
    QVERIFY(countPixels(big, partial) > 500);
    // After a 4000 by 3000 render, an 800 by 600 render must equal the first one pixel for pixel.
    QCOMPARE(doc.render(0, QSize(800, 600)), image);
}

void QPdfDocumentTest::renderAnnotationsOnlyWithFlag()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_annotated), QPdfDocument::NoError);
    auto reddish = [](QRgb p) { return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60; };
    const QImage plain = doc.render(0, QSize(400, 300));
    // The blank page draws nothing without the Annotations flag: every pixel has alpha 0.
    QCOMPARE(countPixels(plain, [](QRgb p) { return qAlpha(p) != 0; }), 0);

    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    const QImage annotated = doc.render(0, QSize(400, 300), options);
    QVERIFY(countPixels(annotated, reddish) > 1000);

    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations
                           | QPdfDocumentRenderOptions::RenderFlag::Grayscale);
    const QImage gray = doc.render(0, QSize(400, 300), options);
    // With Grayscale set, no red remains, and over 1000 opaque pixels have equal red, green and
    // blue.
    QCOMPARE(countPixels(gray, reddish), 0);
    QVERIFY(countPixels(gray,
                        [](QRgb p) {
                            return qAlpha(p) > 200 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
                        })
            > 1000);
}

void QPdfDocumentTest::renderRotationOption()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_geometry), QPdfDocument::NoError);
    const QRect upright = inkBox(doc.render(0, QSize(400, 300)));

    QPdfDocumentRenderOptions options;
    options.setRotation(QPdfDocumentRenderOptions::Rotation::Clockwise90);
    const QRect turned = inkBox(doc.render(0, QSize(300, 400), options));
    // A quarter turn clockwise sends (x, y) to (height - y, x).
    const QRect expected(300 - upright.bottom() - 1, upright.left(), upright.height(),
                         upright.width());
    // Each edge may differ by up to 2 pixels.
    QVERIFY2(qAbs(turned.left() - expected.left()) <= 2 && qAbs(turned.top() - expected.top()) <= 2
                 && qAbs(turned.width() - expected.width()) <= 2
                 && qAbs(turned.height() - expected.height()) <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(turned.x())
                            .arg(turned.y())
                            .arg(turned.width())
                            .arg(turned.height())));
}

void QPdfDocumentTest::renderTileMatchesPage_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("whole page") << QRect(0, 0, 800, 600);
    QTest::newRow("top left") << QRect(0, 0, 256, 256);
    QTest::newRow("inside") << QRect(90, 150, 300, 120);
    // This tile reaches 156 pixels past the right edge and past the bottom of the 800 by 600 page.
    QTest::newRow("over the edge") << QRect(700, 500, 256, 256);
}

void QPdfDocumentTest::renderTileMatchesPage()
{
    QFETCH(QRect, area);
    QPdfDocument doc;
    QCOMPARE(doc.load(m_words), QPdfDocument::NoError);
    const QImage page = doc.render(0, QSize(800, 600));
    // Renders only the given area of the 800 by 600 page, into an image of the area's size.
    const QImage tile = doc.render(0, QSize(800, 600), area, QPdfDocumentRenderOptions());
    QCOMPARE(tile.size(), area.size());
    // Where the tile covers the page it holds the page's pixels; beyond
    // the page it stays transparent.
    int differing = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QPoint at = area.topLeft() + QPoint(x, y);
            // Outside the page, a tile pixel must be fully transparent black.
            const QRgb expected = page.rect().contains(at) ? page.pixel(at) : qRgba(0, 0, 0, 0);
            differing += tile.pixel(x, y) != expected ? 1 : 0;
        }
    }
    QCOMPARE(differing, 0);
    // Guards against passing on a blank page, where every tile would match trivially.
    QVERIFY(countPixels(page, [](QRgb p) { return qAlpha(p) > 0; }) > 100);
}

void QPdfDocumentTest::renderCanBeAbandoned()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_dense), QPdfDocument::NoError);
    int asks = 0;
    const QImage abandoned =
        doc.render(0, QSize(1100, 850), QRect(0, 0, 1100, 850), QPdfDocumentRenderOptions(),
                   [&asks] { return ++asks >= 3; });
    QVERIFY(abandoned.isNull());
    QCOMPARE(asks, 3); // not asked again once it answered yes

    // A render that is never abandoned is asked along the way and done.
    asks = 0;
    const QImage done = doc.render(0, QSize(1100, 850), QRect(0, 0, 1100, 850),
                                   QPdfDocumentRenderOptions(), [&asks] { return ++asks < 0; });
    QVERIFY(!done.isNull());
    QVERIFY(asks > 3);
    QCOMPARE(done, doc.render(0, QSize(1100, 850)));
}

void QPdfDocumentTest::documentsDoNotWaitForEachOther()
{
    // Each document has a lock of its own: while one renders on another
    // thread, a second answers its text at once.
    QPdfDocument rendered;
    QPdfDocument other;
    QCOMPARE(rendered.load(m_dense), QPdfDocument::NoError);
    QCOMPARE(other.load(m_words), QPdfDocument::NoError);
    QSemaphore renderStarted;
    QSemaphore textRead;
    bool textReadDuringRender = false;
    // On the first ask, the callback signals that the render has started and waits up to 10 s for
    // the main thread's text read, while it is still inside the render. If other.text() waited for
    // rendered's lock, the read would not come in time and textReadDuringRender would stay false.
    std::unique_ptr<QThread> renderer(QThread::create([&] {
        rendered.render(0, QSize(1100, 850), QRect(0, 0, 1100, 850), QPdfDocumentRenderOptions(),
                        [&] {
                            // Only one ask waits: after that, either the semaphore holds a token
                            // or textReadDuringRender is true.
                            if (renderStarted.available() == 0 && !textReadDuringRender) {
                                renderStarted.release();
                                // Inside the render, with its document's lock held.
                                textReadDuringRender = textRead.tryAcquire(1, 10000);
                            }
                            return false;
                        });
    }));
    renderer->start();
    QVERIFY(renderStarted.tryAcquire(1, 10000));
    QCOMPARE(other.text(0, 0, 7), QStringLiteral("R1201_2"));
    textRead.release();
    QVERIFY(renderer->wait(30000));
    QVERIFY(textReadDuringRender);
}

void QPdfDocumentTest::closeAbandonsARunningRender()
{
    QPdfDocument doc;
    QCOMPARE(doc.load(m_dense), QPdfDocument::NoError);
    QSemaphore renderStarted;
    // Starts non-null, so a null image afterwards proves that render() returned null rather than
    // never assigning.
    QImage image(1, 1, QImage::Format_ARGB32);
    int asksAfterClose = 0;
    std::unique_ptr<QThread> renderer(QThread::create([&] {
        image = doc.render(
            0, QSize(1100, 850), QRect(0, 0, 1100, 850), QPdfDocumentRenderOptions(), [&] {
                if (renderStarted.available() == 0 && asksAfterClose == 0) {
                    renderStarted.release();
                    // Hold the render here until close() has begun.
                    QDeadlineTimer patience(10000);
                    // Spins, for at most 10 s, until close() has set Unloading on the main thread,
                    // so the render is still running when close begins.
                    while (doc.status() != QPdfDocument::Unloading && !patience.hasExpired())
                        QThread::yieldCurrentThread();
                    ++asksAfterClose;
                }
                return false; // the user never abandons it
            });
    }));
    renderer->start();
    QVERIFY(renderStarted.tryAcquire(1, 10000));
    doc.close();
    QVERIFY(renderer->wait(30000));
    // The waiting branch runs exactly once, and the render returns without the callback ever
    // answering true.
    QCOMPARE(asksAfterClose, 1);
    QVERIFY(image.isNull()); // given up for the close, not drawn to the end
    QCOMPARE(doc.status(), QPdfDocument::Null);
}

void QPdfDocumentTest::slowOpenLeavesTheCallerFree()
{
    // A sparse file of zeros: Poppler reads all of it looking for objects,
    // for half a minute at 2 GiB. load() returns while it still opens.
    const QString huge = m_dir.filePath(QStringLiteral("sparse.pdf"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // qint64(2) << 30 is 2,147,483,648 bytes, a sparse file of zeros.
        QVERIFY(file.resize(qint64(2) << 30));
    }
    // Registers Status so that it can travel in signals queued from another thread and be read
    // from the spy.
    qRegisterMetaType<QPdfDocument::Status>();
    QPdfDocument doc;
    QSignalSpy statuses(&doc, &QPdfDocument::statusChanged);
    QCOMPARE(doc.load(huge), QPdfDocument::NoError);
    QCOMPARE(doc.status(), QPdfDocument::Loading);
    QCOMPARE(doc.pageCount(), 0);
    // Closing gives the open up.
    doc.close();
    QCOMPARE(statusesOf(statuses),
             (QList<QPdfDocument::Status>{QPdfDocument::Loading, QPdfDocument::Null}));

    // A smaller one ends in Error through the event loop, as it would
    // after any wait.
    const QString small = m_dir.filePath(QStringLiteral("zeros.pdf"));
    {
        QFile file(small);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(8) << 20));
    }
    statuses.clear();
    // This open also returns before it is done, and its Error arrives through the event loop.
    QCOMPARE(doc.load(small), QPdfDocument::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(doc.status(), QPdfDocument::Error, 60000);
    QCOMPARE(statusesOf(statuses),
             (QList<QPdfDocument::Status>{QPdfDocument::Loading, QPdfDocument::Error}));
    // And the document opens the next file as ever.
    QCOMPARE(doc.load(m_words), QPdfDocument::NoError);
    QCOMPARE(doc.status(), QPdfDocument::Ready);
}

namespace {

QList<QPdfDocument::TextSelection> hitsOf(const QSignalSpy& spy, int index)
{
    // findFinished carries the search id first and the hits second.
    return spy.at(index).at(1).value<QList<QPdfDocument::TextSelection>>();
}

QList<int> pagesOf(const QList<QPdfDocument::TextSelection>& hits)
{
    QList<int> pages;
    for (const QPdfDocument::TextSelection& hit : hits)
        pages << hit.page;
    return pages;
}

} // namespace

void QPdfDocumentTest::searchInTheBackground()
{
    qRegisterMetaType<QList<QPdfDocument::TextSelection>>();
    QPdfDocument doc;
    QCOMPARE(doc.load(m_dense), QPdfDocument::NoError);
    QSignalSpy finished(&doc, &QPdfDocument::findFinished);

    // The same hits as the searches on the caller's thread.
    const quint64 all = doc.startFindText(QStringLiteral("Q8802"), 4);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished.at(0).at(0).toULongLong(), all);
    QCOMPARE(pagesOf(hitsOf(finished, 0)), (QList<int>{21, 38}));
    // The hit offsets must equal those of the same search run on this thread.
    const QList<QPdfDocument::TextSelection> expected = doc.findText(QStringLiteral("Q8802"), 4);
    QCOMPARE(hitsOf(finished, 0).at(0).start, expected.at(0).start);
    QCOMPARE(hitsOf(finished, 0).at(0).end, expected.at(0).end);

    const quint64 once = doc.startFindOnce(QStringLiteral("L9903"));
    QVERIFY(once != all);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
    QCOMPARE(finished.at(1).at(0).toULongLong(), once);
    QCOMPARE(pagesOf(hitsOf(finished, 1)), (QList<int>{30}));

    // A search that finds nothing still finishes, with an empty list.
    const quint64 none = doc.startFindOnce(QStringLiteral("NOWHERE"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 60000);
    QCOMPARE(finished.at(2).at(0).toULongLong(), none);
    QVERIFY(hitsOf(finished, 2).isEmpty());
}

void QPdfDocumentTest::backgroundSearchIsAbandoned()
{
    qRegisterMetaType<QList<QPdfDocument::TextSelection>>();
    QPdfDocument doc;
    QCOMPARE(doc.load(m_dense), QPdfDocument::NoError);
    QSignalSpy finished(&doc, &QPdfDocument::findFinished);

    // A newer search takes the place of the first: only its answer comes.
    doc.startFindText(QStringLiteral("Q8802"), 0);
    // A second search started before the first has answered replaces it, and only the second's id
    // arrives.
    const quint64 newer = doc.startFindOnce(QStringLiteral("L9903"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished.at(0).at(0).toULongLong(), newer);

    // Cancelled or closed: the thread is joined, and nothing is on its way.
    doc.startFindText(QStringLiteral("Q8802"), 0);
    // A cancelled search and one cut off by close() both end without a findFinished, even after
    // queued work has run.
    doc.cancelFind();
    doc.startFindText(QStringLiteral("Q8802"), 0);
    doc.close();
    QVERIFY(TestSupport::runQueuedWork());
    QCOMPARE(finished.count(), 1);
}

// The test class is declared in this .cpp, so its meta-object comes from qpdfdocumenttest.moc,
// which is included after it.
NORVANE_TEST_MAIN_WITH(QGuiApplication, QPdfDocumentTest)
#include "qpdfdocumenttest.moc"
