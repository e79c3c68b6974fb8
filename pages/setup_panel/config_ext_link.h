// Engineering Setup > Panel > Config > External Bus Link: the 64 S-BUS external bus links and the 8
// link matrices the server keeps, the family's name tables, and its pages (External Bus Link, Link
// Matrix Adjust, Link Bus Adjust, Link Table Adjust).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

#define PNL_EXT_LINK "Engineering Setup@Panel@Config@External Bus Link"

constexpr int32_t EXT_LINKS = 64;
constexpr int32_t EXT_LINK_MATRICES = 8;
constexpr int32_t EXT_LINK_TEXT = 64;  // every stored text holds 63 characters
// Master buses 1..192 (swmenu4 1..169); router sources and destinations 1..1024.
constexpr int32_t EXT_MASTER_BUSES = build::FourMe ? 169 : 192;
constexpr int32_t EXT_SBUS_NAMES = 1024;
constexpr int32_t EXT_ROUTER_OFFSET_MAX = 897;  // a matrix window of 128 ends at router number 1024
constexpr int32_t EXT_LINK_SOURCES = 128;       // link sources and destinations of one matrix
constexpr int32_t EXT_LINK_LEVELS = 8;

// One link as the server reported it: link, matrix (0 none), master bus (0 none), linked destination
// (relative to the matrix's destination offset, 0 none), fifth field; and the matrix last reported.
struct ExtLinkRow {
  char link[EXT_LINK_TEXT];
  char matrix[EXT_LINK_TEXT];
  char master[EXT_LINK_TEXT];
  char linked[EXT_LINK_TEXT];
  char fifth[EXT_LINK_TEXT];
  char reported_matrix[EXT_LINK_TEXT];
};
// One matrix: number, source offset, destination offset (first router numbers of its window), level.
struct ExtLinkMatrix {
  char number[EXT_LINK_TEXT];
  char source[EXT_LINK_TEXT];
  char dest[EXT_LINK_TEXT];
  char level[EXT_LINK_TEXT];
};
struct ExtLinkName {
  char number[EXT_LINK_TEXT];
  char name[EXT_LINK_TEXT];
};

// Kept for the whole run; list cells point into them.
extern ExtLinkRow ExtLinkRows[EXT_LINKS];
extern ExtLinkMatrix ExtLinkMatrices[EXT_LINK_MATRICES];
// Copied at each entry of a page of the family from the core's name lists.
extern ExtLinkName ExtLinkMasterBuses[EXT_MASTER_BUSES];
extern ExtLinkName ExtLinkSources[EXT_SBUS_NAMES];
extern ExtLinkName ExtLinkDests[EXT_SBUS_NAMES];
// "1".."128": the link source and destination numbers (written by PnlExtLink_InitLinkNumbers).
extern char ExtLinkNumbers[EXT_LINK_SOURCES][4];
// The External Bus Link page's current link (0..63) and the Link Matrix Adjust page's current matrix
// (0..7), kept across visits.
extern int32_t PnlExtLink_CurrentLink;
extern int32_t PnlExtLink_CurrentMatrix;

// A field that starts with a digit and reads as a number: true with the number.
bool PnlExtLink_Number(const char* text, int32_t* out);
// The name of master bus n (1..EXT_MASTER_BUSES), router source or destination n (1..1024); null
// outside.
const char* PnlExtLink_BusName(int32_t n);
const ExtLinkName* PnlExtLink_Source(int32_t n);
const ExtLinkName* PnlExtLink_Dest(int32_t n);

void PnlExtLink_LoadNames();
void PnlExtLink_InitLinkNumbers();
void PnlExtLink_SubscribeBusAssign(const char* word);
void PnlExtLink_SubscribeMatrixAssign(const char* word);
void PnlExtLink_FillList();
// The link number of a Bus Assign value (stored when 1..64), or -1 for another path or a value
// that is not five fields with a number first.
int32_t PnlExtLink_ParseBusAssign(const char* path, const char* value);
// Matrix number - 1 of a Matrix Assign value (stored when 1..8; returned also beyond 8), or -1 for
// another path or a value that is not four fields with a number first.
int32_t PnlExtLink_ParseMatrixAssign(const char* path, const char* value);
void PnlExtLink_ShowLinkRow(int32_t list, int32_t link, int32_t row);
void PnlExtLink_ShowMatrixRow(int32_t list, int32_t matrix);
void PnlExtLink_FillSourceList(int32_t list);
void PnlExtLink_FillDestList(int32_t list);
// Rows 0..count - 1: destination first + row (0-based) in columns column and column + 1.
void PnlExtLink_FillDestRange(int32_t list, int32_t column, int32_t first, int32_t count);

extern const ButtonRecord ExtBusLinkButtons[];
extern const ListRecord ExtBusLinkLists[];
extern const PageProcPair ExtBusLinkPair;
int32_t PanelExtBusLinkPage_Init(int32_t on);
int32_t PanelExtBusLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord LinkMatrixAdjustButtons[];
extern const ListRecord LinkMatrixAdjustLists[];
extern const KnobRecord LinkMatrixAdjustKnobs[];
extern const PageProcPair LinkMatrixAdjustPair;
int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdj_Create(int32_t on);
int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdj_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord LinkBusAdjustButtons[];
extern const ListRecord LinkBusAdjustLists[];
extern const KnobRecord LinkBusAdjustKnobs[];
extern const PageProcPair LinkBusAdjustPair;
int32_t EsPnlConfigPgmBtnExtBusLinkLinkBusAdj_Create(int32_t on);
int32_t EsPnlConfigPgmBtnExtBusLinkLinkBusAdj_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord LinkTableAdjustButtons[];
extern const ListRecord LinkTableAdjustLists[];
extern const KnobRecord LinkTableAdjustKnobs[];
extern const PageProcPair LinkTableAdjustPair;
int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdjV0005_Create(int32_t on);
int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdjV0005_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                                          intptr_t d);
