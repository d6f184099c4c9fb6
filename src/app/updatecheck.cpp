#include "updatecheck.h"

#include "core/norvane.h"
#include "core/webaddresses.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QWidget>

namespace Norvane {

namespace {

// Returns false when the window went away while the notice was open.
bool showUpdateNotice(const QPointer<QWidget>& window)
{
    QPointer<QMessageBox> box = new QMessageBox(window);
    box->setWindowTitle(QCoreApplication::translate("MainWindow", "Update available!"));
    box->setTextFormat(Qt::RichText);
    // The link is the project's own, fixed here; nothing of the document
    // goes into this rich text.
    box->setText(QCoreApplication::translate("MainWindow", "An update is available!\nPlease go to the Norvane "
                                                           "<a href=\"%1\">website</a> to download.")
                     .arg(QLatin1String(Web::kWebsite)));
    box->exec();
    delete box;
    return !window.isNull();
}

void handleVersionReply(const QPointer<QWidget>& window, QNetworkReply* reply)
{
    // Only a complete 200 answer is the document: a redirect is not
    // followed, and whatever an error page holds is not read.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body;
    if (reply->error() == QNetworkReply::NoError && status == 200)
        body = reply->read(kMaxVersionDocumentBytes + 1);
    reply->deleteLater();
    if (body.isEmpty() || body.size() > kMaxVersionDocumentBytes)
        return;
    const QList<QVersionNumber> newer = newerVersions(body, CurrentPlatform(), AppVersion);
    for (int i = 0; i < newer.size(); ++i) {
        if (!showUpdateNotice(window))
            return;
    }
}

} // namespace

QByteArray usageReportBody(const QUuid& clientId)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("tid"), QString::fromLatin1(Web::kAnalyticsId));
    query.addQueryItem(QStringLiteral("cid"), clientId.toString());
    query.addQueryItem(QStringLiteral("t"), QStringLiteral("pageview"));
    query.addQueryItem(QStringLiteral("dh"), QString::fromLatin1(Web::kDocumentHost));
    query.addQueryItem(QStringLiteral("dp"), QStringLiteral("/home"));
    query.addQueryItem(QStringLiteral("dt"), AppVersion.toString() + QLatin1Char('/') + CurrentPlatform());
    return query.query().toUtf8();
}

void sendUsageReport(QNetworkAccessManager* manager, const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    manager->post(request, usageReportBody(QUuid::createUuid()));
}

QList<QVersionNumber> newerVersions(const QByteArray& document, const QString& platform,
                                    const QVersionNumber& own)
{
    QList<QVersionNumber> result;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return result;
    const QJsonArray elements = json.object().value(QLatin1String("version")).toArray();
    for (const QJsonValue& value : elements) {
        const QJsonObject element = value.toObject();
        if (element.value(QLatin1String("platform")) != QJsonValue(platform))
            continue;
        const QVersionNumber version =
            QVersionNumber::fromString(element.value(QLatin1String("version")).toString());
        if (QVersionNumber::compare(own, version) < 0)
            result.append(version);
    }
    return result;
}

QNetworkReply* startUpdateCheck(QWidget* window, const QUrl& url, int timeoutMs)
{
    auto* manager = new QNetworkAccessManager(window);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    // Redirects are never followed, so the document cannot come over plain
    // HTTP; the certificate is verified as Qt does by default.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager->get(request);

    // Stop a document that is, or announces itself as, larger than the bound.
    auto tooLarge = [reply]() {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        return (length.isValid() && length.toLongLong() > kMaxVersionDocumentBytes)
            || reply->bytesAvailable() > kMaxVersionDocumentBytes;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge]() {
        if (tooLarge())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, tooLarge]() {
        if (tooLarge())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, window,
                     [guard = QPointer<QWidget>(window), reply]() { handleVersionReply(guard, reply); });
    return reply;
}

} // namespace Norvane
