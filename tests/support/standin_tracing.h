// Switches the stand-ins' call trace (StandinModel().calls) on while it lives, for the tests and
// fixtures that read it; they may nest.
#pragma once
#include "core/standin_trace.h"

class StandinTracing {
 public:
  StandinTracing() { ++StandinModel().tracing; }
  ~StandinTracing() { --StandinModel().tracing; }
  StandinTracing(const StandinTracing&) = delete;
  StandinTracing& operator=(const StandinTracing&) = delete;
};
