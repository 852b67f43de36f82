// The record manager's one entry point. Every outcome is a status code (engine_codes.h); the call
// never throws. Work is serialised process-wide; sessions are told apart by bytes 12-15 of the
// client id. The process-wide lock is held for the whole call, also while the call waits for
// another process (a record lock with a wait bias, up to about a second; SQLite's busy timeout on
// a file another process writes, about a second per statement): every other session of the
// process, on every thread, stalls until that wait ends. The caller owns every buffer; the engine keeps no pointer to any of them after the
// call returns, and identifies an open file by the content of the position block, not its address.
#pragma once

#include <cstdint>

extern "C" int16_t BTRCALLID(uint16_t operation, void* positionBlock, void* dataBuffer,
                             uint32_t* dataLength, void* keyBuffer, uint8_t keyLength,
                             int8_t keyNumber, void* clientId);
