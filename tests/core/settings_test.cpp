// md2.ini: key matching, values, DME presets, echo lines, defaults and a missing file.
#include "core/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/build_config.h"
#include "core/log.h"
#include "tests/support/fixtures.h"

namespace {

// Writes md2.ini into a fresh working folder, reads it and returns what Ini_Load printed.
class IniTest : public ::testing::Test {
 protected:
  std::string Load(const std::string& text, int32_t* result = nullptr) {
    WriteFile(dir_.Path() + "/md2.ini", text);
    testing::internal::CaptureStdout();
    int32_t r = Ini_Load();
    std::string out = testing::internal::GetCapturedStdout();
    if (result) *result = r;
    return out;
  }
  ScopedWorkDir dir_;
};

TEST_F(IniTest, ChatteringTimeLineIsMatchedExactly) {
  const std::string long_comment = "#" + std::string(254, 'a');  // fills one 255-character read
  struct Case {
    std::string ini;
    std::string echo;
    int32_t value;
  } cases[] = {
      {"ChatteringTime=50\r\n", "md2.ini: GL_ChatteringTime = [50]\n", 50},
      {"ChatteringTime=50", "md2.ini: GL_ChatteringTime = [50]\n", 50},
      {" ChatteringTime=50\n", "", 130},
      {"ChatteringTime =50\n", "", 130},
      {"chatteringtime=50\n", "", 130},
      {"#ChatteringTime=50\n", "", 130},
      {" #ChatteringTime=50\n", "", 130},
      {"ChatteringTime\n", "", 130},
      {"ChatteringTime", "", 130},
      {"=50\n", "", 130},
      // The value is read as atoi does: leading blanks and a sign, up to the first non-digit.
      {"ChatteringTime= 50\n", "md2.ini: GL_ChatteringTime = [50]\n", 50},
      {"ChatteringTime=-20x\n", "md2.ini: GL_ChatteringTime = [-20]\n", -20},
      {"ChatteringTime=99999999999\n", "md2.ini: GL_ChatteringTime = [2147483647]\n", INT32_MAX},
      {"ChatteringTime=40\nChatteringTime=50\n",
       "md2.ini: GL_ChatteringTime = [40]\nmd2.ini: GL_ChatteringTime = [50]\n", 50},
      // The rest of an over-long line is read as a line of its own.
      {long_comment + "ChatteringTime=50\n", "md2.ini: GL_ChatteringTime = [50]\n", 50},
  };
  for (const Case& c : cases) {
    GL_ChatteringTime = 130;
    EXPECT_EQ(Load(c.ini), c.echo) << c.ini;
    EXPECT_EQ(GL_ChatteringTime, c.value) << c.ini;
  }
}

TEST_F(IniTest, NumberAndTextValues) {
  EXPECT_EQ(Load("DebugMode=abc\n"), "md2.ini: GL_DebugMode = [0]\n");
  EXPECT_EQ(GL_DebugMode, 0);

  EXPECT_EQ(Load("LoopCounter=12a\n"), "md2.ini: GL_LoopCounter = [12]\n");
  EXPECT_EQ(GL_LoopCounter, 12);

  const std::string host(70, 'h');
  EXPECT_EQ(Load("I/FAddress=" + host + "\n"),
            "md2.ini: GL_ServerAddress = [" + host.substr(0, 63) + "]\n");
  EXPECT_EQ(std::string(GL_ServerAddress), host.substr(0, 63));

  EXPECT_EQ(Load("I/FAddress=a=b#c\n"), "md2.ini: GL_ServerAddress = [a=b#c]\n");
  EXPECT_STREQ(GL_ServerAddress, "a=b#c");

  EXPECT_EQ(Load("TempFile=\n"), "md2.ini: GL_TempFile = []\n");
  EXPECT_STREQ(GL_TempFile, "");

  EXPECT_EQ(Load("LogFileName= /var/log2/md2.log \n"),
            "md2.ini: GL_LogFileName = [ /var/log2/md2.log ]\n");
  EXPECT_STREQ(GL_LogFileName, " /var/log2/md2.log ");

  const std::string options(40, 'o');
  if (build::FourMe) {
    EXPECT_EQ(Load("NFSMountOption=" + options + "\nFormatCommand=fmt\n"), "");
    EXPECT_STREQ(GL_NFS_Option, "retrans=5,soft,tcp");
    EXPECT_STREQ(GL_FormatCommand, "");
  } else {
    EXPECT_EQ(Load("NFSMountOption=" + options + "\n"),
              "md2.ini: GL_NFS_Option = [" + options.substr(0, 31) + "]\n");
    EXPECT_EQ(std::string(GL_NFS_Option), options.substr(0, 31));
  }
}

TEST_F(IniTest, DmePresetsNeedDebugModeEarlierInTheFile) {
  struct Case {
    const char* ini;
    const char* echo;
    int32_t model;
  } cases[] = {
      {"DMEDebugModel1=3\nDMEDebugMode=1\n", "md2.ini: DMEDebugMode = [1]\n", 0},
      {"DMEDebugMode=1\nDMEDebugModel1=3\n",
       "md2.ini: DMEDebugMode = [1]\nmd2.ini: GL_DmeModel[0] = [3]\n", 3},
      {"DMEDebugMode=0\nDMEDebugModel1=3\n", "md2.ini: DMEDebugMode = [0]\n", 0},
      {"DMEDebugMode=1\nDMEDebugMode=0\nDMEDebugModel1=3\n",
       "md2.ini: DMEDebugMode = [1]\nmd2.ini: DMEDebugMode = [0]\n", 0},
  };
  for (const Case& c : cases) {
    GL_DmeModel[0] = 0;
    EXPECT_EQ(Load(c.ini), c.echo) << c.ini;
    EXPECT_EQ(GL_DmeModel[0], c.model) << c.ini;
  }
  // The gate lasts one reading only.
  EXPECT_EQ(Load("DMEDebugRefCH=5\n"), "");
  EXPECT_EQ(SYS_DMEReference, 0);
}

TEST_F(IniTest, EveryKeyIsAppliedAndEchoed) {
  std::string ini =
      "# panel settings\n"
      "I/FAddress=192.168.0.10\n"
      "ChatteringTime=80\n"
      "RegistDataPath=/mnt/data/reg/\n"
      "TempFile=/var/tmp/x.tmp\n"
      "FormatCommand=/sbin/fmt\n"
      "DebugMode=1\n"
      "LogFileName=/var/log2/md2.log\n"
      "LoopCounter=1\n"
      "NextVersion=2\n"
      "LogLevel=3\n"
      "DMEDebugMode=1\n"
      "DMEDebugSdiIF1=4\n"
      "DMEDebugSdiIF2=5\n"
      "DMEDebugModel1=6\n"
      "DMEDebugModel2=7\n"
      "DMEDebugRefCH=8\n"
      "InitialReadPopupDisable=1\n"
      "ContinuousLoad=2000\n"
      "UtilCommand=1\n"
      "EmergencyMode=0\n"
      "NFSMountOption=retrans=3,hard\n";
  std::string want =
      "md2.ini: GL_ServerAddress = [192.168.0.10]\n"
      "md2.ini: GL_ChatteringTime = [80]\n"
      "md2.ini: GL_RegistDataPath = [/mnt/data/reg/]\n"
      "md2.ini: GL_TempFile = [/var/tmp/x.tmp]\n";
  if (!build::FourMe) want += "md2.ini: GL_FormatCommand = [/sbin/fmt]\n";
  want +=
      "md2.ini: GL_DebugMode = [1]\n"
      "md2.ini: GL_LogFileName = [/var/log2/md2.log]\n"
      "md2.ini: GL_LoopCounter = [1]\n"
      "md2.ini: GL_NextVersion = [2]\n"
      "md2.ini: Log Level = [3]\n"
      "md2.ini: DMEDebugMode = [1]\n"
      "md2.ini: GL_DmeSdiIF[0] = [4]\n"
      "md2.ini: GL_DmeSdiIF[1] = [5]\n"
      "md2.ini: GL_DmeModel[0] = [6]\n"
      "md2.ini: GL_DmeModel[1] = [7]\n"
      "md2.ini: SYS_DMEReference = [8]\n"
      "md2.ini: GL_InitialReadPopupDisable = [1]\n"
      "md2.ini: GL_ContinuousLoad = [2000]\n"
      "md2.ini: GL_UtilCommand = [1]\n"
      "md2.ini: GL_EmergencyMode = [0]\n";
  if (!build::FourMe) want += "md2.ini: GL_NFS_Option = [retrans=3,hard]\n";

  int32_t result = -1;
  EXPECT_EQ(Load(ini, &result), want);
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(GL_ServerAddress, "192.168.0.10");
  EXPECT_EQ(GL_ChatteringTime, 80);
  EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/reg/");
  EXPECT_STREQ(GL_TempFile, "/var/tmp/x.tmp");
  EXPECT_STREQ(GL_FormatCommand, build::FourMe ? "" : "/sbin/fmt");
  EXPECT_EQ(GL_DebugMode, 1);
  EXPECT_STREQ(GL_LogFileName, "/var/log2/md2.log");
  EXPECT_EQ(GL_LoopCounter, 1);
  EXPECT_EQ(GL_NextVersion, 2);
  EXPECT_EQ(GL_DmeSdiIF[0], 4);
  EXPECT_EQ(GL_DmeSdiIF[1], 5);
  EXPECT_EQ(GL_DmeModel[0], 6);
  EXPECT_EQ(GL_DmeModel[1], 7);
  EXPECT_EQ(SYS_DMEReference, 8);
  EXPECT_EQ(GL_InitialReadPopupDisable, 1);
  EXPECT_EQ(GL_ContinuousLoad, 2000);
  EXPECT_EQ(GL_UtilCommand, 1);
  EXPECT_EQ(GL_EmergencyMode, 0);
  EXPECT_STREQ(GL_NFS_Option, build::FourMe ? "retrans=5,soft,tcp" : "retrans=3,hard");
}

TEST_F(IniTest, EmptyFileKeepsEveryDefault) {
  int32_t result = -1;
  EXPECT_EQ(Load("", &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_STREQ(GL_ServerAddress, "");
  EXPECT_EQ(GL_ChatteringTime, 130);
  EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/");
  EXPECT_STREQ(GL_TempFile, "/var/tmp/__md2__.tmp");
  EXPECT_STREQ(GL_FormatCommand, "");
  EXPECT_EQ(GL_DebugMode, 0);
  EXPECT_STREQ(GL_LogFileName, build::FourMe ? "/var/log2/md2.log" : "");
  EXPECT_EQ(GL_LoopCounter, 0);
  EXPECT_EQ(GL_NextVersion, 0);
  EXPECT_EQ(GL_DmeSdiIF[0], 0);
  EXPECT_EQ(GL_DmeModel[0], 0);
  EXPECT_EQ(SYS_DMEReference, 0);
  EXPECT_EQ(GL_InitialReadPopupDisable, 0);
  EXPECT_EQ(GL_ContinuousLoad, 0);
  EXPECT_EQ(GL_UtilCommand, 0);
  EXPECT_EQ(GL_EmergencyMode, build::FourMe ? 0 : 1);
  EXPECT_STREQ(GL_NFS_Option, "retrans=5,soft,tcp");
}

TEST_F(IniTest, TempFileAndDataPathDefaultsReturnOnEveryReading) {
  Load("TempFile=/tmp/a\nRegistDataPath=/tmp/b/\n");
  EXPECT_STREQ(GL_TempFile, "/tmp/a");
  Load("");
  EXPECT_STREQ(GL_TempFile, "/var/tmp/__md2__.tmp");
  EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/");
}

TEST(IniLoad, MissingFileIsReported) {
  ScopedWorkDir empty;
  GL_TempFile[0] = 'x';
  GL_TempFile[1] = '\0';
  testing::internal::CaptureStdout();
  EXPECT_EQ(Ini_Load(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Can't open md2.ini\n");
  EXPECT_STREQ(GL_TempFile, "/var/tmp/__md2__.tmp");
  EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/");
}

TEST_F(IniTest, LogLevelSetsTheLogThreshold) {
  EXPECT_EQ(Load("LogLevel=5x\n"), "md2.ini: Log Level = [5]\n");
  // A switched-off category answers 2 only for lines that pass the threshold.
  Log_SetCategory(7, 0);
  EXPECT_EQ(Log(4, 7, "below"), 1);
  EXPECT_EQ(Log(5, 7, "at"), 2);
}

}  // namespace
