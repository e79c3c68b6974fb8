// Status boxes of the operation pages (component kind 10): the box rows of the page data, the live
// box table, and the component state that the box renderers read.
#pragma once
#include <cstdint>

#include "core/build_config.h"

// Item slots of a box row and of a live box (swmenu4 carries fewer).
constexpr int32_t ST_ITEMS = build::FourMe ? 100 : 128;
// An expanded item path or a value text, with its terminator.
constexpr int32_t ST_TEXT_SIZE = 1024;
// The live table: 18 boxes and the end marker.
constexpr int32_t ST_SLOTS = 19;
constexpr int32_t ST_MAX_BOXES = ST_SLOTS - 1;
// Checksum of an empty item slot.
constexpr uint32_t ST_NO_CHECKSUM = 0xFFFFFFFFu;

// Row ids that change how a box is built; every other id is only copied.
enum StatusBoxId : int32_t {
  ST_ID_END = -1,          // below 1 ends a set; -1 ends the live table
  ST_ID_DME3D = 65,        // as the first box: the 3D reference mode is subscribed too
  ST_ID_PROC_KEY = 97,     // built only when no DME processor slot is available
  ST_ID_PROC_KEY_PAIR = 98,  // built only when one is
  ST_ID_MP2 = 129,         // built only with the MP2 feature
  ST_ID_MP2_READ = 130,    // the same, and its items are read once instead of subscribed
  ST_ID_EMPTY = 153,       // placeholder boxes (and a few others)
};

struct STObject;
// Draws the whole box (frame included) from its value texts; never updates the screen. The
// result is not read.
using StatusBoxRenderer = int32_t (*)(STObject* box);

// One row of a box set in the constant page data; a set ends with a row whose id is below 1.
struct StatusBoxDef {
  int32_t id;
  int32_t x1, y1, x2, y2;  // inclusive corners
  StatusBoxRenderer renderer;
  const char* items[ST_ITEMS];  // null = empty slot; "~N@" paths are expanded
  uint32_t target;              // page opened by a touch, written for M/E-1 Key1; 0 = none
};

// Where a box stands: what the drawing functions place everything against.
struct STBox {
  int32_t id;
  int32_t x1, y1, x2, y2;
};

// A live box.
struct STObject : STBox {
  StatusBoxRenderer renderer;
  char path[ST_ITEMS][ST_TEXT_SIZE];  // expanded item paths; "" = empty slot
  uint32_t checksum[ST_ITEMS];        // Path_Checksum of each path, ST_NO_CHECKSUM when empty
  int32_t dirty;                      // 1: redrawn at the next tick
  char value[ST_ITEMS][ST_TEXT_SIZE]; // latest value of each item, "" until one arrives
  uint32_t target;                    // resolved page id, 0 = none
};

// The live table; the slot after the last box has id -1.
extern STObject STObjects[ST_SLOTS];

// The DME 3D reference mode as the server reports it, and the record in use (0, -1 for none).
struct Dme3dReference {
  uint32_t mode;
  uint32_t second;
  uint32_t third;
};
extern Dme3dReference Dme3dRef[2];
extern int32_t Dme3dRefIndex;

// Keys that each PGM bus of a bank carries: "K1234\n 5678" with a blank for each key that is off
// (character 0 is blank when no key is on). Banks M/E-1 .. M/E-n, then P/P.
constexpr int32_t PGM_KEY_BANKS = build::MeCount + 1;
constexpr int32_t PGM_BUSES = 4;
constexpr int32_t PGM_KEY_TEXT_SIZE = 12;
extern char PgmKeyText[PGM_KEY_BANKS][PGM_BUSES][PGM_KEY_TEXT_SIZE];
// The PgmKeyText bank of the page on screen: M/E-1 for pages outside the banks.
int32_t ST_PgmBankOfPage();

// Boxes that ST_MarkDirty can mark: a row matches a live box by id and renderer.
struct StatusDirtyRow {
  int32_t id;  // -1 ends the table
  int32_t x1, y1, x2, y2;
  StatusBoxRenderer renderer;
};
extern const StatusDirtyRow ST_DirtyKeyTable[];

// Kind-10 create: builds the boxes of the set that starts at descriptor (a StatusBoxDef row), or
// tears them down for a null descriptor. 0 after building, 1 after a teardown.
int32_t ST_Create(const void* descriptor, uint32_t argument);
// Start-up: maps the whole box table (4.9 MB), so that no page build waits for the kernel to map
// the part of it a page with many boxes reaches first.
void ST_Prepare();
// Kind-10 handler: ticks (1), presses (2) and value messages (8). 0, or -1 for a malformed 3D
// reference value.
int32_t ST_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Marks for redraw the first live box that matches row n of ST_DirtyKeyTable. 0.
int32_t ST_MarkDirty(int32_t n);

int32_t ST_Subscribe();
int32_t ST_Unsubscribe();
// Takes the keys of one bank's PGM bus from a PGM Config list value into PgmKeyText.
int32_t ST_ParsePgmConfig(const char* value);
int32_t ST_SelectDme3dSet();
