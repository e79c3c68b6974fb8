// A record of the widget messages (LMSG codes) dispatched while a test runs, with their arguments,
// for the services that report changes by posting them. Texts among the arguments are valid only
// during the dispatch, so the record keeps the raw words.
#pragma once
#include <cstdint>
#include <vector>

#include "core/dispatch.h"

struct PostedMessage {
  uint32_t code;
  intptr_t a, b, c, d;
};

inline std::vector<PostedMessage>& PostedMessages() {
  static std::vector<PostedMessage> messages;
  return messages;
}

// A listener that records every widget message it is offered (the page tests' listeners do).
inline int32_t RecordPostedMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code > LMSG_BASE) PostedMessages().push_back({code, a, b, c, d});
  return 0;
}

// The recorded messages of one code, in order.
inline std::vector<PostedMessage> PostedOf(uint32_t code) {
  std::vector<PostedMessage> out;
  for (const PostedMessage& m : PostedMessages())
    if (m.code == code) out.push_back(m);
  return out;
}

// Whether a message with that code and first three arguments was recorded.
inline bool WasPosted(uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  for (const PostedMessage& m : PostedMessages())
    if (m.code == code && m.a == a && m.b == b && m.c == c) return true;
  return false;
}
