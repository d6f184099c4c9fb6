#ifndef NORVANE_TESTS_PDF_SUPPORT_PDFTESTFILES_H
#define NORVANE_TESTS_PDF_SUPPORT_PDFTESTFILES_H

// The PDF files made on the spot are shared with the app's tests and live in
// tests/common; this name stays for the PDF view's and window's tests, which
// include it under it.
#include "../../common/pdftestfiles.h"

#endif
