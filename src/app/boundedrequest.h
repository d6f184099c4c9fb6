#ifndef NORVANE_APP_BOUNDEDREQUEST_H
#define NORVANE_APP_BOUNDEDREQUEST_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <cstdint>

class QSslSocket;

namespace Norvane {

// One HTTPS request whose answer is read within fixed bounds. Qt's own HTTP
// client reads response headers without any limit (an endless header stream
// exhausts memory), so the few requests the program makes on its own go
// through this small client instead: every byte it takes is counted.
// The certificate is verified as QSslSocket does by default; redirects are
// not followed. The object deletes itself after `finished`.
class BoundedRequest : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        int timeoutMs; // the whole exchange, connection to last byte
        int maxHeaderBytes; // status line and headers together
        int64_t maxBodyBytes; // a longer body ends the exchange unread
        bool keepBody; // false: the body is counted and discarded
    };

    // Sends `method` with `body` (and `contentType` when not empty) to the
    // https `url`. Anything else than https fails at once.
    BoundedRequest(const QUrl& url, const QByteArray& method, const QByteArray& contentType,
                   const QByteArray& body, const Limits& limits, QObject* parent = nullptr);
    ~BoundedRequest() override;

signals:
    // `complete` is true when a whole answer within the bounds arrived;
    // `status` is its HTTP status (0 when none was read).
    void finished(bool complete, int status, const QByteArray& body);

private:
    void send();
    void readAnswer();
    bool parseHead();
    void finish(bool complete);

    QSslSocket* m_socket = nullptr;
    QTimer m_deadline;
    QUrl m_url;
    QByteArray m_request;
    Limits m_limits;
    QByteArray m_head;
    QByteArray m_body;
    bool m_headDone = false;
    int m_status = 0;
    int64_t m_contentLength = -1;
    int64_t m_bodyBytes = 0;
    bool m_done = false;
};

} // namespace Norvane

#endif
