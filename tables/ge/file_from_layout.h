// Makes a missing data file from the record and key layout of an open one: the layout the
// record manager's Stat answers is the one its Create takes.
#pragma once

#include <cstdint>
#include <functional>

#include "db/client_id.h"
#include "platform/text.h"

namespace brennic {

// Stat of the open model table: (data, length) -> the engine status.
using StatCall = std::function<int16_t(uint8_t* data, uint32_t& length)>;

// Creates path empty with the layout the stat call answers, under client; nothing when the file
// exists. EvqDatabaseError with the engine's status when the stat or the create fails.
void CreateFileFromLayout(const StatCall& stat, const String& path, TTableClientID client);

}  // namespace brennic
