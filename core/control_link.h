// Control link to the local launcher (127.0.0.1:10100).
#pragma once
#include <cstdint>

constexpr int32_t CTL_LAUNCHER_PORT = 10100;
constexpr int32_t CTL_PANEL_ID_SIZE = 16;
constexpr int32_t CTL_BUFFER_SIZE = 1024;
constexpr int32_t CTL_CAPTION_PART_SIZE = 256;

// The panel id of the command line, named in every line sent (empty when none was given).
extern char CtlPanelId[CTL_PANEL_ID_SIZE];
// Window caption parts set by "Connect#a@b" and "TopMenu#a".
extern char CtlCaptionA[CTL_CAPTION_PART_SIZE];
extern char CtlCaptionB[CTL_CAPTION_PART_SIZE];

// The port that start-up connects to: CTL_LAUNCHER_PORT unless a test moved it.
int32_t Ctl_LauncherPort();
void Ctl_SetLauncherPort(int32_t port);

// Connects (blocking) and sends "connect"; a failed connect is not reported. Returns 0.
int32_t Ctl_Connect(const char* host, int32_t port);
// Sends "<panel id>:0:<CurrentPageId %08x>:<word>\n"; the byte count sent, or the error result.
int32_t Ctl_Send(const char* word);
// The next message from the launcher (its text up to "\n", less one "\r"), or null. At most one
// receive per call; a message stays valid until the next call.
const char* Ctl_Receive();
// 1 when the link consumed the message itself, 0 when it is to be dispatched as an item.
int32_t Ctl_HandleLine(const char* message);
int32_t Ctl_Close();
int32_t Ctl_Socket();
