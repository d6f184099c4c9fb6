#ifndef NORVANE_PDF_IMAGEBUDGET_H
#define NORVANE_PDF_IMAGEBUDGET_H

#include <QtGlobal>

// How much of a page's image a render reads. An image is decoded a byte per
// component of each pixel (up to 8 bits a component), so its memory grows
// with its components as well as its size: a crafted 32-component image
// needs 32 times what a gray one of the same size does.
namespace ImageBudget {

// The bytes an image may decode to when `drawnPixels` pixels are drawn:
// four samples of four bytes for each of them, and at least 4 MiB.
qint64 bytesFor(qint64 drawnPixels);

// The bytes a width by height image of `components` decodes to.
qint64 decodedBytes(qint64 width, qint64 height, int components);

// 1 when the image fits the budget and is read whole; else n: every n-th
// row and column is read, which fits.
int readStep(qint64 width, qint64 height, int components, qint64 budgetBytes);

} // namespace ImageBudget

#endif
