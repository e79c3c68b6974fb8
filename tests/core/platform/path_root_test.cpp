// The path root: absolute device paths move under the root, relative ones stay.
#include "core/platform/path_root.h"

#include <gtest/gtest.h>

TEST(PathRoot, ResolvesOnlyAbsolutePaths) {
  struct Case { const char* root; const char* path; const char* want; } cases[] = {
      {"", "/mnt/data/.setuplock", "/mnt/data/.setuplock"},
      {"/tmp/r", "/mnt/data/.setuplock", "/tmp/r/mnt/data/.setuplock"},
      {"/tmp/r/", "/var/log/md2err.log", "/tmp/r/var/log/md2err.log"},
      {"/tmp/r", "md2.ini", "md2.ini"},
      {"/tmp/r", "graphics/ptn/1.bmp", "graphics/ptn/1.bmp"},
  };
  for (const auto& c : cases) {
    PathRoot_Set(c.root);
    EXPECT_EQ(DevicePath(c.path), c.want) << c.root << " " << c.path;
  }
  PathRoot_Set(nullptr);
  EXPECT_EQ(DevicePath(nullptr), "");
}

TEST(PathRoot, FixedBufferIsCutAndTerminated) {
  PathRoot_Set("/tmp/root");
  char buf[12];
  DevicePath_Into(buf, "/mnt/data/x", sizeof buf);
  EXPECT_STREQ(buf, "/tmp/root/m");
  PathRoot_Set(nullptr);
}
