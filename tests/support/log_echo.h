// What the program's log echoes in tests, and how often a text stands in it.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/settings.h"

// How often part stands in text (places may overlap).
inline int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What the log echoes on standard output (debug mode) while fn runs; the mode is put back after.
template <class F>
std::string LogEcho(F fn) {
  const int32_t debug = GL_DebugMode;
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  fn();
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  GL_DebugMode = debug;
  return out;
}
