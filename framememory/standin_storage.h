// What the stand-in of the file layer's unit check answers, so that tests can give the answer a
// unit's file service would. Goes when the file layer is built.
#pragma once
#include <string>

struct StandinFileCheckAnswer {
  bool answer = false;  // false: the callback is never called, as on this platform
  std::string path;
  std::string value;
};

inline StandinFileCheckAnswer& StandinFileCheck() {
  static StandinFileCheckAnswer answer;
  return answer;
}
