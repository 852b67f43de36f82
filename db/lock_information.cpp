/*
 * Asks the record manager who holds a lock and turns the reply into message text.
 * ReadLockInformation fills the structure and LockInformationText formats it, also when it is all
 * zero after an error.
 */
#include "db/lock_information.h"

#include <cstring>
#include <string>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "foundation/date_texts.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

struct FlagText {
  int32_t flag;
  const char16_t* text;
};

// The key page flag 0x200 is not listed, because its text also needs the key number and is added
// after the loop.
constexpr FlagText kFlags[] = {
    {0x1, u"Implicit Lock,"},   {0x2, u"Explicit Lock,"},   {0x10, u"File Lock,"},
    {0x20, u"Page Lock,"},      {0x40, u"Record Lock,"},    {0x100, u"Data Page,"},
    {0x400, u"Variable Page,"}, {0x800, u"Same Process,"},  {0x1000, u"Write No Wait,"},
    {0x2000, u"Write Hold,"},   {0x4000, u"Read No Wait,"}, {0x8000, u"Read Multiple,"},
};

}  // namespace

String LockInformationText(const TvqLockInformation& info) {
  // The length is bounded by the field, since a name that fills all 64 bytes has no terminating
  // zero.
  const size_t nameLength = strnlen(info.DisplayName, sizeof info.DisplayName);
  String text = u" User/Task Number: " + FromAnsi(std::string_view(info.DisplayName, nameLength)) +
                u"/" + IntToStr(info.ClientID.ClientIdentifier);
  if (info.TimeInTransaction != 0) {
    text += u" Time: " + MillisecondsToText(false, false, info.TimeInTransaction) + u". ";
  }
  for (const FlagText& f : kFlags) {
    if (info.Flags & f.flag) text += f.text;
  }
  if (info.Flags & 0x200) text += u"Key Page, Index: " + IntToStr(info.KeyNumber);
  return text;
}

void ReadLockInformation(TvqLockInformation& information, const TPositionBlock& block,
                         const TTableClientID& clientId) {
  information = TvqLockInformation{};
  // The call works on a copy, so the caller's position block stays as it was.
  TPositionBlock copy = block;
  // One buffer serves both ways: it carries the request with subfunction 6 in and the reply out.
  uint8_t reply[sizeof(TvqLockInformation)] = {'E', 'x', 'S', 't', 6, 0, 0, 0};
  uint32_t length = sizeof reply;
  KeyBufferType key;
  TTableClientID id = clientId;
  if (CallBtrieve(engine::kOpStatExtended, copy.bytes, reply, length, key.bytes, 0, id) == 0) {
    std::memcpy(&information, reply, sizeof reply);
  }
}

}  // namespace brennic
