// The M/E banks' Misc pages: Transition (both sides), Video Process, Key Priority, Next Key
// Priority and Key Assign, generated from one record pattern per page, and the Misc tab rows.
#include "pages/operation/me_misc.h"

#include "core/page_tables.h"
#include "pages/operation/key_assign.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_misc_pages.h"
#include "pages/status/catalogue.h"

const TabRecord MeMiscTabs[] = {
    {ME_MISC_TAB_TRANSITION, "Transition", 0x11710000, {}},
    {ME_MISC_TAB_VIDEO_PROCESS, "Video\nProcess", 0x11720000, {}},
    {ME_MISC_TAB_KEY_PRIORITY, "Key\nPriority", 0x11730000, {}},
    {ME_MISC_TAB_NEXT_KEY_PRIORITY, "Next Key\nPriority", 0x11740000, {}},
    {ME_MISC_TAB_KEY_ASSIGN, "Key\nAssign", 0x11750000, {}},
    {ME_MISC_TAB_SNAPSHOT, "Snapshot", 0x11770000, {}},
    {0, nullptr, 0, {}},
};

const TabRecord MeMiscTabsMp2[] = {
    {ME_MISC_TAB_TRANSITION, "Transition", 0x11710000, {}},
    {ME_MISC_TAB_SNAPSHOT, "Snapshot", 0x11770000, {}},
    {0, nullptr, 0, {}},
};

namespace {

// The page records name an empty button table where the page code builds its buttons itself, so
// that the button component is there to take them.
constexpr MeRecordPattern kTransition = {
    0x11710000, MeSpan::MainBanks, {"Misc", "Transition"}, 0, ME_SIDE_MISC, MeMiscTabs,
    ME_MISC_TAB_TRANSITION, MeMiscNoButtons, nullptr, nullptr, nullptr, MiscStatusSet, &MeMiscTransitionPair};
// The SUB side's Transition pages carry the main pages' titles (the item paths take " SUB").
constexpr MeRecordPattern kTransitionSub = {
    0x15710000, MeSpan::MainBanks, {"Misc", "Transition"}, 0, ME_SIDE_MISC, MeMiscTabsMp2,
    ME_MISC_TAB_TRANSITION, MeMiscNoButtons, nullptr, nullptr, nullptr, MiscStatusSetMp2, &MeMiscTransition2Pair};
constexpr MeRecordPattern kVideoProcess = {
    0x11720000, MeSpan::MainBanks, {"Misc", "Video Process"}, 0, ME_SIDE_MISC, MeMiscTabs,
    ME_MISC_TAB_VIDEO_PROCESS, MeMiscVideoProcessButtons, nullptr, nullptr, nullptr, MiscStatusSet,
    &MeMiscVideoProcessPair};
constexpr MeRecordPattern kKeyPriority = {
    0x11730000, MeSpan::MainBanks, {"Misc", "Key Priority"}, 0, ME_SIDE_MISC, MeMiscTabs,
    ME_MISC_TAB_KEY_PRIORITY, MeMiscNoButtons, nullptr, nullptr, nullptr, MiscStatusSet, &MeMiscKeyPriorityPair};
constexpr MeRecordPattern kNextKeyPriority = {
    0x11740000, MeSpan::MainBanks, {"Misc", "Next Key Priority"}, 0, ME_SIDE_MISC, MeMiscTabs,
    ME_MISC_TAB_NEXT_KEY_PRIORITY, MeMiscNoButtons, nullptr, nullptr, nullptr, MiscStatusSet,
    &MeMiscKeyPriorityPair};
// The Key Assign grid is drawn by the page code: no buttons.
constexpr MeRecordPattern kKeyAssign = {
    0x11750000, MeSpan::MainBanks, {"Misc", "Key Assign"}, 0, ME_SIDE_MISC, MeMiscTabs,
    ME_MISC_TAB_KEY_ASSIGN, nullptr, nullptr, nullptr, nullptr, MiscStatusSet, &MeMiscKeyAssignPair};

constexpr MeRecordPattern kPatterns[] = {kTransition,  kTransitionSub,   kVideoProcess,
                                         kKeyPriority, kNextKeyPriority, kKeyAssign};

constexpr PageRecord MiscRecord(int32_t i) { return MeTable_Record(kPatterns, i, MePattern_Record); }

constexpr int32_t kSlots = 64;
static_assert(MeTable_Count(kPatterns) < kSlots, "the table's slots hold every record and the end");

}  // namespace

// The slots after the last record are end records; the first of them ends the table.
const PageRecord MeMiscPages[] = {ME_EXPAND_64(MiscRecord, 0)};
