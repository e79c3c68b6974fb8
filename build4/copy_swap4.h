// swmenu4's rules of the Copy/Swap lists: which rows a compact switcher (type 2048) lacks, and the
// greying of key fill rows, "Ch2 Shade" rows and rows a single-M/E switcher lacks.
#pragma once
#include <cstdint>

struct CopySwapEntry;

// The greying of one row of both lists after the availability greying (1 greyed, 0 normal; a
// later step overrides an earlier one): key fill rows by the key flag table, "Ch2 Shade" by the HD
// flag, DSK5-DSK8 of a single-M/E switcher by the Copy/Swap page flag, M/E-2 rows of a QTR-9000 on
// the Wipe, DME Wipe, Matte and Color pages. 0.
int32_t CcrCopySwapPage_GreyKeyFillRow(int32_t row);
// The steps the list fill runs for each row after the availability greying: the fill greying,
// then, on a compact switcher, keys beyond their bank's key count greyed. 0.
int32_t CopySwap_GreyRowAfterFill(const CopySwapEntry* table, int32_t row);
