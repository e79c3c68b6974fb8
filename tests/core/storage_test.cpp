// USB and file-server storage on temporary device trees: the SCSI list, the import-path scan, the
// mount and media tables, the file-server mount with the recording shell and exec seams, and the
// data-port answers.
#include "core/storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_panes.h"
#include "tests/core/model_link.h"
#include "tests/support/fixtures.h"

namespace {

// The log is opened with this bare path, while the tests read it back under the temporary root, so
// the logger has to resolve its paths against the same tree.
constexpr const char* kLogName = "/var/log/md2.log";
// One stick on host 0. In the scans below host 0 goes with /dev/sda and the folders usb0 and dos0.
// The names are padded with blanks, as the parser must trim them.
constexpr const char* kOneHost =
    "Attached devices:\n"
    "Host: scsi0 Channel: 00 Id: 00 Lun: 00\n"
    "  Vendor: USB      Model: Flash Disk       Rev: 1.00\n"
    "  Type:   Direct-Access                    ANSI SCSI revision: 02\n";

// Records every argument vector handed to the exec seam and answers with a scripted output.
class ExecRecorder {
 public:
  // The ops table holds a plain function without a context argument, so the recorder is found
  // through one static pointer. The pointer is set before the table is installed, and two
  // recorders must not be alive at once: the later one would take over the calls.
  ExecRecorder() {
    Self() = this;
    Exec_Install(&kOps);
  }
  // Reverse order of the constructor: the seam is reset first, so Run is not left installed with a
  // null Self().
  ~ExecRecorder() {
    Exec_Install(nullptr);
    Self() = nullptr;
  }
  // Grows with every run until a test clears it.
  std::vector<std::vector<std::string>> calls;
  // Given to each caller that asks for output, whatever command it runs.
  std::string output;
  int result = 0;

 private:
  // Returns a reference to the pointer so that the constructor and destructor can assign through
  // it.
  static ExecRecorder*& Self() {
    static ExecRecorder* self = nullptr;
    return self;
  }
  static int Run(const char* const* argv, std::string* out) {
    std::vector<std::string> call;
    // The vector ends at a null pointer. The arguments are copied into strings because the
    // caller's array need not outlive the call.
    for (const char* const* a = argv; *a; ++a) call.emplace_back(*a);
    Self()->calls.push_back(call);
    if (out) *out = Self()->output;
    return Self()->result;
  }
  // Installed by address, so it needs static storage.
  static constexpr ExecOps kOps = {Run};
};

class StorageTest : public ::testing::Test {
 protected:
  // The members are built before SetUp runs, so the temporary tree and the log level are in place
  // when the log is opened.
  void SetUp() override {
    LogInit(kLogName, 1000000);
    DeviceRecords_Init();
  }
  // The leading "] " and the line feed anchor the text at both ends: "NFS Mount: --> 1" does not
  // match a line that ends in "--> 10".
  bool Logged(const std::string& line) const {
    return ReadFile(root_.At(kLogName)).find("] " + line + "\n") != std::string::npos;
  }
  void Folder(const std::string& path) const { std::filesystem::create_directories(root_.At(path)); }

  TempRoot root_;
  ScopedEnv level_{"MD2LOGLEVEL", "0"};
};

}  // namespace

// ---- SCSI list and the import path (swmenu5) ------------------------------------------------------

TEST_F(StorageTest, ScsiListTakesHostsLunsAndTrimmedNamesAndFreesEverything) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no SCSI list";
  // Host 12 and LUN 3 show that whole numbers are read, not a single digit or a position in the
  // list. "Acme Co" keeps its inner blank and loses only the padding.
  WriteFile(root_.At("/proc/scsi/scsi"),
            std::string(kOneHost) +
                "Host: scsi12 Channel: 00 Id: 00 Lun: 03\n"
                "  Vendor: Acme Co  Model: Stick 2   Rev: 2.00\n");
  // The host number appears in both the folder and the file name. Host 0 gets no such file and so
  // covers the default.
  WriteFile(root_.At("/proc/scsi/usb-storage-12/12"), "   Host scsi12: usb-storage\n     Attached: No\n");
  // Block count before the first scan. Every path below must come back to it, or list nodes have
  // leaked.
  const int32_t blocks = UsedMemPtr;
  ScsiDevice* list = nullptr;
  // An assertion, because the lines below dereference the list.
  ASSERT_EQ(Usb_ScanScsi(&list), 2);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->next, nullptr);
  EXPECT_EQ(list->host, 0);
  EXPECT_STREQ(list->vendor, "USB");
  EXPECT_STREQ(list->model, "Flash Disk");
  EXPECT_EQ(list->attached, 1);  // no usb-storage file: attached
  EXPECT_EQ(list->next->host, 12);
  EXPECT_EQ(list->next->lun, 3);
  EXPECT_STREQ(list->next->vendor, "Acme Co");
  EXPECT_STREQ(list->next->model, "Stick 2");
  EXPECT_EQ(list->next->attached, 0);
  EXPECT_EQ(list->next->next, nullptr);
  // A second scan frees the old list first.
  EXPECT_EQ(Usb_ScanScsi(&list), 2);
  Usb_FreeList(&list);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(UsedMemPtr, blocks);

  // No "Host:" line leaves the list empty; a missing file leaves the one empty node.
  WriteFile(root_.At("/proc/scsi/scsi"), "Attached devices:\n");
  EXPECT_EQ(Usb_ScanScsi(&list), 0);
  EXPECT_EQ(list, nullptr);
  std::filesystem::remove(root_.At("/proc/scsi/scsi"));
  // A count of 0 does not mean a null list: after a failed open there is still one node, and the
  // caller has to free it.
  EXPECT_EQ(Usb_ScanScsi(&list), 0);
  EXPECT_NE(list, nullptr);
  Usb_FreeList(&list);
  EXPECT_EQ(UsedMemPtr, blocks);
}

// The tree holds a stick that the "partition" case of the next test accepts, and the import path
// points to a folder that does not exist. Only the cleared flag can keep the path as it is.
TEST_F(StorageTest, AutoScanOffTouchesNothing) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has its own scan";
  ModelLink link;
  WriteFile(root_.At("/proc/scsi/scsi"), kOneHost);
  WriteFile(root_.At("/dev/sda1"), "x");
  Folder("/mnt/usb/usb0");
  UsbAutoScan = 0;
  SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1", IMPORT_PATH_SIZE);
  EXPECT_EQ(Usb_Auto_Scan(), 0);
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1");
  EXPECT_TRUE(link.Sent().empty());
}

// Each case starts from an import path without a folder, so the scan has to look for a
// replacement. It moves the path only when a device file, its matching folder and an attached
// state come together. A whole-disk device leads to the "dos" folder, a partition to the "usb"
// folder.
TEST_F(StorageTest, AutoScanMovesTheImportPathToThePresentStickOnce) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has its own scan";
  struct Case {
    const char* name;
    std::vector<std::string> files, folders;
    const char* usb_storage;  // /proc/scsi/usb-storage-0/0, null for none
    const char* expected;     // null: the path stays
  } cases[] = {
      {"partition", {"/dev/sda1"}, {"/mnt/usb/usb0"}, nullptr, "/mnt/usb/usb0/"},
      {"whole disk", {"/dev/sda"}, {"/mnt/usb/dos0"}, nullptr, "/mnt/usb/dos0/"},
      {"disk before partition", {"/dev/sda", "/dev/sda1"}, {"/mnt/usb/dos0", "/mnt/usb/usb0"}, nullptr,
       "/mnt/usb/dos0/"},
      {"detached", {"/dev/sda1"}, {"/mnt/usb/usb0"}, "   Attached: No\n", nullptr},
      {"no folder", {"/dev/sda1"}, {}, nullptr, nullptr},
      {"no device", {}, {"/mnt/usb/usb0"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own tree, log level and log, so that no device or folder of an earlier
    // case is found. The fixture's tree is not used here.
    TempRoot root;
    ScopedEnv level{"MD2LOGLEVEL", "0"};
    LogInit(kLogName, 1000000);
    ModelLink link;
    WriteFile(root.At("/proc/scsi/scsi"), kOneHost);
    for (const std::string& f : c.files) WriteFile(root.At(f), "x");
    for (const std::string& d : c.folders) std::filesystem::create_directories(root.At(d));
    if (c.usb_storage) WriteFile(root.At("/proc/scsi/usb-storage-0/0"), c.usb_storage);
    UsbAutoScan = 1;
    SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1", IMPORT_PATH_SIZE);
    // Taken after the link and the files are set up, so that only the scan's own blocks count.
    const int32_t blocks = UsedMemPtr;

    EXPECT_EQ(Usb_Auto_Scan(), c.expected ? 1 : 0);
    if (!c.expected) {
      EXPECT_EQ(UsedMemPtr, blocks);
      EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1");
      EXPECT_TRUE(link.Sent().empty());
      continue;
    }
    EXPECT_STREQ(GL_ImportDataPath, c.expected);
    // Sent() also empties the record: the check after the second scan relies on this line having
    // been taken out here.
    EXPECT_EQ(link.Sent(), std::vector<std::string>{std::string("put Info@Operation Setup Data@Import Path#") +
                                                    c.expected});
    EXPECT_EQ(UsedMemPtr, blocks);  // the sent line's queue blocks are freed now, and so is the list
    const std::string log = ReadFile(root.At(kLogName));
    EXPECT_NE(log.find(std::string("] Usb_Auto_Scan() GL_ImportDataPath=") + c.expected + "\n"),
              std::string::npos);
    // The path is valid now: the next scan stops at the stick and frees what it scanned.
    EXPECT_EQ(Usb_Auto_Scan(), 0);
    EXPECT_EQ(UsedMemPtr, blocks);
    EXPECT_TRUE(link.Sent().empty());
  }
}

// Hosts 0, 1 and 2 stand for sda, sdb and sdc. There is no sda device, so host 0 is passed over
// and host 1 wins with /dev/sdb1 and usb1, although host 2 would do as well.
TEST_F(StorageTest, AutoScanTakesTheFirstAttachedOfSeveralSticks) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has its own scan";
  ModelLink link;
  WriteFile(root_.At("/proc/scsi/scsi"),
            "Host: scsi0 Channel: 00 Id: 00 Lun: 00\nHost: scsi1 Channel: 00 Id: 00 Lun: 00\n"
            "Host: scsi2 Channel: 00 Id: 00 Lun: 00\n");
  WriteFile(root_.At("/dev/sdb1"), "x");
  WriteFile(root_.At("/dev/sdc1"), "x");
  Folder("/mnt/usb/usb1");
  Folder("/mnt/usb/usb2");
  UsbAutoScan = 1;
  SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb5/", IMPORT_PATH_SIZE);
  const int32_t blocks = UsedMemPtr;
  EXPECT_EQ(Usb_Auto_Scan(), 1);
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1/");
  EXPECT_EQ(link.Sent().size(), 1u);
  EXPECT_EQ(UsedMemPtr, blocks);
  // The second stick is the import path: still valid, the scan stops there and frees its list.
  SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb2/", IMPORT_PATH_SIZE);
  // usb1 is present too and comes earlier in the list, so a scan that simply took the first hit
  // would move the path back and return 1.
  EXPECT_EQ(Usb_Auto_Scan(), 0);
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb2/");
  EXPECT_EQ(UsedMemPtr, blocks);
  EXPECT_TRUE(link.Sent().empty());
}

// ---- Mount and media tables ------------------------------------------------------------------------

TEST_F(StorageTest, MountTableListsTheNamesOfAutoMiscUpToThirtyTwo) {
  // The comment line, the line that starts with a blank and the line with only a tab give no
  // entry, so usb0 becomes entry 0.
  std::string text = "#x\n y\nusb0 -fstype=vfat :/dev/sda1\n\t\n";
  // With usb0 this makes 34 names for 32 places. Entry i holds name i, so entry 31 is name31, and
  // name32 and name33 are dropped.
  for (int i = 1; i <= 33; ++i) text += "name" + std::to_string(i) + " -fstype=auto :/dev/x\n";
  WriteFile(root_.At("/etc/auto.misc"), text);
  const UsbMountEntry* table = Usb_ListMountPoints();
  EXPECT_STREQ(table[0].mount, "/mnt/usb/usb0");
  EXPECT_STREQ(table[1].mount, "/mnt/usb/name1");
  EXPECT_STREQ(table[31].mount, "/mnt/usb/name31");
  EXPECT_EQ(table[0].size, 0);
  EXPECT_STREQ(table[0].device, "");
  EXPECT_EQ(FileCounter_Get(), 0);  // the file lamp is off again

  // A name too long for the folder is cut to 31 characters; a missing file empties the table.
  WriteFile(root_.At("/etc/auto.misc"), std::string(40, 'n') + " x\n");
  // "/mnt/usb/" takes 9 characters, which leaves 22 of the 31 for the name.
  EXPECT_EQ(std::string(Usb_ListMountPoints()[0].mount), "/mnt/usb/" + std::string(22, 'n'));
  std::filesystem::remove(root_.At("/etc/auto.misc"));
  EXPECT_STREQ(Usb_ListMountPoints()[0].mount, "");
}

TEST_F(StorageTest, MediaTableMarksPresentAndAbsentSticksAndReadsMountedOnes) {
  ShellRecorder shell;
  // The digit selects the device letter: 0 gives sda, 1 gives sdb and 8 gives sdi. usb9, usbx and
  // usb10 are not single digits from 0 to 8 and get no entry, so six names fill three rows without
  // gaps.
  WriteFile(root_.At("/etc/auto.misc"), "usb0 -fstype=vfat :/dev/sda1\nusb1 x\nusb9 x\nusbx x\nusb10 x\nusb8 x\n");
  WriteFile(root_.At("/dev/sda"), "b");
  const UsbMountEntry* table = Usb_CheckMedia();
  EXPECT_STREQ(table[0].mount, "/mnt/usb/usb0");
  EXPECT_STREQ(table[0].device, "==");  // the stick answers to its "dos" folder: not mounted here
  EXPECT_STREQ(table[1].mount, "/mnt/usb/usb1");
  EXPECT_STREQ(table[1].device, "--");
  EXPECT_STREQ(table[2].mount, "/mnt/usb/usb8");  // the ninth port, /dev/sdi
  EXPECT_STREQ(table[2].device, "--");
  EXPECT_STREQ(table[3].mount, "");
  // Only the stick with a device is looked up with df. The "dos" folder is asked first, and since
  // that command succeeds the "usb" folder is not asked.
  EXPECT_EQ(shell.Commands(), std::vector<std::string>{"/bin/df --block-size=1024 /mnt/usb/dos0"});
  EXPECT_TRUE(Logged("USB media check (/dev/sda): Exist"));
  EXPECT_TRUE(Logged("USB media check (/dev/sdb): None"));
  EXPECT_TRUE(Logged("USB media check (/dev/sdi): None"));

  // An empty device file is absent; with no device at all the stick is absent.
  WriteFile(root_.At("/dev/sda"), "");
  EXPECT_STREQ(Usb_CheckMedia()[0].device, "--");
  std::filesystem::remove(root_.At("/dev/sda"));
  EXPECT_STREQ(Usb_CheckMedia()[0].device, "--");

  // A mounted "dos" stick takes its line of df's output; the output file is removed after.
  WriteFile(root_.At("/etc/auto.misc"), "dos0 x\ndos1 x\n");
  WriteFile(root_.At("/dev/sda"), "b");
  WriteFile(root_.At("/dev/sdb"), "b");
  // The test puts df's output in place itself, before the call. It has a line for dos0 only, so
  // dos1 finds nothing to read.
  WriteFile(root_.At(GL_TempFile),
            "Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sda1 1000 200 800 20% /mnt/usb/dos0\n");
  table = Usb_CheckMedia();
  EXPECT_STREQ(table[0].device, "/dev/sda1");
  EXPECT_EQ(table[0].size, 1000);
  EXPECT_EQ(table[0].used, 200);
  EXPECT_EQ(table[0].available, 800);
  EXPECT_STREQ(table[0].mount, "/mnt/usb/dos0");
  EXPECT_STREQ(table[1].mount, "");  // mounted, but nothing to read: no entry
  EXPECT_FALSE(FileExists(root_.At(GL_TempFile)));

  // A "usb" stick whose "dos" folder is not mounted is looked up under its own name.
  shell.SetResult(1);
  WriteFile(root_.At("/etc/auto.misc"), "usb0 x\n");
  // The record still holds the earlier commands, so the comparison below starts after them.
  const size_t before = shell.Commands().size();
  EXPECT_STREQ(Usb_CheckMedia()[0].device, "==");
  // begin() and end() come from two separate calls, so Commands() must return a reference to one
  // vector and not a copy.
  EXPECT_EQ(std::vector<std::string>(shell.Commands().begin() + before, shell.Commands().end()),
            (std::vector<std::string>{"/bin/df --block-size=1024 /mnt/usb/dos0",
                                      "/bin/df --block-size=1024 /mnt/usb/usb0"}));
}

// ---- File server -----------------------------------------------------------------------------------

TEST_F(StorageTest, MountTestsTheServerThenMounts) {
  ShellRecorder shell;
  ExecRecorder exec;
  // Only the last line names both udp and nfs, and that is what lets the mount go on.
  exec.output = "   program vers proto   port\n    100000    2   tcp    111  portmapper\n"
                "    100003    3   udp   2049  nfs\n";
  SafeStrCopy(NfsServerAddress, "10.0.0.5", NFS_SERVER_SIZE);
  PnlModelType = 2;  // PnlModel_IsNot148
  EXPECT_EQ(Nfs_Mount(), 0);
  EXPECT_EQ(NfsMounted, 1);
  // swmenu4 uses a fixed option text without "tcp"; the other build takes its options from
  // GL_NFS_Option.
  const char* mount = build::FourMe ? "/bin/mount -t nfs 10.0.0.5:/qtrfiles /var/nfs -o retrans=5,soft"
                                    : "/bin/mount -t nfs 10.0.0.5:/qtrfiles /var/nfs -o retrans=5,soft,tcp";
  // The order matters: the folder must exist and the old export be gone before the server is
  // tested, and the mount comes last.
  EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"/bin/mkdir -p /var/nfs", "/bin/umount /var/nfs",
                                                        "/bin/ping -c 1 -w 3 10.0.0.5", mount}));
  EXPECT_EQ(exec.calls, (std::vector<std::vector<std::string>>{{"rpcinfo", "-p", "10.0.0.5"}}));
  EXPECT_TRUE(Logged("NFS Mount: /bin/ping -c 1 -w 3 10.0.0.5"));
  // The logged line shows a pipeline, but the recorded call is rpcinfo alone: the udp and nfs
  // filter is applied to the captured output. The logged result is 0 when a line matches and 1
  // when none does.
  EXPECT_TRUE(Logged("NFS Mount: rpcinfo -p 10.0.0.5 | grep udp | grep nfs"));
  EXPECT_TRUE(Logged("NFS Mount: --> 0"));
  EXPECT_TRUE(Logged(std::string("NFS Mount: ") + mount));

  // Another panel model pings without the deadline.
  PnlModelType = 1;
  EXPECT_EQ(Nfs_Mount(), 0);
  // The first mount recorded commands 0 to 3. The second adds mkdir as 4 and umount as 5, so its
  // ping is 6.
  EXPECT_EQ(shell.Commands()[6], "/bin/ping -c 1 10.0.0.5");
}

TEST_F(StorageTest, AServerWithoutNfsOverUdpIsNotMounted) {
  ShellRecorder shell;
  ExecRecorder exec;
  SafeStrCopy(NfsServerAddress, "nas-1.studio", NFS_SERVER_SIZE);
  PnlModelType = 2;
  // The second output contains both nfs and udp, but on different lines, so a search over the
  // whole text would accept it wrongly.
  for (const char* output : {"", "    100003    3   tcp   2049  nfs\n    100000    2   udp    111  portmapper\n"}) {
    SCOPED_TRACE(output);
    exec.output = output;
    // Set before each attempt so that the 0 below shows a failed mount clearing the flag.
    NfsMounted = 1;
    EXPECT_EQ(Nfs_Mount(), -1);
    EXPECT_EQ(NfsMounted, 0);
  }
  // "/bin/umount" does not contain "/bin/mount", so the unmount commands do not trip this check.
  for (const std::string& command : shell.Commands()) EXPECT_EQ(command.find("/bin/mount"), std::string::npos);
  EXPECT_TRUE(Logged("NFS Mount: --> 1"));

  // A server that does not answer the ping is not asked for its services.
  shell.SetResult(1);
  exec.calls.clear();
  EXPECT_EQ(Nfs_Mount(), -1);
  EXPECT_TRUE(exec.calls.empty());
  // mkdir and umount fail here as well, yet the ping is reached: only its own result stops the
  // mount.
  EXPECT_EQ(shell.Commands().back(), "/bin/ping -c 1 -w 3 nas-1.studio");
}

TEST_F(StorageTest, AnUnsafeServerAddressOrOptionRunsOnlyTheUnmount) {
  ShellRecorder shell;
  ExecRecorder exec;
  // A good answer from the server, so that a refusal can come only from the address or the option.
  exec.output = "100003 3 udp 2049 nfs\n";
  // Copied now, because the loop over the options overwrites GL_NFS_Option, while the log line
  // checked at the end was written with the original text.
  const std::string option = build::FourMe ? "retrans=5,soft" : GL_NFS_Option;
  // Besides shell characters, an empty text, an inner blank and a leading dash are refused: a
  // blank would split the argument, and a dash would make it read as an option.
  for (const char* address : {"1.2.3.4;reboot", "", "-oProxyCommand=x", "a b", "10.0.0.5|sh", "x$(id)"}) {
    SCOPED_TRACE(address);
    SafeStrCopy(NfsServerAddress, address, NFS_SERVER_SIZE);
    NfsMounted = 1;
    EXPECT_EQ(Nfs_Mount(), -1);
    EXPECT_EQ(NfsMounted, 0);
  }
  if (!build::FourMe) {
    SafeStrCopy(NfsServerAddress, "10.0.0.5", NFS_SERVER_SIZE);
    // The address is valid again, so each refusal comes from the option. swmenu4 skips this part
    // because its options are fixed.
    for (const char* option : {"soft;reboot", "", "-o", "soft tcp"}) {
      SCOPED_TRACE(option);
      SafeStrCopy(GL_NFS_Option, option, GL_NFS_OptionSize);
      EXPECT_EQ(Nfs_Mount(), -1);
    }
  }
  // The old export is unmounted before the address is judged; nothing carries the address.
  ASSERT_FALSE(shell.Commands().empty());
  // Each refused call leaves the same two commands, so even positions are mkdir and odd ones
  // umount.
  for (size_t i = 0; i < shell.Commands().size(); ++i)
    EXPECT_EQ(shell.Commands()[i], i % 2 == 0 ? "/bin/mkdir -p /var/nfs" : "/bin/umount /var/nfs");
  EXPECT_TRUE(exec.calls.empty());
  EXPECT_TRUE(Logged("NFS Mount: server [1.2.3.4;reboot] or option [" + option + "] refused"));
}

TEST_F(StorageTest, UnmountResetsTheFilePanes) {
  // Every command returns 1, as when nothing is mounted. The unmount still returns 0 and resets
  // its state; the failure shows only in the log.
  ShellRecorder shell(1);
  NfsMounted = 1;
  // Each pane is disturbed in a different field, so the reset has to reach all panes and their
  // remembered folders.
  FilePaneState[0].device = FMEM_DEVICE_NETWORK;
  FilePaneState[0].label = "Network";
  SafeStrCopy(FilePaneState[1].directory, "SHOW1", FILE_DIR_SIZE);
  SafeStrCopy(FilePaneState[2].remembered[2], "SHOW2", FILE_DIR_SIZE);
  EXPECT_EQ(Nfs_Unmount(), 0);
  EXPECT_EQ(NfsMounted, 0);
  EXPECT_EQ(shell.Commands(), std::vector<std::string>{"/bin/umount /var/nfs"});
  EXPECT_TRUE(Logged("NFS Unmount: /bin/umount /var/nfs"));
  EXPECT_TRUE(Logged("NFS Unmount: --> 1"));
  // The middle pane goes back to the disk, the outer two to the register. If FILE_PANES grows,
  // both tables need new entries, as missing ones become 0 and null.
  const int32_t devices[FILE_PANES] = {FMEM_DEVICE_REGISTER, FMEM_DEVICE_HDD, FMEM_DEVICE_REGISTER};
  const char* labels[FILE_PANES] = {"Register", build::FourMe ? "Local Disk" : "HDD", "Register"};
  for (int32_t i = 0; i < FILE_PANES; ++i) {
    EXPECT_EQ(FilePaneState[i].device, devices[i]);
    EXPECT_STREQ(FilePaneState[i].label, labels[i]);
    EXPECT_STREQ(FilePaneState[i].directory, "SYSTEM");
    for (const auto& dir : FilePaneState[i].remembered) EXPECT_STREQ(dir, "SYSTEM");
  }
}

// ---- Data ports -------------------------------------------------------------------------------------

TEST_F(StorageTest, DataPortAnswersSetTheSwitchersStatus) {
  ModelLink link;
  const std::string item = "File@Status@FM Data Port Status@SWR1";
  struct Case {
    std::string path;
    const char* value;  // after the server's id
    int32_t expected;
  } cases[] = {
      {item, ",3", 3},
      {"File@Status@FM Data Port Status", ",4", 0},  // three parts
      {item, "", 0},                                  // one value part
      {"File@Status@FM Data Port Status@SWR2", ",4", 0},  // no such switcher in use
      {item + "@d", ",4", 0},  // the fourth part is not a switcher's name
  };
  // Each query gets a new server id, so an answer cannot be matched to an earlier query.
  int32_t id = 5000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared so that the 3 from the first case cannot pass as a later answer.
    SwrDataPortStatus[0] = 0;
    EXPECT_EQ(DataPort_QueryStatus(), 0);
    const std::vector<std::string> sent = link.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // What follows this head is the local id, which the reply has to repeat.
    const std::string head = "put " + item + "#L";
    ASSERT_EQ(sent[0].compare(0, head.size(), head), 0) << sent[0];
    const std::string server_id = std::to_string(++id);
    // The first line ties the local id to the server's, the second brings the status under the
    // server's id. With local id 7 in the first case, "#L7,5001" is followed by "#5001,3", and the
    // status becomes 3. Only the second line uses the case's path.
    link.Feed({item + "#L" + sent[0].substr(head.size()) + "," + server_id, c.path + "#" + server_id + c.value});
    EXPECT_EQ(SwrDataPortStatus[0], c.expected);
  }
  // Called directly with a null first argument, the callback still returns 0.
  EXPECT_EQ(DataPort_StatusCallback(nullptr, "x,1", 0), 0);
}
