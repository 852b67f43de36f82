// The engine session id of a connection. PERSISTENT layout: the record manager reads bytes 12-15.
#pragma once

#include <cstdint>

namespace brennic {

struct TTableClientID {
  uint8_t Filler[12] = {};
  // Two letters "AA".."YY" ("ZZ" for probe sessions); 0 0 when no session is held.
  char ServiceAgentID[2] = {};
  // The low 16 bits of the id of the thread that took the session.
  uint16_t ClientIdentifier = 0;
};

static_assert(sizeof(TTableClientID) == 16);

}  // namespace brennic
