// The operations behind the call, one function each. Each returns a status or throws EngineError;
// the call boundary (record_manager.cpp) resolves the handle, serialises and catches.
#pragma once

#include <cstdint>

#include "engine/session_table.h"

namespace brennic::engine {

struct Call {
  uint16_t op = 0;
  uint8_t* block = nullptr;
  uint8_t* data = nullptr;
  uint32_t* dataLength = nullptr;
  uint8_t* key = nullptr;
  uint8_t keyLength = 0;
  int8_t keyNumber = 0;
  uint32_t session = 0;
  uint16_t lockBias = 0;  // 100..400 on a get that also locks the record it finds
};

// file_ops.cpp
int16_t OpOpen(Engine& engine, Call& c);
int16_t OpClose(Engine& engine, Handle& h, Call& c);
int16_t OpCreate(Engine& engine, Call& c);
int16_t OpStat(Handle& h, Call& c);
int16_t OpVersion(Call& c);
int16_t OpStop(Engine& engine, Call& c);

// owner.cpp
int16_t CheckOwnerAtOpen(const FileMeta& meta, const uint8_t* name, uint32_t length);

// record_ops.cpp
int16_t OpInsert(Handle& h, Call& c);
int16_t OpUpdate(Handle& h, Call& c);
int16_t OpDelete(Handle& h, Call& c);

// navigation.cpp
int16_t OpGetByKey(Handle& h, Call& c);  // operations 5 to 11
int16_t OpGetPosition(Handle& h, Call& c);
int16_t OpGetDirect(Handle& h, Call& c);

// currency.cpp: what a get or write leaves in the handle and the caller's buffers.
void SetCurrency(Handle& h, int keyNumber, uint32_t position, int64_t version,
                 const uint8_t* record);
// Copies the record into the data buffer: 22 when it does not fit (as much as fits is copied).
int16_t ReturnRecord(Call& c, const uint8_t* record, size_t size);
// Writes the record's value of key k into the key buffer (as much as the buffer holds).
void ReturnKey(const Handle& h, Call& c, int k, const uint8_t* record);

}  // namespace brennic::engine
