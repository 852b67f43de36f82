/*
 * Stamps each new log row with the machine and session it was made in, after the base class has
 * prepared the row.
 */
#include "tables/ge/edi_log_out_table.h"

#include "db/field/field.h"
#include "foundation/adapter_address.h"
#include "foundation/process_identity.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// PERSISTENT: the width the log keeps of a computer name.
constexpr size_t kComputerNameLength = 16;

}  // namespace

void TTableGeEDILogOut::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->RecordNumber()->StringRJust = true;
}

void TTableGeEDILogOut::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // A 20-character name keeps its first 16 characters; a shorter one is stored whole.
  Obj()->ComputerName()->SetAsString(GetLocalComputerName().substr(0, kComputerNameLength));
  Obj()->MACAddress()->SetAsString(GetMACAddress());
  // Outside a terminal session this is the computer name again, here uncut.
  Obj()->TerminalName()->SetAsString(IsTerminalSession() ? Trim(GetTerminalClientName())
                                                         : GetLocalComputerName());
}

}  // namespace brennic
