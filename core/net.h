// Text and binary command channels to the menu server.
#pragma once
#include <cstdint>

// Text channel (host, port + 1): one command line per queued node, value lines back.
int32_t Net_Init();
int32_t Net_SendCommand(const char* text);
int32_t Net_SendCommandF(const char* format, ...) __attribute__((format(printf, 1, 2)));
int32_t send_client_command();
const char* Net_ReceiveCommand();
int32_t NetPoll();

// Binary channel (host, port): frames of u16 length (n + 7), u8 command, u32 argument, n data bytes,
// u16 0xFFFF, little-endian.
constexpr int32_t NET_BIN_MAX_DATA = 1024;
int32_t Net_SendBinCommand(uint8_t command, uint32_t argument, const void* data, int32_t n);
int32_t send_client_bincommand();
