#include "boundedrequest.h"

#include <QSslSocket>

namespace Norvane {

namespace {

// Bytes taken from the socket per read: the socket's own buffer is capped
// the same, so nothing unread piles up behind a fast sender.
constexpr int64_t kReadChunk = 16 * 1024;

} // namespace

BoundedRequest::BoundedRequest(const QUrl& url, const QByteArray& method,
                               const QByteArray& contentType, const QByteArray& body,
                               const Limits& limits, QObject* parent)
    : QObject(parent)
    , m_url(url)
    , m_limits(limits)
{
    // HTTP/1.0 so that the server answers without chunked encoding and
    // closes the connection after the body.
    const QByteArray path = url.path(QUrl::FullyEncoded).isEmpty()
                                ? QByteArray("/")
                                : url.path(QUrl::FullyEncoded).toLatin1();
    m_request =
        method + ' ' + path + " HTTP/1.0\r\nHost: " + url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() != -1)
        m_request += ':' + QByteArray::number(url.port());
    m_request += "\r\nConnection: close\r\n";
    if (!contentType.isEmpty())
        m_request += "Content-Type: " + contentType + "\r\n";
    if (!body.isEmpty() || method == "POST")
        m_request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    m_request += "\r\n" + body;

    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this]() { finish(false); });
    // Started from the event loop, so a caller can connect to `finished`
    // even when the request fails at once.
    QTimer::singleShot(0, this, &BoundedRequest::send);
}

BoundedRequest::~BoundedRequest() = default;

void BoundedRequest::send()
{
    if (m_url.scheme() != QLatin1String("https") || m_url.host().isEmpty()) {
        finish(false);
        return;
    }
    m_deadline.start(m_limits.timeoutMs);
    m_socket = new QSslSocket(this);
    m_socket->setReadBufferSize(kReadChunk);
    connect(m_socket, &QSslSocket::encrypted, this, [this]() { m_socket->write(m_request); });
    connect(m_socket, &QSslSocket::readyRead, this, &BoundedRequest::readAnswer);
    // A failed certificate check is an error like any other: never ignored.
    connect(m_socket, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) {
                if (error != QAbstractSocket::RemoteHostClosedError) {
                    finish(false);
                    return;
                }
                // The end of an HTTP/1.0 answer: either the connection closed,
                // or the server's TLS said it is done (close_notify) and waits
                // for us to close. Closing from the event loop ends both the
                // same way, through `disconnected`, after Qt has handed over
                // every byte that came before.
                QMetaObject::invokeMethod(
                    this,
                    [this]() {
                        if (!m_done)
                            m_socket->disconnectFromHost();
                    },
                    Qt::QueuedConnection);
            });
    connect(m_socket, &QAbstractSocket::disconnected, this, [this]() {
        readAnswer();
        finish(m_headDone && (m_contentLength < 0 || m_bodyBytes == m_contentLength));
    });
    m_socket->connectToHostEncrypted(m_url.host(), quint16(m_url.port(443)));
}

void BoundedRequest::readAnswer()
{
    while (!m_done && m_socket->bytesAvailable() > 0) {
        QByteArray data;
        if (!m_headDone) {
            const int64_t room = m_limits.maxHeaderBytes - m_head.size();
            m_head += m_socket->read(qMin(room, kReadChunk));
            const int end = m_head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (m_head.size() >= m_limits.maxHeaderBytes)
                    finish(false);
                continue;
            }
            data = m_head.mid(end + 4);
            m_head.truncate(end);
            if (!parseHead()) {
                finish(false);
                return;
            }
            m_headDone = true;
        } else {
            data = m_socket->read(kReadChunk);
        }
        m_bodyBytes += data.size();
        if (m_bodyBytes > m_limits.maxBodyBytes) {
            finish(false);
            return;
        }
        if (m_limits.keepBody)
            m_body += data;
        if (m_contentLength >= 0 && m_bodyBytes >= m_contentLength) {
            m_body.truncate(int(m_contentLength));
            m_bodyBytes = m_contentLength;
            finish(true);
        }
    }
}

bool BoundedRequest::parseHead()
{
    const QList<QByteArray> lines = m_head.split('\n');
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    if (status.size() < 2 || !status.first().startsWith("HTTP/1."))
        return false;
    bool ok = false;
    m_status = status.at(1).toInt(&ok);
    if (!ok)
        return false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            m_contentLength = value.toLongLong(&ok);
            if (!ok || m_contentLength < 0)
                return false;
        } else if (name == "transfer-encoding" && value.toLower() != "identity") {
            return false; // not asked for: the body could not be told apart
        }
    }
    return true;
}

void BoundedRequest::finish(bool complete)
{
    if (m_done)
        return;
    m_done = true;
    m_deadline.stop();
    if (m_socket)
        m_socket->abort();
    emit finished(complete, m_status, complete ? m_body : QByteArray());
    deleteLater();
}

} // namespace Norvane
