// The operations behind the call, one function each. Each returns a status or throws EngineError;
// the call boundary (record_manager.cpp) resolves the handle, serialises and catches.
#pragma once

#include <cstdint>
#include <string>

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
// 0, or 51 when the name does not open the file; readOnly is set when the owner mode allows
// reading without the name and none was given.
int16_t CheckOwnerAtOpen(FileConnection& f, const uint8_t* name, uint32_t length, bool& readOnly);
int16_t OpSetOwner(Handle& h, Call& c);
int16_t OpClearOwner(Handle& h, Call& c);

// extended_get.cpp: operations 36 and 37.
int16_t OpGetExtended(Handle& h, Call& c);
// insert_extended.cpp
int16_t OpInsertExtended(Handle& h, Call& c);
// supplemental_index.cpp
int16_t OpCreateIndex(Engine& engine, Handle& h, Call& c);
int16_t OpDropIndex(Engine& engine, Handle& h, Call& c);
// percentages.cpp
int16_t OpGetByPercentage(Handle& h, Call& c);
int16_t OpFindPercentage(Handle& h, Call& c);
// stat_extended.cpp. h is nullptr for a block without a handle (a failed open's block).
int16_t OpStatExtended(Engine& engine, Handle* h, Call& c);

// record_ops.cpp
// 22 unless length is a valid record length of the file.
int16_t CheckRecordLength(const FileMeta& m, const uint8_t* data, uint32_t length);
// Inserts record (assigning autoincrement values in it) inside an open write unit; returns its
// position. A duplicate is noted in the handle.
uint32_t InsertRecord(Handle& h, std::string& record);
int16_t OpInsert(Handle& h, Call& c);
int16_t OpUpdate(Handle& h, Call& c);
int16_t OpDelete(Handle& h, Call& c);

// navigation.cpp
int16_t OpGetByKey(Handle& h, Call& c);  // operations 5 to 11
int16_t OpGetPosition(Handle& h, Call& c);
int16_t OpGetDirect(Handle& h, Call& c);
// step_ops.cpp: operations 33 and 24, the records in the order of their positions.
int16_t OpStep(Handle& h, Call& c);

// currency.cpp: what a get or write leaves in the handle and the caller's buffers.
void SetCurrency(Handle& h, int keyNumber, uint32_t position, int64_t version,
                 const uint8_t* record);
// The same for a record whose key keyNumber is known to encode as key (keySize bytes).
void SetCurrencyAt(Handle& h, int keyNumber, uint32_t position, int64_t version,
                   const uint8_t* key, size_t keySize);
// Copies the record into the data buffer: 22 when it does not fit (as much as fits is copied).
int16_t ReturnRecord(Call& c, const uint8_t* record, size_t size);
// Writes the record's value of key k into the key buffer (as much as the buffer holds).
void ReturnKey(const Handle& h, Call& c, int k, const uint8_t* record);

}  // namespace brennic::engine
