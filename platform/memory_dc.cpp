/*
 * Holds a borrowed pointer to the selected bitmap and returns it, or null, as the surface.
 */
#include "platform/memory_dc.h"

TMemoryDC::TMemoryDC() = default;

TMemoryDC::TMemoryDC(const TDC& dc) { (void)dc; }

TMemoryDC::~TMemoryDC() = default;

void TMemoryDC::SelectObject(TBitmap& bitmap) { Selected = &bitmap; }

void TMemoryDC::RestoreBitmap() { Selected = nullptr; }

TBitmap* TMemoryDC::Surface() const { return Selected; }
