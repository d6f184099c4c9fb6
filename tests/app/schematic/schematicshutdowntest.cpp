// Quitting while the schematic's text is still being read in the background:
// the application object takes the main window, its schematic window and the
// document's text threads down before main returns, so no thread is left
// inside Poppler when its global state is destroyed. The test starts this
// executable again as the program ("--child"), which quits as soon as the
// text threads are at work and reports what is left after the application
// object has gone.

#include "app/app.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "pdf/pdfwindow.h"
#include "pdf/qpdfdocument.h"

#include "pdftestfiles.h"
#include "testsupport.h"

#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

// Threads of this process that read a document's text in the background.
int textThreads()
{
    return TestSupport::threadsNamed("pdf-text");
}

int child(int argc, char** argv, const QString& pdf)
{
    Norvane::prepareProcess();
    QPointer<MainWindow> window;
    int runningAtQuit = 0;
    {
        Norvane::App app(argc, argv);
        app.start();
        window = app.mainWindow();
        window->pdfWindow()->loadAndShowPdf(pdf);
        // A file this large may go on opening after load() returned.
        QPdfDocument* document = window->pdfWindow()->document();
        if (!QTest::qWaitFor([document] { return document->status() != QPdfDocument::Loading; },
                             60000)
            || document->status() != QPdfDocument::Ready)
            return 2;
        if (!QTest::qWaitFor([] { return textThreads() > 0; }, 10000))
            return 3;
        QTimer::singleShot(0, &app, [&runningAtQuit] {
            runningAtQuit = textThreads();
            QCoreApplication::quit();
        });
        app.exec();
    }
    std::printf("runningAtQuit=%d\ntextThreads=%d\nwindowDeleted=%d\n", runningAtQuit,
                textThreads(), window.isNull() ? 1 : 0);
    return 0;
}

} // namespace

class SchematicShutdownTest : public QObject
{
    Q_OBJECT

private slots:
    void quitWhileTheTextThreadsRun();

private:
    QTemporaryDir m_dir;
};

void SchematicShutdownTest::quitWhileTheTextThreadsRun()
{
    QVERIFY(m_dir.isValid());
    // Enough dense pages that reading their text outlasts the start-up.
    const QString pdf =
        PdfTestFiles::writeFile(m_dir.path(), QStringLiteral("dense.pdf"),
                                PdfTestFiles::makePdf(PdfTestFiles::denseSheets(400)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), pdf});
    QVERIFY(program.waitForFinished(120000));
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(log));
    QVERIFY2(program.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1\n%2").arg(program.exitCode()).arg(log)));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(!out.contains(QLatin1String("runningAtQuit=0\n")),
             qPrintable(out)); // the threads were at work
    QVERIFY2(out.contains(QLatin1String("textThreads=0\n")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("windowDeleted=1\n")), qPrintable(out));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        const QString pdf = QString::fromLocal8Bit(argv[2]);
        int childArgc = 1;
        return child(childArgc, argv, pdf);
    }
    QApplication app(argc, argv);
    SchematicShutdownTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "schematicshutdowntest.moc"
