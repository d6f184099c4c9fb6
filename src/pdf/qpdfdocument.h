#ifndef NORVANE_PDF_QPDFDOCUMENT_H
#define NORVANE_PDF_QPDFDOCUMENT_H

#include "pdf/qpdfdocumentrenderoptions.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QPdfDocumentPrivate;

// An open PDF file: status, pages, page images and the text under the
// schematic view's word selection and search. Pages count from 0.
class QPdfDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status {
        Null = 0,
        Loading = 1,
        Ready = 2,
        Unloading = 3,
        Error = 4,
    };
    Q_ENUM(Status)

    enum DocumentError {
        NoError = 0,
        UnknownError = 1,
        FileNotFoundError = 2,
        InvalidFileFormatError = 3,
        IncorrectPasswordError = 4,
        UnsupportedSecuritySchemeError = 5,
        // The file's pages would take more memory than memoryBudget().
        DocumentTooLargeError = 6,
    };
    Q_ENUM(DocumentError)

    // Characters [start, end) of one page; {-1, -1, -1} is no selection.
    struct TextSelection {
        qint32 page = -1;
        qint32 start = -1;
        qint32 end = -1;
    };

    explicit QPdfDocument(QObject* parent = nullptr);
    ~QPdfDocument() override;

    DocumentError load(const QString& fileName);
    void close();

    Status status() const;
    // Why the last load failed; NoError while it succeeds or goes on.
    DocumentError error() const;
    // The most memory an open file may keep, in bytes: by default a share of
    // the machine's (Util::memoryBudget). A file that would need more is
    // refused with DocumentTooLargeError before its pages are read.
    qint64 memoryBudget() const;
    void setMemoryBudget(qint64 bytes);
    // What the last file loaded would keep, estimated from its page count
    // (0 before that is known).
    qint64 memoryNeeded() const;
    int pageCount() const;
    QSizeF pageSize(int page) const;
    QImage render(int page, QSize imageSize,
                  QPdfDocumentRenderOptions options = QPdfDocumentRenderOptions());
    // The part `area` of the page drawn at imageSize (a tile of it), or a
    // null image once `abandon` answers true: it is asked now and then while
    // the page is drawn, on the thread that draws it.
    QImage render(int page, QSize imageSize, const QRect& area, QPdfDocumentRenderOptions options,
                  const std::function<bool()>& abandon = {});

    QString text(int page, int start, int count) const;
    QString text(const TextSelection& selection) const;
    QVector<QRectF> getTextRects(int page, int start, int count) const;
    TextSelection pageGetTextAt(int page, const QPoint& pos) const;
    // The same answers from page texts read already, for the GUI thread,
    // which must never wait for a render or build a page's text: they take
    // no lock a render holds. Where the page's text is not read yet they
    // answer nothing and have it read on a thread of its own, after which
    // pageTextRead(page) follows on this object's thread.
    TextSelection pageGetTextAtIfRead(int page, const QPoint& pos) const;
    QVector<QRectF> getTextRectsIfRead(int page, int start, int count) const;
    TextSelection findOnce(const QString& text) const;
    QList<QPdfDocument::TextSelection> findText(const QString& text, int page) const;
    // The same searches on a thread of their own, for documents whose text
    // takes long to read: findFinished(id, hits) follows on this object's
    // thread, hits as findText gives them (for findOnce none or one). A
    // newer search, cancelFind() and close() abandon a running one, which
    // then sends nothing; the first two do not wait for it to end. They
    // return the search's id.
    quint64 startFindOnce(const QString& text);
    quint64 startFindText(const QString& text, int page);
    void cancelFind();

    QString password() const;
    void setPassword(const QString& password);

signals:
    void passwordChanged();
    void passwordRequired();
    void statusChanged(QPdfDocument::Status status);
    void pageCountChanged(int pageCount);
    void findFinished(quint64 id, const QList<QPdfDocument::TextSelection>& hits);
    void pageTextRead(int page);

private:
    friend class QPdfDocumentPrivate;
    Q_DISABLE_COPY(QPdfDocument)
    std::unique_ptr<QPdfDocumentPrivate> d;
};

Q_DECLARE_METATYPE(QPdfDocument::TextSelection)

#endif
