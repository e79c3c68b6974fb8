// The Engineering Setup page index, built once from the page table, and the setup-lock record it
// reads at start-up and the page frame rewrites.
#include "core/setup_index.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/build_config.h"
#include "core/log.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/platform/path_root.h"
#include "core/setup_password.h"
#include "core/text.h"

LockItem LockItems[LOCK_ITEMS_MAX];
int32_t SYS_LockItemCount = 0;
LockItemGroup SYS_LockItemGroups[LOCK_AREAS];
SetupLockRecord SetupLockData;

namespace {

constexpr int32_t kLogCategory = 16;
constexpr uint32_t kFirstSetupPage = 0x73100000;  // the System area page itself is not listed
constexpr uint32_t kSetupPagesEnd = 0x73800000;
constexpr uint32_t kLayoutBits = 0x0000FF00;

// Pages that the configuration may not have: not offered in the lock list.
constexpr uint32_t kNotAvailable5[] = {
    0x73110099, 0x73170001, 0x73160005, 0x73160000, 0x73160001,                          // System
    0x73210008, 0x73210011, 0x73210012, 0x73210028, 0x73220010,                          // Panel
    0x73310007, 0x73330008, 0x73360000, 0x73360004, 0x73370000, 0x73370006, 0x73370008,  // Switcher
    0x73430001, 0x73440007, 0x73440008, 0x73440009, 0x73440010, 0x73440011, 0x73440012,  // DME
};
constexpr uint32_t kNotAvailable4[] = {
    0x73110099, 0x73170001, 0x73160005, 0x73160000, 0x73160001,  // System
    0x73210011, 0x73210012, 0x73220010, 0x73270001,              // Panel
    0x73310007, 0x73330008, 0x73370006, 0x73370008,              // Switcher
    0x73430001,                                                  // DME
};

// The pages whose availability other modules switch later; their entry indexes are kept.
constexpr uint32_t kSpecialPages[] = {
    0x73220010, 0x73210011, 0x73210012,              // Panel
    0x73310007, 0x73330008, 0x73370006, 0x73370008,  // Switcher
    0x73430001, 0x73440007,                          // DME
};
constexpr int32_t kSpecialCount = sizeof kSpecialPages / sizeof kSpecialPages[0];
int32_t g_special_index[kSpecialCount];

bool NotAvailable(uint32_t id) { return build::FourMe ? PageId_InList(kNotAvailable4, id) : PageId_InList(kNotAvailable5, id); }

const char* LastTitle(const PageRecord& r) {
  const char* last = "";
  for (const char* part : r.title) {
    if (!part) break;
    last = part;
  }
  return last;
}

void AddEntry(const PageRecord& r, int32_t area) {
  if (SYS_LockItemCount >= LOCK_ITEMS_MAX) {
    Log(9, kLogCategory, "Buffer overflow for LockItem!! (%Xh)", r.id);
    return;
  }
  LockItem& item = LockItems[SYS_LockItemCount];
  item.id = r.id & ~kLayoutBits;
  if (item.id & 0xFF)
    std::snprintf(item.number, sizeof item.number, "%04X.%X", item.id >> 16, item.id & 0xFF);
  else
    std::snprintf(item.number, sizeof item.number, "%04X", item.id >> 16);
  SafeStrCopy(item.title, LastTitle(r), sizeof item.title);
  item.locked = 0;
  item.available = NotAvailable(item.id) ? 0 : 1;
  for (int32_t i = 0; i < kSpecialCount; ++i)
    if (kSpecialPages[i] == item.id && g_special_index[i] < 0) g_special_index[i] = SYS_LockItemCount;
  ++SYS_LockItemCount;
  ++SYS_LockItemGroups[area].count;
}

// Marks the items of the ids the record actually holds, however many its count claims.
void ReadLockRecord() {
  constexpr size_t kHeaderBytes = offsetof(SetupLockRecord, ids);
  std::memset(&SetupLockData, 0, sizeof SetupLockData);
  const std::string path = DevicePath(SETUP_LOCK_FILE);
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    SetupLockData.password[0] = '\0';
    SetupLockData.lock_on = 1;
    return;
  }
  const size_t got = std::fread(&SetupLockData, 1, sizeof SetupLockData, file);
  std::fclose(file);
  const uint32_t present = got > kHeaderBytes ? static_cast<uint32_t>((got - kHeaderBytes) / sizeof(uint32_t)) : 0;
  uint32_t n = SetupLockData.count;
  if (n > present) n = present;
  if (n > static_cast<uint32_t>(SETUP_LOCK_IDS)) n = SETUP_LOCK_IDS;
  if (SetupLockData.count != n)
    Log(5, kLogCategory, "setuplock: count %u, %u ids read", static_cast<unsigned>(SetupLockData.count),
        static_cast<unsigned>(n));
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t index = LockItem_Find(SetupLockData.ids[i]);
    if (index >= 0) LockItems[index].locked = 1;
  }
}

}  // namespace

int32_t BuildEngineeringPageIndex() {
  std::memset(SYS_LockItemGroups, 0, sizeof SYS_LockItemGroups);
  SYS_LockItemCount = 0;
  for (int32_t& index : g_special_index) index = -1;

  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) {
    if (r->id <= kFirstSetupPage || r->id >= kSetupPagesEnd) continue;
    const int32_t area = static_cast<int32_t>((r->id >> 20) & 0xF) - 1;
    if (area < 0 || area >= LOCK_AREAS) continue;
    // A layout variant of the page just listed shares its entry.
    if ((r->id & 0xFFFF) > 0x99 && SYS_LockItemCount > 0 &&
        LockItems[SYS_LockItemCount - 1].id == (r->id & ~kLayoutBits))
      continue;
    AddEntry(*r, area);
  }
  for (int32_t a = 1; a < LOCK_AREAS; ++a)
    SYS_LockItemGroups[a].first = SYS_LockItemGroups[a - 1].first + SYS_LockItemGroups[a - 1].count;

  ReadLockRecord();
  return 0;
}

int32_t LockItem_SetAvailable(uint32_t page_id, int32_t available) {
  int32_t index = -1;
  for (int32_t i = 0; i < kSpecialCount; ++i)
    if (kSpecialPages[i] == page_id) index = g_special_index[i];
  if (index < 0) index = LockItem_Find(page_id);
  if (index < 0 || index >= SYS_LockItemCount) return -1;
  LockItems[index].available = available ? 1 : 0;
  return 0;
}

int32_t LockItem_Find(uint32_t page_id) {
  for (int32_t i = 0; i < SYS_LockItemCount; ++i)
    if (LockItems[i].id == page_id) return i;
  return -1;
}

int32_t LockItem_IsLocked(int32_t index) {
  return index >= 0 && index < SYS_LockItemCount && LockItems[index].locked ? 1 : 0;
}

int32_t SetupLock_IsOn() { return SetupLockData.lock_on ? 1 : 0; }

int32_t LockItem_CountLocked() {
  int32_t n = 0;
  for (int32_t i = 0; i < SYS_LockItemCount; ++i)
    if (LockItems[i].locked) ++n;
  return n;
}

int32_t SetupLock_Store() {
  uint32_t n = 0;
  for (int32_t i = 0; i < SYS_LockItemCount && n < static_cast<uint32_t>(SETUP_LOCK_IDS); ++i)
    if (LockItems[i].locked) SetupLockData.ids[n++] = LockItems[i].id;
  for (uint32_t i = n; i < static_cast<uint32_t>(SETUP_LOCK_IDS); ++i) SetupLockData.ids[i] = 0;
  SetupLockData.count = n;
  // A password an older record kept plain is written protected.
  if (SetupPassword_ProtectPlain(SetupLockData.password))
    Log(5, kLogCategory, "setuplock: the stored password is protected from now on");

  // Written whole to a temporary file that then takes the record's place, so that a failed write
  // never leaves half a record. The record holds the setup password: only its owner may read it.
  const std::string path = DevicePath(SETUP_LOCK_FILE);
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  ::fchmod(fd, 0600);
  const char* bytes = reinterpret_cast<const char*>(&SetupLockData);
  size_t done = 0;
  while (done < sizeof SetupLockData) {
    const ssize_t w = ::write(fd, bytes + done, sizeof SetupLockData - done);
    if (w <= 0) break;
    done += static_cast<size_t>(w);
  }
  const bool synced = ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (done != sizeof SetupLockData || !synced || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return -1;
  }
  return 0;
}
