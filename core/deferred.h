// Work that a run of server lines would otherwise repeat for every line (a list rebuilt and drawn
// again for each file name that arrives), done once a pass: its owner marks it at every change,
// and the dispatcher runs what is marked when it hands out the pass's tick, before any receiver
// sees the tick. An owner that needs the result sooner (an accessor, a touch on the list) flushes
// its own work first, so nothing ever reads a stale list.
#pragma once
#include <cstdint>

// One piece of work, a static object of its owner. Only the functions below change the words.
struct DeferredWork {
  void (*run)();
  int32_t pending;  // marked and not yet run
  int32_t queued;   // in the table of marked work
};

// At most this many pieces are marked at once; one more runs at once (and is logged once).
constexpr int32_t DEFERRED_WORK_MAX = 32;

// Marks the work: it runs once, at the next tick, however often it is marked until then.
void Deferred_Mark(DeferredWork* work);
// Runs the work now when it is marked; 1 when it ran, else 0.
int32_t Deferred_Flush(DeferredWork* work);
// Forgets the mark (the owner is torn down and nothing is left to rebuild).
void Deferred_Cancel(DeferredWork* work);
// The form a message handler takes it in: a change marks the work (true: nothing more to do with
// the message); any other message runs marked work first, so that the handler works on what the
// changes gave, except value lines and the models' change notices (LMSG_FMCTRLCHANGE,
// LMSG_FMFOLDERCHANGE, LMSG_REGISTER, LMSG_DIAGCHANGE), which a listing brings in runs. A handler
// that acts on such a notice otherwise than by marking flushes its work itself.
bool Deferred_Take(DeferredWork* work, uint32_t code, bool change);
// Runs every marked piece in the order it was first marked. The dispatcher calls it at each tick;
// a piece marked again while the table is run waits for the next tick.
void Deferred_RunMarked();
