// The menu-macro register files: each register with events is kept in a text file of its own
// under /mnt/data/Menu_Macro_tmp, loaded at start-up, and exchanged with other units through
// transfer copies in /var/tmp/MenuMacro.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/listener_support.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/text.h"
#include "macros/menu_macro.h"

namespace {

constexpr int32_t kLogCategory = 28;
constexpr const char kSavedDir[] = "/mnt/data/Menu_Macro_tmp";
constexpr const char kTransferDir[] = "/var/tmp/MenuMacro";
constexpr const char kHostPrefix[] = "MYHOST:";
constexpr const char kFarFolder[] = "MENUMACRO/CTRLCPU/";
constexpr const char kRegisterTag[] = "mm_reg";
constexpr const char kPauseText[] = "Event@Pause Set#";
constexpr size_t kPauseValueAt = sizeof kPauseText - 1;
constexpr size_t kPauseTextSize = 32;  // a pause text read back: 31 characters at most
// A file line holds a tag and a text of up to MENU_MACRO_TEXT_SIZE - 1 characters.
constexpr size_t kLineSize = 2 * MENU_MACRO_TEXT_SIZE;
constexpr size_t kPathSize = 64;

bool StartsWith(const char* text, const char* head, const char** rest = nullptr) {
  return listener::HasPrefix(text, head, rest);
}

void RegisterPath(char* out, size_t size, const char* dir, int32_t reg) {
  std::snprintf(out, size, "%s/%s%02d.tmp", dir, kRegisterTag, static_cast<int>(reg));
}

bool ValidIndex(int32_t index) { return index >= 0 && index < MENU_MACRO_REGISTERS; }

// The register number of "mm_reg<nn>" in a transfer path; -1 unless it is 1..99.
int32_t RegisterOfPath(const char* path) {
  const char* at = path ? std::strstr(path, kRegisterTag) : nullptr;
  if (!at) return -1;
  const char* digits = at + sizeof kRegisterTag - 1;
  if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1])))
    return -1;
  const int32_t reg = (digits[0] - '0') * 10 + (digits[1] - '0');
  return reg >= 1 && reg <= MENU_MACRO_REGISTERS ? reg : -1;
}

// Eight hexadecimal digits at most and nothing after them.
bool ParseHex32(const char* text, uint32_t* out) {
  uint32_t value = 0;
  size_t digits = 0;
  for (; std::isxdigit(static_cast<unsigned char>(text[digits])); ++digits) {
    if (digits == 8) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[digits])));
    value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  if (digits == 0 || text[digits] != '\0') return false;
  *out = value;
  return true;
}

// One line of the file without its line end; a line longer than the buffer keeps its start and
// the rest is skipped. False at the end of the file.
bool ReadLine(std::FILE* file, char* line, size_t size) {
  if (!std::fgets(line, static_cast<int>(size), file)) return false;
  size_t n = std::strlen(line);
  if (n > 0 && line[n - 1] == '\n') {
    line[--n] = '\0';
  } else {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  if (n > 0 && line[n - 1] == '\r') line[--n] = '\0';
  return true;
}

// A stored text: the command cut to fit a queued line, with its line end.
void StoredText(const char* command, char* out, size_t size) {
  Str_CopyBounded(out, command, size - 1, std::strlen(command));
  SafeStrCat(out, "\n", size);
}

// What a file read is building: the register, and the event its text lines go to (none before
// the first good "DME CH:" line).
struct ReadState {
  int32_t index;
  const char* name;
  MenuMacroEvent* tail;
  MenuMacroEvent* event;
  int32_t line;
};

void ReadHeader(ReadState& rs, const char* rest) {
  char buffer[kLineSize];
  SafeStrCopy(buffer, rest, sizeof buffer);
  char* fields[3] = {};
  int32_t lock = 0, count = 0;
  if (Split_Commas(buffer, fields, 3) != 3 || !listener::ParseDecimalIn(fields[1], 0, 255, &lock) ||
      !listener::ParseDecimalIn(fields[2], 0, MENU_MACRO_MAX_COMMANDS, &count)) {
    Log(9, kLogCategory, "MenuMacro: register %d line %d: header [%.40s] ignored", rs.index + 1, rs.line, rest);
    return;
  }
  MenuMacroRegister& r = MenuMacroRegisters[rs.index];
  char name[MENU_MACRO_NAME_SIZE];
  SafeStrCopy(name, rs.name && rs.name[0] ? rs.name : fields[0], sizeof name);
  Str_CutAtControl(name);
  SafeStrCopy(r.name, name, sizeof r.name);
  r.lock = static_cast<uint8_t>(lock);
  r.command_count = static_cast<uint32_t>(count);
}

void ReadChannels(ReadState& rs, const char* rest) {
  char buffer[kLineSize];
  SafeStrCopy(buffer, rest, sizeof buffer);
  char* fields[2] = {};
  uint32_t ref = 0, sel = 0;
  rs.event = nullptr;
  if (Split_Commas(buffer, fields, 2) != 2 || !ParseHex32(fields[0], &ref) || !ParseHex32(fields[1], &sel)) {
    Log(9, kLogCategory, "MenuMacro: register %d line %d: DME CH [%.40s] ignored with its texts", rs.index + 1,
        rs.line, rest);
    return;
  }
  auto* event = static_cast<MenuMacroEvent*>(MemCalloc(1, sizeof(MenuMacroEvent)));
  if (!event) {
    Log(9, kLogCategory, "MenuMacro: register %d: no memory for an event", rs.index + 1);
    return;
  }
  event->ref_ch = ref;
  event->sel_ch = sel;
  event->prev = rs.tail;
  if (rs.tail) rs.tail->next = event;
  else MenuMacroRegisters[rs.index].events = event;
  rs.tail = event;
  rs.event = event;
}

// The event's texts become the text alone (first) or get it appended.
void ReadText(ReadState& rs, const char* text, bool first) {
  MenuMacroEvent* e = rs.event;
  if (!e) {
    Log(9, kLogCategory, "MenuMacro: register %d line %d: text without its event ignored", rs.index + 1, rs.line);
    return;
  }
  const size_t n = std::strlen(text) + 1;
  const size_t keep = first ? 0 : e->length;
  if (keep + n > MENU_MACRO_EVENT_BYTES) {
    Log(9, kLogCategory, "MenuMacro: register %d line %d: event full, text ignored", rs.index + 1, rs.line);
    return;
  }
  char* texts = static_cast<char*>(MemRealloc(first ? nullptr : e->texts, keep + n));
  if (!texts) {
    Log(9, kLogCategory, "MenuMacro: register %d: no memory for a text", rs.index + 1);
    return;
  }
  if (first) MemFree(e->texts);
  std::memcpy(texts + keep, text, n);
  e->texts = texts;
  e->count = static_cast<uint16_t>(first ? 1 : e->count + 1);
  e->length = static_cast<uint16_t>(keep + n);
}

void ReadInterval(ReadState& rs, const char* rest) {
  if (!listener::ParseDecimalIn(rest, 0, INT32_MAX, &MenuMacroInterval[rs.index]))
    Log(9, kLogCategory, "MenuMacro: register %d line %d: interval [%.40s] ignored", rs.index + 1, rs.line, rest);
}

void ReadLineOf(ReadState& rs, const char* line) {
  const char* rest = nullptr;
  char text[MENU_MACRO_TEXT_SIZE];
  if (StartsWith(line, "Header:", &rest)) {
    ReadHeader(rs, rest);
  } else if (StartsWith(line, "DME CH:", &rest)) {
    ReadChannels(rs, rest);
  } else if (StartsWith(line, "Pause:", &rest)) {
    char pause[kPauseTextSize];
    SafeStrCopy(pause, kPauseText, sizeof pause);
    SafeStrCat(pause, rest, sizeof pause - 1);
    StoredText(pause, text, sizeof text);
    ReadText(rs, text, true);
  } else if (StartsWith(line, "Event:", &rest)) {
    StoredText(rest, text, sizeof text);
    ReadText(rs, text, true);
  } else if (StartsWith(line, "Contnue:", &rest)) {
    StoredText(rest, text, sizeof text);
    ReadText(rs, text, false);
  } else if (StartsWith(line, "Wait Time:", &rest) || StartsWith(line, "Interval:", &rest)) {
    ReadInterval(rs, rest);
  }
}

void LogRemoval(const char* path, const std::error_code& error) {
  if (error) Log(9, kLogCategory, "MenuMacro: %s not removed: %s", path, error.message().c_str());
  else Log(5, kLogCategory, "MenuMacro: %s removed", path);
}

// Each folder and file operation is handed to the device shell as its command line. That shell
// runs nothing here, so the operation is also done natively: without it a register could never be
// saved into a missing folder, and a deleted register would come back at the next start. A tree is
// removed only where the engine keeps its files.
void Shell(const char* format, const char* path) {
  char line[kPathSize + 32];
  std::snprintf(line, sizeof line, format, path);
  RunShellCommand(line);
}

int32_t MakeDir(const char* path) {
  Shell("/bin/mkdir -p %s", path);
  std::error_code error;
  std::filesystem::create_directories(DevicePath(path), error);
  if (error) {
    Log(9, kLogCategory, "MenuMacro: folder %s not made: %s", path, error.message().c_str());
    return -1;
  }
  Log(5, kLogCategory, "MenuMacro: folder %s made", path);
  return 0;
}

int32_t RemoveTree(const char* path) {
  if (!path || (std::strcmp(path, kSavedDir) != 0 && std::strcmp(path, kTransferDir) != 0)) {
    Log(9, kLogCategory, "MenuMacro: %s is no menu-macro folder, not removed", path ? path : "(null)");
    return -1;
  }
  Shell("/bin/rm -rf %s", path);
  std::error_code error;
  std::filesystem::remove_all(DevicePath(path), error);
  LogRemoval(path, error);
  return error ? -1 : 0;
}


void RemoveRegisterFile(const char* dir, int32_t reg) {
  char path[kPathSize];
  RegisterPath(path, sizeof path, dir, reg);
  Shell("/bin/rm -f %s", path);
  std::error_code error;
  if (std::filesystem::remove(DevicePath(path), error) || error) LogRemoval(path, error);
}

// Opens the file for writing, making its folder when it is missing.
std::FILE* OpenForWriting(const char* path, const char* dir) {
  std::FILE* file = FileOpen(path, "wb");
  if (file) return file;
  MakeDir(dir);
  return FileOpen(path, "wb");
}

// 0 written, -1 not (logged).
int32_t WriteRegister(const char* path, const char* dir, int32_t index) {
  std::FILE* file = OpenForWriting(path, dir);
  if (!file) {
    Log(9, kLogCategory, "MenuMacro: register %d not saved: %s cannot be written", index + 1, path);
    return -1;
  }
  MenuMacro_WriteFile(file, index);
  const bool failed = std::ferror(file) != 0;
  if (FileClose(file) != 0 || failed) {
    Log(9, kLogCategory, "MenuMacro: register %d not saved: writing %s failed", index + 1, path);
    return -1;
  }
  return 0;
}

}  // namespace

void MenuMacro_WriteFile(std::FILE* file, int32_t index) {
  if (!file || !ValidIndex(index)) return;
  MenuMacroRegister& r = MenuMacroRegisters[index];
  if (!r.events) return;
  const int32_t reg = index + 1;
  if (!r.name[0]) std::snprintf(r.name, sizeof r.name, "MMCR%0d", static_cast<int>(reg));
  std::fprintf(file, "#FName: %s%02d.tmp.##################\n", kRegisterTag, static_cast<int>(reg));
  std::fprintf(file, "Header:%s,%d,%d\n", r.name, r.lock == 1 ? 1 : 0, static_cast<int>(r.command_count));
  std::fprintf(file, "Interval:%d\n", static_cast<int>(MenuMacroInterval[index]));
  char text[MENU_MACRO_TEXT_SIZE];
  for (const MenuMacroEvent* e = r.events; e; e = e->next) {
    std::fprintf(file, "DME CH:%08X,%08X\n", static_cast<unsigned>(e->ref_ch), static_cast<unsigned>(e->sel_ch));
    for (int32_t n = 1; MenuMacro_GetEventText(0, n, e, text, 0, sizeof text) > 0; ++n) {
      const bool pause = StartsWith(text, kPauseText);
      if (n > 1) std::fprintf(file, "Contnue:%s", text);
      else if (pause) std::fprintf(file, "Pause:%s", text + kPauseValueAt);
      else std::fprintf(file, "Event:%s", text);
      // Every text is one line of the file, whatever it was given.
      if (text[std::strlen(text) - 1] != '\n') std::fputc('\n', file);
    }
  }
}

void MenuMacro_Save(int32_t index) {
  if (!ValidIndex(index) || !MenuMacroRegisters[index].events) return;
  char path[kPathSize];
  RegisterPath(path, sizeof path, kSavedDir, index + 1);
  WriteRegister(path, kSavedDir, index);
}

int32_t MenuMacro_Export(const char* path) {
  const char* local = nullptr;
  const int32_t reg = RegisterOfPath(path);
  if (!path || !StartsWith(path, kHostPrefix, &local) || reg < 0) {
    Log(9, kLogCategory, "MenuMacro_Export: [%s] refused", path ? path : "(null)");
    return 1;
  }
  if (!MenuMacroRegisters[reg - 1].events) {
    Log(9, kLogCategory, "MenuMacro_Export: register %d has no events", reg);
    return -1;
  }
  return WriteRegister(local, kTransferDir, reg - 1);
}

int32_t MenuMacro_Load(int32_t index) {
  if (!ValidIndex(index)) return -1;
  char path[kPathSize];
  RegisterPath(path, sizeof path, kSavedDir, index + 1);
  if (!File_Exists(path)) return 0;
  std::FILE* file = FileOpen(path, "rb");
  if (!file) return 0;
  MenuMacro_ReadFile(file, index, "");
  FileClose(file);
  return 0;
}

void MenuMacro_ReadFile(std::FILE* file, int32_t index, const char* name) {
  if (!file || !ValidIndex(index)) return;
  MenuMacro_FreeEvents(&MenuMacroRegisters[index].events);
  MenuMacroInterval[index] = MENU_MACRO_DEFAULT_INTERVAL;
  ReadState rs = {index, name, nullptr, nullptr, 0};
  char line[kLineSize];
  while (ReadLine(file, line, sizeof line)) {
    ++rs.line;
    if (line[0] != '#') ReadLineOf(rs, line);
  }
}

int32_t MenuMacro_CheckTransferSize(std::FILE* file, int32_t reg) {
  if (!file) return -1;
  char line[kLineSize];
  while (ReadLine(file, line, sizeof line)) {
    constexpr size_t kTag = sizeof "Header:" - 1;
    if (!StartsWith(line, "Header:")) continue;
    char* fields[3] = {};
    int32_t count = 0;
    if (Split_Commas(line + kTag, fields, 3) != 3 || !listener::ParseDecimalIn(fields[2], 0, MENU_MACRO_MAX_COMMANDS, &count))
      return -1;
    return count + MenuMacro_CommandCount(reg) > MENU_MACRO_MAX_COMMANDS ? -1 : 0;
  }
  return -1;  // a file without a header is no register file
}

int32_t MenuMacro_TakeTransferred(const char* source, const char* destination) {
  const char* far = source ? std::strstr(source, kFarFolder) : nullptr;
  const int32_t reg = RegisterOfPath(destination);
  if (!far || reg < 0) {
    Log(9, kLogCategory, "MenuMacro_TakeTransferred: [%s] -> [%s] refused", source ? source : "(null)",
        destination ? destination : "(null)");
    return 1;
  }
  char name[MENU_MACRO_NAME_SIZE];
  far += sizeof kFarFolder - 1;
  Str_CopyBounded(name, far, sizeof name, std::strcspn(far, "."));
  // The name goes into the header line as its first field: a comma or a line end from the far
  // path would break the file when it is read back.
  Name_SanitizeKeepPipe(name);
  char path[kPathSize];
  RegisterPath(path, sizeof path, kTransferDir, reg);
  std::FILE* file = FileOpen(path, "rb");
  // The transfer reported the copy made: without it the register was not fetched, and the request
  // must fail rather than end well with the register as it was.
  if (!file) {
    Log(9, kLogCategory, "MenuMacro_TakeTransferred: %s refused: the transfer copy cannot be opened", path);
    return 1;
  }
  if (MenuMacro_CheckTransferSize(file, reg) != 0) {
    FileClose(file);
    Log(9, kLogCategory, "MenuMacro_TakeTransferred: %s refused: no header or more than %d commands", path,
        MENU_MACRO_MAX_COMMANDS);
    return 1;
  }
  std::rewind(file);
  MenuMacro_ReadFile(file, reg - 1, name);
  FileClose(file);
  MenuMacro_Save(reg - 1);
  return 0;
}

void MenuMacro_RemoveTemp(int32_t index) {
  if (index == -1) {
    for (int32_t reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) RemoveRegisterFile(kTransferDir, reg);
  } else if (ValidIndex(index)) {
    RemoveRegisterFile(kTransferDir, index + 1);
  }
}

int32_t MenuMacro_RemoveSaved(int32_t index) {
  if (ValidIndex(index)) RemoveRegisterFile(kSavedDir, index + 1);
  return 0;
}

int32_t MenuMacro_RemoveSavedFolder() { return RemoveTree(kSavedDir); }
