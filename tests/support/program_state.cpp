// The copy of the program's data taken before the first test and written back after each one.
#include "tests/support/program_state.h"

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's own interface (GCC ships no header for it).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/run_state.h"

#ifndef SW_PROGRAM_SOURCES_FILE
#define SW_PROGRAM_SOURCES_FILE ""
#endif

namespace {

// The copy and the bookkeeping are file-local and of a test file: the copy never holds them.
struct Block {
  unsigned char* at;
  size_t size;
  std::string name;
  std::vector<unsigned char> start;
};
std::vector<Block> g_blocks;
bool g_taken = false;
std::set<int> g_start_fds;
// What the written-back blocks held that looked like heap pointers: kept reachable for the leak
// checker, which scans this vector's buffer like any other heap block. The vector itself is never
// destroyed: the leak check runs after the static destructors.
std::vector<uintptr_t>& KeptPointers() {
  static std::vector<uintptr_t>* const kept = new std::vector<uintptr_t>;
  return *kept;
}
// The program image's loaded segments (its data, and the zero-filled rest of .bss that the kernel
// maps without a file name): no address in them is a heap block.
uintptr_t g_image_begin = 0, g_image_end = 0;

bool Verbose() {
  static const bool verbose = [] {
    const char* v = std::getenv("SW_TEST_RESET_VERBOSE");
    return v && *v && std::strcmp(v, "0") != 0;
  }();
  return verbose;
}

// The base names of the program's source files, as the build listed them.
std::set<std::string> ProgramFiles() {
  std::set<std::string> names;
  std::ifstream in(SW_PROGRAM_SOURCES_FILE);
  for (std::string line; std::getline(in, line);) {
    const size_t slash = line.rfind('/');
    if (!line.empty()) names.insert(slash == std::string::npos ? line : line.substr(slash + 1));
  }
  return names;
}

struct Range {
  uintptr_t begin, end;
};
// The writable anonymous mappings (the heap, the allocator's own areas), outside the binary.
std::vector<Range> HeapRanges() {
  std::vector<Range> ranges;
#if defined(__SANITIZE_ADDRESS__)
  return ranges;  // the sanitizer's allocator is asked instead (InRanges)
#endif
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    std::istringstream s(line);
    std::string span, perms, offset, dev, inode, path;
    s >> span >> perms >> offset >> dev >> inode;
    std::getline(s, path);
    const size_t p = path.find_first_not_of(' ');
    path = p == std::string::npos ? "" : path.substr(p);
    if (perms.size() < 2 || perms[1] != 'w') continue;
    if (!path.empty() && path != "[heap]") continue;
    Range r{};
    if (std::sscanf(span.c_str(), "%lx-%lx", &r.begin, &r.end) != 2) continue;
    if (r.end <= g_image_end && r.begin >= g_image_begin) continue;
    ranges.push_back(r);
  }
  return ranges;
}
bool InRanges(const std::vector<Range>& ranges, uintptr_t v) {
  if (v >= g_image_begin && v < g_image_end) return false;  // the program's own data
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's shadow memory is anonymous and writable too, and a page id or a count can
  // fall inside it; its allocator tells its own blocks.
  (void)ranges;
  return __sanitizer_get_ownership(reinterpret_cast<const void*>(v)) != 0;
#else
  for (const Range& r : ranges)
    if (v >= r.begin && v < r.end) return true;
  return false;
#endif
}

// The copy is read and written a word at a time past the instrumentation: a block's symbol may
// cover the sanitizer's red zone behind it.
__attribute__((no_sanitize_address)) void CopyBytes(unsigned char* to, const unsigned char* from, size_t n) {
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= n; i += sizeof(uint64_t)) {
    uint64_t w;
    __builtin_memcpy(&w, from + i, sizeof w);
    __builtin_memcpy(to + i, &w, sizeof w);
  }
  for (; i < n; ++i) to[i] = from[i];
}
__attribute__((no_sanitize_address)) bool SameBytes(const unsigned char* a, const unsigned char* b, size_t n) {
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= n; i += sizeof(uint64_t)) {
    uint64_t x, y;
    __builtin_memcpy(&x, a + i, sizeof x);
    __builtin_memcpy(&y, b + i, sizeof y);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
// The aligned words of a block that point into the heap ranges (and differ from the start's, when
// a start is given).
__attribute__((no_sanitize_address)) void HeapWords(const unsigned char* at, size_t n, const unsigned char* start,
                                                    const std::vector<Range>& ranges, std::vector<uintptr_t>* out) {
  const uintptr_t first = (reinterpret_cast<uintptr_t>(at) + 7) & ~uintptr_t{7};
  for (uintptr_t a = first; a + 8 <= reinterpret_cast<uintptr_t>(at) + n; a += 8) {
    const uintptr_t v = *reinterpret_cast<const uintptr_t*>(a);
    if (v < 0x10000) continue;
    if (start && v == *reinterpret_cast<const uintptr_t*>(start + (a - reinterpret_cast<uintptr_t>(at)))) continue;
    if (InRanges(ranges, v)) out->push_back(v);
  }
}

int FindMainImage(struct dl_phdr_info* info, size_t, void* data) {
  *static_cast<uintptr_t*>(data) = info->dlpi_addr;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    const uintptr_t b = info->dlpi_addr + ph.p_vaddr, e = b + ph.p_memsz;
    if (!g_image_begin || b < g_image_begin) g_image_begin = b;
    if (e > g_image_end) g_image_end = e;
  }
  return 1;  // the first entry is the executable
}

std::set<int> OpenFds() {
  std::set<int> fds;
  if (DIR* d = opendir("/proc/self/fd")) {
    const int own = dirfd(d);
    while (const dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      const int fd = std::atoi(e->d_name);
      if (fd != own) fds.insert(fd);
    }
    closedir(d);
  }
  return fds;
}

// Names the reset must never write back: the C runtime's copies and the sanitizers' words.
bool RuntimeName(const char* name) { return name[0] == '_' || std::strchr(name, '@') || std::strchr(name, '.') == name; }

void ReadSymbols() {
  const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror("ProgramState: /proc/self/exe");
    return;
  }
  struct stat st {};
  fstat(fd, &st);
  void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (map == MAP_FAILED) {
    std::perror("ProgramState: mmap");
    return;
  }
  const unsigned char* file = static_cast<const unsigned char*>(map);
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(file);
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(file + eh->e_shoff);
  const char* shnames = reinterpret_cast<const char*>(file + sh[eh->e_shstrndx].sh_offset);
  uintptr_t bias = 0;
  dl_iterate_phdr(FindMainImage, &bias);

  std::set<size_t> writable;  // .data and .bss (never the read-only-after-start data)
  const Elf64_Shdr* symtab = nullptr;
  for (size_t i = 0; i < eh->e_shnum; ++i) {
    const char* name = shnames + sh[i].sh_name;
    if (std::strcmp(name, ".data") == 0 || std::strcmp(name, ".bss") == 0) {
      writable.insert(i);
    }
    if (sh[i].sh_type == SHT_SYMTAB) symtab = &sh[i];
  }
  if (!symtab) {
    std::fprintf(stderr, "ProgramState: the test binary has no symbol table; no copy is kept\n");
    munmap(map, static_cast<size_t>(st.st_size));
    return;
  }
  const auto* syms = reinterpret_cast<const Elf64_Sym*>(file + symtab->sh_offset);
  const char* strings = reinterpret_cast<const char*>(file + sh[symtab->sh_link].sh_offset);
  const size_t count = symtab->sh_size / sizeof(Elf64_Sym);
  const std::set<std::string> program_files = ProgramFiles();
  if (program_files.empty()) std::fprintf(stderr, "ProgramState: no program file list at %s\n", SW_PROGRAM_SOURCES_FILE);

  const std::vector<Range> heap = HeapRanges();
  bool in_program_file = false;
  for (size_t i = 0; i < count; ++i) {
    const Elf64_Sym& s = syms[i];
    const char* name = strings + s.st_name;
    const int type = ELF64_ST_TYPE(s.st_info), bind = ELF64_ST_BIND(s.st_info);
    if (type == STT_FILE) {
      // The restart table is no state of a run: rows registered after the copy must stay.
      in_program_file = program_files.count(name) != 0 && std::strcmp(name, "run_state.cpp") != 0;
      continue;
    }
    if (type != STT_OBJECT || s.st_size == 0 || !writable.count(s.st_shndx)) continue;
    if (bind != STB_LOCAL && bind != STB_GLOBAL) continue;
    if (!ProgramState_Keeps(name, bind == STB_LOCAL, in_program_file)) continue;
    Block b;
    b.at = reinterpret_cast<unsigned char*>(bias + s.st_value);
    b.size = s.st_size;
    b.name = name;
    std::vector<uintptr_t> words;
    HeapWords(b.at, b.size, nullptr, heap, &words);
    if (!words.empty()) {
      // Built on the heap at start-up: writing it back later could bring back freed pointers.
      if (Verbose()) std::fprintf(stderr, "ProgramState: not kept (heap at the start): %s\n", name);
      continue;
    }
    b.start.resize(b.size);
    CopyBytes(b.start.data(), b.at, b.size);
    g_blocks.push_back(std::move(b));
  }
  munmap(map, static_cast<size_t>(st.st_size));
}

class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override { ProgramState_Take(); }
  void OnTestEnd(const ::testing::TestInfo&) override { ProgramState_Reset(); }
};

}  // namespace

void ProgramState_Take() {
  if (g_taken) return;
  g_taken = true;
  ReadSymbols();
  g_start_fds = OpenFds();
}

void ProgramState_Reset() {
  if (!g_taken) return;
  App_RunExitHandlers();
  RunState_Restart();
  for (int fd : OpenFds()) {
    if (g_start_fds.count(fd)) continue;
    if (Verbose()) std::fprintf(stderr, "ProgramState: closing descriptor %d left open\n", fd);
    close(fd);
  }
  const std::vector<Range> heap = HeapRanges();
  for (Block& b : g_blocks) {
    if (SameBytes(b.at, b.start.data(), b.size)) continue;
    const size_t kept = KeptPointers().size();
    HeapWords(b.at, b.size, b.start.data(), heap, &KeptPointers());
    if (Verbose() && KeptPointers().size() != kept)
      std::fprintf(stderr, "ProgramState: %s held heap blocks\n", b.name.c_str());
    CopyBytes(b.at, b.start.data(), b.size);
  }
}

bool ProgramState_Keeps(const char* name, bool local, bool in_program_file) {
  // A name that begins with two underscores is reserved to the implementation: in a program file it
  // is the compiler's own, such as the coverage build's arc counters (GCC's __gcov0.<function> and
  // function records __gcov_.<function>, Clang's __llvm_gcov_ctr), which must add up over the run.
  // The rest of a program file's locals are its file-local variables, static locals and their guards.
  if (local) return in_program_file && std::strncmp(name, "__", 2) != 0;
  return !RuntimeName(name);  // the program's public globals (a mangled name is in a namespace)
}

std::vector<std::string> ProgramState_KeptNames() {
  std::vector<std::string> names;
  for (const Block& b : g_blocks) names.push_back(b.name);
  return names;
}

void ProgramState_InstallListener() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}
