// The update check and the usage report against servers on 127.0.0.1 over
// HTTPS, their answers read within bounds, and the main window's two
// start-up requests caught by a proxy on 127.0.0.1. Nothing here leaves the
// machine.

#include "app/updatecheck.h"
#include "app/app.h"
#include "app/boundedrequest.h"
#include "app/mainwindow.h"
#include "core/webaddresses.h"
#include "testmain.h"
#include "testsupport.h"

#include <QFile>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QByteArray readFile(const QString& name)
{
    QFile file(QStringLiteral(NORVANE_TEST_CERT_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An HTTP server on 127.0.0.1, over TLS or plain. Each complete request is
// recorded and answered by `responder`; an empty answer means the server
// keeps the connection open and never says a word.
class LocalServer : public QTcpServer
{
public:
    std::function<QByteArray(const QByteArray& request)> responder;
    QList<QByteArray> requests;

    // When `stream` is set, the answer to a request is `answer` followed by
    // `stream` over and over, as fast as the client takes it (or one piece
    // every `streamPauseMs`), until `streamLimit` bytes are out; then the
    // server keeps the connection open and says no more.
    QByteArray stream;
    int streamPauseMs = 0;
    qint64 streamLimit = 0;
    qint64 streamed = 0;
    bool clientClosed = false;
    // Connections closed after their answer, counted on this side.
    int closed = 0;
    // A server that answers with a length and leaves the closing to the
    // client, as keep-alive servers do.
    bool keepOpen = false;

    explicit LocalServer(const QString& certificate = QString())
    {
        if (!certificate.isEmpty()) {
            m_certificate = QSslCertificate(readFile(certificate + QStringLiteral(".pem")));
            m_key = QSslKey(readFile(certificate + QStringLiteral(".key")), QSsl::Ec);
        }
        listen(QHostAddress::LocalHost);
    }

    QString origin(const QString& scheme) const
    {
        return scheme + QStringLiteral("://127.0.0.1:") + QString::number(serverPort());
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket* socket = nullptr;
        if (m_certificate.isNull()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(m_certificate);
            tls->setPrivateKey(m_key);
            tls->startServerEncryption();
            socket = tls;
        }
        connect(socket, &QTcpSocket::disconnected, this, [this]() { ++closed; });
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
            *buffer += socket->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            int length = 0;
            for (const QByteArray& line : buffer->left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            }
            if (buffer->size() < end + 4 + length)
                return;
            const QByteArray request = *buffer;
            buffer->clear();
            requests.append(request);
            const QByteArray answer = responder ? responder(request) : QByteArray();
            if (!stream.isEmpty()) {
                startStream(socket, answer);
                return;
            }
            if (!answer.isEmpty()) {
                socket->write(answer);
                if (!keepOpen)
                    socket->disconnectFromHost();
            }
        });
    }

private:
    void startStream(QTcpSocket* socket, const QByteArray& answer)
    {
        connect(socket, &QTcpSocket::disconnected, this, [this]() { clientClosed = true; });
        socket->write(answer);
        auto more = [this, socket]() {
            const qint64 queued = socket->bytesToWrite()
                                  + (qobject_cast<QSslSocket*>(socket)
                                         ? static_cast<QSslSocket*>(socket)->encryptedBytesToWrite()
                                         : 0);
            if (clientClosed || streamed >= streamLimit
                || (streamPauseMs == 0 && queued > 256 * 1024))
                return;
            socket->write(stream);
            streamed += stream.size();
        };
        if (streamPauseMs > 0) {
            auto* timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, more);
            timer->start(streamPauseMs);
        } else {
            connect(socket, &QTcpSocket::bytesWritten, socket, [more]() {
                for (int i = 0; i < 16; ++i)
                    more();
            });
            more();
        }
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
};

QByteArray okAnswer(const QByteArray& body, bool withLength = true)
{
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (withLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

QByteArray document(const QByteArray& elements)
{
    return "{\"version\":[" + elements + "]}";
}

QByteArray forLinux(const QByteArray& version)
{
    return "{\"platform\":\"linux\",\"version\":\"" + version + "\"}";
}

// A document naming a newer version for this platform, padded to `size`
// bytes.
QByteArray paddedNewerDocument(int size)
{
    const QByteArray head = "{\"version\":[" + forLinux("2.0.0") + "],\"pad\":\"";
    const QByteArray tail = "\"}";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// Short enough for a silent server to be given up inside the test.
constexpr int kTestTimeoutMs = 1500;

} // namespace

class UpdateCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS here");
        const QSslCertificate trusted(readFile(QStringLiteral("trusted.pem")));
        QVERIFY(!trusted.isNull());
        // The test server's certificate is the only one trusted in this process.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({trusted});
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void cleanup()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    }

    void outsideAddressesEndAtALocalDeadEnd()
    {
        // The test runner sends every outside request to a closed port on
        // 127.0.0.1; the main window's requests in every test depend on it.
        for (const QString& address :
             {kVersionUrl, QString::fromLatin1(Norvane::Web::kUsageReportUrl)}) {
            const QList<QNetworkProxy> proxies =
                QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(address)));
            QVERIFY(!proxies.isEmpty());
            QCOMPARE(proxies.first().type(), QNetworkProxy::HttpProxy);
            QCOMPARE(proxies.first().hostName(), QStringLiteral("127.0.0.1"));
        }
    }

    void versionDocument_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the server never answers
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("newest"); // the version the one notice names
        QTest::addColumn<bool>("keepOpen"); // the server leaves the closing to the client

        const QString trusted = QStringLiteral("trusted");
        QTest::newRow("one step newer") << okAnswer(document(forLinux("1.9.1"))) << trusted << 1
                                        << QStringLiteral("1.9.1") << false;
        QTest::newRow("same version")
            << okAnswer(document(forLinux("1.9.0"))) << trusted << 0 << QString() << false;
        QTest::newRow("older version")
            << okAnswer(document(forLinux("1.8.12"))) << trusted << 0 << QString() << false;
        QTest::newRow("second segment of 10") << okAnswer(document(forLinux("1.10.0"))) << trusted
                                              << 1 << QStringLiteral("1.10.0") << false;
        QTest::newRow("two newer for this platform") << okAnswer(
            document(forLinux("1.9.5") + ",{\"platform\":\"windows\",\"version\":\"3.0.0\"},"
                     + forLinux("2.0.0"))) << trusted << 1
                                                     << QStringLiteral("2.0.0") << false;
        {
            // Thousands of newer entries in a document within the size bound:
            // still one notice, about the newest, wherever it stands.
            QByteArray elements;
            for (int i = 0; i < 1500; ++i)
                elements +=
                    (i ? "," : "") + forLinux("1.9." + QByteArray::number(i == 700 ? 9999 : i + 1));
            QTest::newRow("many newer versions") << okAnswer(document(elements)) << trusted << 1
                                                 << QStringLiteral("1.9.9999") << false;
        }
        QTest::newRow("other platforms only")
            << okAnswer(document("{\"platform\":\"windows\",\"version\":\"9.0\"},{\"platform\":"
                                 "\"mac\",\"version\":\"9.0\"}"))
            << trusted << 0 << QString() << false;
        QTest::newRow("version that is no number")
            << okAnswer(document(forLinux("next"))) << trusted << 0 << QString() << false;
        QTest::newRow("platform that is no string")
            << okAnswer(document("{\"platform\":1,\"version\":\"9.0\"}")) << trusted << 0
            << QString() << false;
        QTest::newRow("empty body") << okAnswer(QByteArray()) << trusted << 0 << QString() << false;
        QTest::newRow("not JSON") << okAnswer("<html>version 9.0</html>") << trusted << 0
                                  << QString() << false;
        QTest::newRow("JSON array, not an object")
            << okAnswer("[" + document(forLinux("9.0")) + "]") << trusted << 0 << QString()
            << false;
        QTest::newRow("\"version\" not an array")
            << okAnswer("{\"version\":\"9.0\"}") << trusted << 0 << QString() << false;
        QTest::newRow("body at the size bound")
            << okAnswer(paddedNewerDocument(int(Norvane::kMaxVersionDocumentBytes))) << trusted << 1
            << QStringLiteral("2.0.0") << false;
        QTest::newRow("body over the size bound")
            << okAnswer(paddedNewerDocument(int(Norvane::kMaxVersionDocumentBytes) + 1)) << trusted
            << 0 << QString() << false;
        QTest::newRow("body over the bound without a length")
            << okAnswer(paddedNewerDocument(int(Norvane::kMaxVersionDocumentBytes) * 4), false)
            << trusted << 0 << QString() << false;
        QTest::newRow("error status with a document")
            << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 56\r\n\r\n")
                   + document(forLinux("9.0")).leftJustified(56, ' ')
            << trusted << 0 << QString() << false;
        // Larger than two socket buffers: read to the end the length gives
        // while the connection stays open, or to the server's close.
        QTest::newRow("33 KiB from a server that keeps the connection")
            << okAnswer(paddedNewerDocument(33 * 1024)) << trusted << 1 << QStringLiteral("2.0.0")
            << true;
        QTest::newRow("33 KiB without a length")
            << okAnswer(paddedNewerDocument(33 * 1024), false) << trusted << 1
            << QStringLiteral("2.0.0") << false;
        QTest::newRow("body at the size bound from a server that keeps the connection")
            << okAnswer(paddedNewerDocument(int(Norvane::kMaxVersionDocumentBytes))) << trusted << 1
            << QStringLiteral("2.0.0") << true;
        QTest::newRow("server that never answers")
            << QByteArray() << trusted << 0 << QString() << false;
        QTest::newRow("certificate not trusted")
            << okAnswer(document(forLinux("9.0"))) << QStringLiteral("untrusted") << 0 << QString()
            << false;
    }

    void versionDocument()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, certificate);
        QFETCH(int, boxes);
        QFETCH(QString, newest);
        QFETCH(bool, keepOpen);

        LocalServer server(certificate);
        QVERIFY(server.isListening());
        server.keepOpen = keepOpen;
        server.responder = [answer](const QByteArray&) { return answer; };
        QWidget window;

        QPointer<Norvane::BoundedRequest> reply = Norvane::startUpdateCheck(
            &window,
            QUrl(server.origin(QStringLiteral("https"))
                 + QStringLiteral("/Norvane/Norvane/master/version.json")),
            kTestTimeoutMs);
        QVERIFY(reply);
        // The server runs on this thread: that it saw the request when the
        // check ended shows the check waited without holding the loop, and
        // did not give up before the server had it.
        int requestsAtEnd = -1;
        connect(reply.data(), &Norvane::BoundedRequest::finished, this,
                [&server, &requestsAtEnd]() { requestsAtEnd = server.requests.size(); });
        QSignalSpy finished(reply.data(), &Norvane::BoundedRequest::finished);
        QSignalSpy released(reply.data(), &QObject::destroyed);
        // The notice opens from the answer's handler without a loop of its
        // own: the check ends and is released with the notice still open.
        QVERIFY(finished.wait(10000));
        QVERIFY(released.count() > 0 || released.wait(10000));

        const QList<QMessageBox*> shown = window.findChildren<QMessageBox*>();
        QCOMPARE(shown.size(), boxes);
        for (QMessageBox* box : shown) {
            QVERIFY(box->isVisible());
            QCOMPARE(box->windowModality(), Qt::WindowModal);
            QCOMPARE(box->windowTitle(), QStringLiteral("Update available!"));
            QCOMPARE(box->textFormat(), Qt::RichText);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QVERIFY2(box->text().contains(QStringLiteral("<a href=\"")
                                          + QLatin1String(Norvane::Web::kWebsite)
                                          + QStringLiteral("\">website</a>")),
                     qPrintable(box->text()));
            QCOMPARE(box->informativeText(), QStringLiteral("Newest version: ") + newest);
            // Closing it releases it.
            QSignalSpy gone(box, &QObject::destroyed);
            box->accept();
            QVERIFY(gone.wait(10000));
        }
        if (certificate == QLatin1String("trusted")) {
            QCOMPARE(server.requests.size(), 1);
            QCOMPARE(requestsAtEnd, 1);
        } else {
            QCOMPARE(server.requests.size(), 0); // the handshake failed before any request
        }
    }

    // OpenSSL's own web server ends an HTTP/1.0 answer with TLS's
    // close_notify and then waits for the client to close the connection,
    // as TLS allows. That notice is the end of the document, whatever its
    // size: a client waiting for the connection to drop instead waits out
    // its whole deadline and reads nothing.
    void answerEndedByTlsCloseNotifyIsRead_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1 KiB") << 1024;
        QTest::newRow("33 KiB") << 33 * 1024;
        QTest::newRow("at the size bound") << int(Norvane::kMaxVersionDocumentBytes) - 64;
    }

    void answerEndedByTlsCloseNotifyIsRead()
    {
        QFETCH(int, size);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        {
            QFile file(root.filePath(QStringLiteral("version.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(paddedNewerDocument(size)) == size);
        }
        QProcess server;
        server.setWorkingDirectory(root.path());
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(QStringLiteral(NORVANE_OPENSSL_PROGRAM),
                     {QStringLiteral("s_server"), QStringLiteral("-WWW"), QStringLiteral("-accept"),
                      QStringLiteral("127.0.0.1:0"), QStringLiteral("-naccept"),
                      QStringLiteral("1"), QStringLiteral("-cert"),
                      QStringLiteral(NORVANE_TEST_CERT_DIR "/trusted.pem"), QStringLiteral("-key"),
                      QStringLiteral(NORVANE_TEST_CERT_DIR "/trusted.key")});
        QVERIFY(server.waitForStarted(10000));
        auto stopServer = qScopeGuard([&server]() {
            server.kill();
            server.waitForFinished(10000);
        });
        // It names the port it took on a line "ACCEPT 127.0.0.1:<port>".
        QByteArray said;
        const QRegularExpression accepted(QStringLiteral("ACCEPT 127\\.0\\.0\\.1:(\\d+)"));
        QRegularExpressionMatch match;
        while (!(match = accepted.match(QString::fromLatin1(said))).hasMatch()) {
            QVERIFY2(server.waitForReadyRead(10000), said.constData());
            said += server.readAll();
        }

        QWidget window;
        QPointer<Norvane::BoundedRequest> reply =
            Norvane::startUpdateCheck(&window,
                                      QUrl(QStringLiteral("https://127.0.0.1:") + match.captured(1)
                                           + QStringLiteral("/version.json")),
                                      kTestTimeoutMs);
        QVERIFY(reply);
        QSignalSpy finished(reply.data(), &Norvane::BoundedRequest::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(0).at(1).toInt(), 200);
        QCOMPARE(finished.at(0).at(2).toByteArray().size(), size);
        const QList<QMessageBox*> shown = window.findChildren<QMessageBox*>();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->informativeText(), QStringLiteral("Newest version: 2.0.0"));
    }

    void answersAreReadWithinBounds_data()
    {
        QTest::addColumn<bool>("usageReport"); // else the update check
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("timeoutMs");

        // A flood stops at 16 MB and the server then keeps silent, so only a
        // size bound ends it before the long timeout: a client reading
        // without bound takes it all and waits.
        const QByteArray headerLine = "X-Padding: " + QByteArray(1000, 'h') + "\r\n";
        const QByteArray status = "HTTP/1.1 200 OK\r\n";
        const int longTimeout = 600000;
        QTest::newRow("update check, endless headers")
            << false << status << headerLine << 0 << longTimeout;
        QTest::newRow("usage report, endless headers")
            << true << status << headerLine << 0 << longTimeout;
        QTest::newRow("update check, endless body without a length")
            << false << status + "\r\n"
            << QByteArray(4096, 'b') << 0 << longTimeout;
        QTest::newRow("usage report, endless body without a length")
            << true << status + "\r\n"
            << QByteArray(4096, 'b') << 0 << longTimeout;
        QTest::newRow("usage report, endless body under a large length")
            << true << status + "Content-Length: 100000000000\r\n\r\n"
            << QByteArray(4096, 'b') << 0 << longTimeout;
        // A header line every 20 ms keeps any idle timer from firing; only
        // a deadline for the whole exchange ends it.
        QTest::newRow("update check, trickling headers")
            << false << status << headerLine << 20 << kTestTimeoutMs;
        QTest::newRow("usage report, trickling headers")
            << true << status << headerLine << 20 << kTestTimeoutMs;
    }

    void answersAreReadWithinBounds()
    {
        QFETCH(bool, usageReport);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, stream);
        QFETCH(int, pauseMs);
        QFETCH(int, timeoutMs);

        LocalServer server(QStringLiteral("trusted"));
        server.responder = [head](const QByteArray&) { return head; };
        server.stream = stream;
        server.streamPauseMs = pauseMs;
        server.streamLimit = 16 * 1024 * 1024;
        QWidget window;
        const QUrl url(server.origin(QStringLiteral("https")) + QStringLiteral("/collect"));
        Norvane::BoundedRequest* started = usageReport
                                               ? Norvane::sendUsageReport(&window, url)
                                               : Norvane::startUpdateCheck(&window, url, timeoutMs);
        QVERIFY(started);
        bool complete = true;
        connect(started, &Norvane::BoundedRequest::finished, this,
                [&complete](bool done) { complete = done; });
        QSignalSpy released(started, &QObject::destroyed);
        QVERIFY(released.wait(20000));
        // The client hung up while the server still had more to send.
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed, 5000);
        QVERIFY2(server.streamed < server.streamLimit,
                 qPrintable(QString::number(server.streamed)));
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(!complete);
        QCOMPARE(window.findChildren<QMessageBox*>().size(), 0);
    }

    void usageReportIsPostedOverHttps()
    {
        LocalServer server(QStringLiteral("trusted"));
        server.responder = [](const QByteArray&) -> QByteArray {
            return "HTTP/1.1 200 OK\r\nContent-Length: 35\r\n\r\nGIF89a and whatever a tracker "
                   "sends";
        };
        QWidget window;
        QStringList clientIds;
        for (int start = 0; start < 2; ++start) {
            server.requests.clear();
            QPointer<Norvane::BoundedRequest> report = Norvane::sendUsageReport(
                &window, QUrl(server.origin(QStringLiteral("https")) + QStringLiteral("/collect")));
            QSignalSpy finished(report.data(), &Norvane::BoundedRequest::finished);
            QTRY_VERIFY_WITH_TIMEOUT(report.isNull(), 10000);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), true);
            QCOMPARE(finished.at(0).at(1).toInt(), 200);
            QVERIFY(finished.at(0).at(2).toByteArray().isEmpty()); // never kept
            QCOMPARE(server.requests.size(), 1);
            const QByteArray request = server.requests.first();

            const int headEnd = request.indexOf("\r\n\r\n");
            const QByteArray head = request.left(headEnd);
            QVERIFY2(head.startsWith("POST /collect HTTP/1."), head.constData());
            QVERIFY2(head.toLower().contains("\r\ncontent-type: application/x-www-form-urlencoded"),
                     head.constData());
            QVERIFY2(head.toLower().contains("\r\nhost: 127.0.0.1:"
                                             + QByteArray::number(server.serverPort())),
                     head.constData());

            const QUrlQuery form(QString::fromUtf8(request.mid(headEnd + 4)));
            QStringList keys;
            for (const auto& item : form.queryItems())
                keys << item.first;
            QCOMPARE(keys, (QStringList{"v", "tid", "cid", "t", "dh", "dp", "dt"}));
            QCOMPARE(form.queryItemValue(QStringLiteral("v")), QStringLiteral("1"));
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{2}-\\d{9}-\\d$"))
                        .match(form.queryItemValue(QStringLiteral("tid")))
                        .hasMatch());
            QCOMPARE(form.queryItemValue(QStringLiteral("t")), QStringLiteral("pageview"));
            QCOMPARE(form.queryItemValue(QStringLiteral("dh")),
                     QString::fromLatin1(Norvane::Web::kDocumentHost));
            QCOMPARE(form.queryItemValue(QStringLiteral("dp")), QStringLiteral("/home"));
            QCOMPARE(form.queryItemValue(QStringLiteral("dt")), QStringLiteral("1.9.0/linux"));
            const QString cid = form.queryItemValue(QStringLiteral("cid"));
            QCOMPARE(cid.size(), 38);
            QVERIFY(!QUuid::fromString(cid).isNull());
            clientIds << cid;
        }
        QVERIFY(clientIds.at(0) != clientIds.at(1));
    }

    void usageReportIsNotSentToAnUntrustedServer()
    {
        LocalServer server(QStringLiteral("untrusted"));
        server.responder = [](const QByteArray&) -> QByteArray {
            return "HTTP/1.1 204 No Content\r\n\r\n";
        };
        QWidget window;
        QPointer<Norvane::BoundedRequest> report = Norvane::sendUsageReport(
            &window, QUrl(server.origin(QStringLiteral("https")) + QStringLiteral("/collect")));
        QSignalSpy finished(report.data(), &Norvane::BoundedRequest::finished);
        QTRY_VERIFY_WITH_TIMEOUT(report.isNull(), 10000);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(server.requests.size(), 0);
    }

    void redirectToPlainHttpIsNotFollowed()
    {
        LocalServer plain;
        plain.responder = [](const QByteArray&) -> QByteArray {
            return okAnswer(document(forLinux("9.0")));
        };
        LocalServer server(QStringLiteral("trusted"));
        const QByteArray location =
            (plain.origin(QStringLiteral("http")) + QStringLiteral("/version.json")).toLatin1();
        server.responder = [location](const QByteArray&) -> QByteArray {
            return "HTTP/1.1 301 Moved Permanently\r\nLocation: " + location
                   + "\r\nContent-Length: 0\r\n\r\n";
        };
        QWidget window;
        Norvane::BoundedRequest* reply = Norvane::startUpdateCheck(
            &window, QUrl(server.origin(QStringLiteral("https")) + QStringLiteral("/version.json")),
            kTestTimeoutMs);
        QSignalSpy released(reply, &QObject::destroyed);
        QVERIFY(released.wait(10000));
        QVERIFY(TestSupport::runQueuedWork());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(plain.requests.size(), 0);
        QCOMPARE(window.findChildren<QMessageBox*>().size(), 0);
    }

    void mainWindowReportsAndChecksAtStart()
    {
        // A proxy on 127.0.0.1 stands in for the outside world: it refuses
        // the tunnels to the metrics host and to the version document.
        LocalServer proxy;
        proxy.responder = [](const QByteArray& request) -> QByteArray {
            Q_UNUSED(request)
            return "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
        };
        QNetworkProxy::setApplicationProxy(QNetworkProxy(
            QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));

        for (int start = 0; start < 2; ++start) {
            proxy.requests.clear();
            auto window = std::make_unique<MainWindow>(nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(proxy.requests.size(), 2, 10000);

            // Both go over HTTPS: the proxy sees only the tunnels' ends.
            QStringList tunnels;
            for (const QByteArray& request : qAsConst(proxy.requests)) {
                QVERIFY2(request.startsWith("CONNECT "), request.constData());
                tunnels << QString::fromLatin1(request.split(' ').at(1));
            }
            tunnels.sort();
            const QUrl versionUrl(kVersionUrl);
            const QUrl reportUrl(QString::fromLatin1(Norvane::Web::kUsageReportUrl));
            QCOMPARE(versionUrl.scheme(), QStringLiteral("https"));
            QCOMPARE(reportUrl.scheme(), QStringLiteral("https"));
            QStringList expected{versionUrl.host() + QStringLiteral(":443"),
                                 reportUrl.host() + QStringLiteral(":443")};
            expected.sort();
            QCOMPARE(tunnels, expected);
            // Both refusals answered and read: a message about them would be
            // on its way now.
            QTRY_COMPARE_WITH_TIMEOUT(proxy.closed, 2 * (start + 1), 10000);
            QVERIFY(TestSupport::runQueuedWork());
            QCOMPARE(window->findChildren<QMessageBox*>().size(), 0);
        }
    }
};

NORVANE_TEST_MAIN_WITH(Norvane::App, UpdateCheckTest)

#include "updatechecktest.moc"
