#ifndef NORVANE_PDF_QPDFPAGERENDERER_H
#define NORVANE_PDF_QPDFPAGERENDERER_H

#include "pdf/qpdfdocumentrenderoptions.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

class QPdfDocument;
class QPdfPageRendererPrivate;

// Turns page-image requests into images. Each request gets an id; a request
// equal to one still in progress gets that one's id and no second render.
// The worker runs on the GUI thread (single-threaded mode: each render is a
// queued call from the event loop) or on a thread of its own (what the view
// uses). It takes one request at a time; the others wait here, where they
// can be given up for nothing.
class QPdfPageRenderer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPdfDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(RenderMode renderMode READ renderMode WRITE setRenderMode NOTIFY renderModeChanged)

public:
    enum RenderMode {
        MultiThreadedRenderMode = 0,
        SingleThreadedRenderMode = 1,
    };
    Q_ENUM(RenderMode)

    explicit QPdfPageRenderer(QObject* parent = nullptr);
    ~QPdfPageRenderer() override;

    QPdfDocument* document() const;
    void setDocument(QPdfDocument* document);

    RenderMode renderMode() const;
    void setRenderMode(RenderMode mode);

    // 0 (and nothing queued) while the document is not ready.
    quint64 requestPage(int pageNumber, QSize imageSize,
                        QPdfDocumentRenderOptions options = QPdfDocumentRenderOptions());
    // The part `area` of the page drawn at imageSize: a tile of a page too
    // large to be drawn whole. pageRendered carries imageSize, the image is
    // the area's size.
    quint64 requestPage(int pageNumber, QSize imageSize, const QRect& area,
                        QPdfDocumentRenderOptions options = QPdfDocumentRenderOptions());
    // Gives a request up: a waiting one is forgotten, the one under way is
    // abandoned; either way no pageRendered comes for it.
    void cancelRequest(quint64 requestId);

signals:
    void documentChanged(QPdfDocument* document);
    void renderModeChanged(QPdfPageRenderer::RenderMode renderMode);
    void pageRendered(int pageNumber, QSize imageSize, const QImage& image,
                      QPdfDocumentRenderOptions options, quint64 requestId);

private:
    Q_DECLARE_PRIVATE(QPdfPageRenderer)
    Q_DISABLE_COPY(QPdfPageRenderer)
};

#endif
