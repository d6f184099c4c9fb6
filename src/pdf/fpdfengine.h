#ifndef NORVANE_PDF_FPDFENGINE_H
#define NORVANE_PDF_FPDFENGINE_H

// The PDF engine the document class talks to. It offers the calls, types and
// constants of the PDFium C interface that the document needs, with PDFium's
// meaning, and is built on Poppler, which stays inside the .cpp files.
//
// Coordinates: page space is the page as displayed (its /Rotate applied),
// in points, origin at the bottom-left corner of the crop box, y upwards.
// PDFium uses unrotated user space there; ours makes the document's flip to
// top-left coordinates right for rotated pages and offset boxes as well.
//
// Locks. The PDF stack has three, all standard ones (std::mutex, with a
// std::condition_variable for the store), which ThreadSanitizer sees; Qt's
// are invisible to it and made it report races. Threads are QThreads.
// - The document's lock, one per open document, held by QPdfDocument: like
//   PDFium, nothing here is thread-safe, so every call on a document and on
//   its pages, bitmaps, text pages and searches is made with that document's
//   lock held; a render holds it to the end (FPDF_RenderPageBitmap_Start
//   lets the caller cut a render short). Documents do not share state that
//   needs it: Poppler's process-wide state is made once and guards itself.
// - The text store's lock, one per document, inside the engine: it guards
//   the store of built text pages that the engine's background threads fill
//   (see FPDFText_LoadAllPagesInBackground); its condition variable lets a
//   call wait for a page that one of them is building. It is taken with or
//   without the document's lock, never the other way round.
// - The page renderer's worker's lock (RenderWorker): it guards the
//   worker's document pointer against a render under way, and is taken
//   before the document's lock, never after it.
// The background threads read the file through Poppler documents of their
// own and touch nothing a call uses; they read the caller's file while the
// caller's calls do (see FPDF_FILEACCESS).

#include <atomic>
#include <cstddef>

// Plain types
typedef int FPDF_BOOL;
typedef unsigned long FPDF_DWORD;
typedef const char* FPDF_BYTESTRING; // NUL-terminated bytes
typedef const unsigned short* FPDF_WIDESTRING; // NUL-terminated UTF-16

// Opaque handles
struct FpdfDocumentImpl;
struct FpdfPageImpl;
struct FpdfBitmapImpl;
struct FpdfAvailImpl;
class CPDF_TextPage;
class CPDF_TextPageFind;

typedef FpdfDocumentImpl* FPDF_DOCUMENT;
typedef FpdfPageImpl* FPDF_PAGE;
typedef FpdfBitmapImpl* FPDF_BITMAP;
typedef FpdfAvailImpl* FPDF_AVAIL;
typedef CPDF_TextPage* FPDF_TEXTPAGE;
typedef CPDF_TextPageFind* FPDF_SCHHANDLE;

// Error codes of FPDF_GetLastError
#define FPDF_ERR_SUCCESS 0 // no error
#define FPDF_ERR_UNKNOWN 1 // unknown error
#define FPDF_ERR_FILE 2 // file not found or could not be read
#define FPDF_ERR_FORMAT 3 // not a PDF or damaged beyond repair
#define FPDF_ERR_PASSWORD 4 // password required or incorrect
#define FPDF_ERR_SECURITY 5 // unsupported security scheme
#define FPDF_ERR_PAGE 6 // page not found or content error
// Not in PDFium: the document would keep more memory than allowed (see
// FPDFAvail_SetMemoryLimit).
#define FPDF_ERR_MEMORY 100

// Answers of the availability calls
#define PDF_DATA_ERROR -1
#define PDF_DATA_NOTAVAIL 0
#define PDF_DATA_AVAIL 1

// Bitmap formats: only BGRA (4 bytes a pixel, B first in memory) is offered.
#define FPDFBitmap_BGRA 4

// Render flags of FPDF_RenderPageBitmap: the ones Poppler's Splash can honour.
#define FPDF_ANNOT 0x01
#define FPDF_GRAYSCALE 0x08
#define FPDF_RENDER_NO_SMOOTHTEXT 0x1000
#define FPDF_RENDER_NO_SMOOTHPATH 0x4000

// Search flags of FPDFText_FindStart
#define FPDF_MATCHCASE 0x00000001
#define FPDF_MATCHWHOLEWORD 0x00000002
#define FPDF_CONSECUTIVE 0x00000004

// The caller's file: m_GetBlock reads size bytes at position into pBuf and
// returns non-zero on success, 0 on error. While a document loads its text
// in the background, m_GetBlock is called from the engine's threads too, at
// the same time as from the caller's: it must allow that (read at a
// position, as pread does, rather than seek and read).
struct FPDF_FILEACCESS {
    unsigned long m_FileLen;
    int (*m_GetBlock)(void* param, unsigned long position, unsigned char* pBuf, unsigned long size);
    void* m_Param;
};

// Asks the caller whether a byte range is at hand.
struct FX_FILEAVAIL {
    int version;
    FPDF_BOOL (*IsDataAvail)(FX_FILEAVAIL* pThis, size_t offset, size_t size);
};

// Tells the caller which byte range is wanted next.
struct FX_DOWNLOADHINTS {
    int version;
    void (*AddSegment)(FX_DOWNLOADHINTS* pThis, size_t offset, size_t size);
};

// Library
// Sets up Poppler's process-wide state once; it stays until exit, so there
// is nothing to destroy.
void FPDF_InitLibrary();
unsigned long FPDF_GetLastError();

// Availability and documents. The file-access record must outlive the
// document: pages are read through it while the document is open.
FPDF_AVAIL FPDFAvail_Create(FX_FILEAVAIL* file_avail, FPDF_FILEACCESS* file);
void FPDFAvail_Destroy(FPDF_AVAIL avail);
int FPDFAvail_IsDocAvail(FPDF_AVAIL avail, FX_DOWNLOADHINTS* hints);
FPDF_DOCUMENT FPDFAvail_GetDocument(FPDF_AVAIL avail, FPDF_BYTESTRING password);
// Not in PDFium: opens the document on an engine thread, reading every
// page's dictionary too, and waits for it while it has read fewer than
// wait_bytes of the file. Opening can take long (a
// damaged file is read whole to find its objects): until it is done
// FPDFAvail_IsDocAvail answers PDF_DATA_NOTAVAIL, then FPDFAvail_GetDocument
// hands the document over (or null and the error; the password given here
// counts). FPDFAvail_Destroy gives up an open still running; it ends at its
// next read of the file.
void FPDFAvail_StartDocument(FPDF_AVAIL avail, FPDF_BYTESTRING password, unsigned long wait_bytes);
// Not in PDFium: the most memory, in bytes, that a document opened through
// `avail` may keep (0, the default: no limit). An open whose pages would need
// more ends in FPDF_ERR_MEMORY before it reads them; set it before opening.
void FPDFAvail_SetMemoryLimit(FPDF_AVAIL avail, unsigned long long bytes);
// Not in PDFium: what the last document opened through `avail` would keep,
// estimated from its page count when it opened; 0 when it did not get as
// far as that.
unsigned long long FPDFAvail_GetMemoryNeeded(FPDF_AVAIL avail);
int FPDFAvail_IsPageAvail(FPDF_AVAIL avail, int page_index, FX_DOWNLOADHINTS* hints);
void FPDF_CloseDocument(FPDF_DOCUMENT document);
int FPDF_GetPageCount(FPDF_DOCUMENT document);
int FPDF_GetPageSizeByIndex(FPDF_DOCUMENT document, int page_index, double* width, double* height);

// Pages and rendering
FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index);
void FPDF_ClosePage(FPDF_PAGE page);
FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* first_scan, int stride);
void FPDFBitmap_Destroy(FPDF_BITMAP bitmap);
void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y, int size_x,
                           int size_y, int rotate, int flags);

// Progressive rendering, with PDFium's shape. The engine asks the pause's
// NeedToPauseNow now and then while it draws (between drawing operations and
// while it reads a large image), on the thread that renders. Poppler cannot
// resume a page where it stopped: an answer of true abandons the drawing,
// leaves the bitmap as it was and returns FPDF_RENDER_TOBECONTINUED;
// FPDF_RenderPage_Continue then draws the page again from the start.
#define FPDF_RENDER_READY 0
#define FPDF_RENDER_TOBECONTINUED 1
#define FPDF_RENDER_DONE 2
#define FPDF_RENDER_FAILED 3

struct IFSDK_PAUSE {
    int version;
    FPDF_BOOL (*NeedToPauseNow)(IFSDK_PAUSE* pThis);
    void* user;
};

int FPDF_RenderPageBitmap_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                int size_x, int size_y, int rotate, int flags, IFSDK_PAUSE* pause);
int FPDF_RenderPage_Continue(FPDF_PAGE page, IFSDK_PAUSE* pause);
void FPDF_RenderPage_Close(FPDF_PAGE page);

// Text pages
FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page);
// Not in PDFium: as FPDFText_LoadPage, but a text page still to be built
// is given up (null) soon after `cancelled` is set, from another thread;
// nothing of it is kept.
FPDF_TEXTPAGE FPDFText_LoadPageUnlessCancelled(FPDF_PAGE page, const std::atomic<bool>* cancelled);
void FPDFText_ClosePage(FPDF_TEXTPAGE text_page);
int FPDFText_CountChars(FPDF_TEXTPAGE text_page);
unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE text_page, int index);
int FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE text_page, double x, double y, double xTolerance,
                               double yTolerance);
CPDF_TextPage* CPDFTextPageFromFPDFTextPage(FPDF_TEXTPAGE text_page);

// Not in PDFium: builds the text page of every page ahead of use, from the
// last page down, on threads of the engine's own that read the file through
// documents of their own, and keeps them while the document is open. A text
// page asked for meanwhile comes from there, is awaited, or is built on the
// calling thread; never twice. The threads begin once a page is rendered or
// a text page is asked for (or a moment after the call), so that the page the
// user opened is drawn first; after that, renders hold them back, except
// while a text page is awaited. FPDF_CloseDocument stops the work. Does
// nothing for a document of more than some thousand pages: each background
// document would keep every page of its own.
void FPDFText_LoadAllPagesInBackground(FPDF_DOCUMENT document);
// Not in PDFium: the text page of page_index when it is built and kept
// already, else null; never builds one. It reads only the document's text
// store, so it may be called without the document's lock, from any thread,
// while the document stays open. Close it with FPDFText_ClosePage.
FPDF_TEXTPAGE FPDFText_LoadPageIfBuilt(FPDF_DOCUMENT document, int page_index);
// The number of pages whose text page is built and kept.
int FPDFText_CountLoadedPages(FPDF_DOCUMENT document);

// Search
FPDF_SCHHANDLE FPDFText_FindStart(FPDF_TEXTPAGE text_page, FPDF_WIDESTRING findwhat,
                                  unsigned long flags, int start_index);
FPDF_BOOL FPDFText_FindNext(FPDF_SCHHANDLE handle);
int FPDFText_GetSchResultIndex(FPDF_SCHHANDLE handle);
int FPDFText_GetSchCount(FPDF_SCHHANDLE handle);
void FPDFText_FindClose(FPDF_SCHHANDLE handle);

#endif
