// An action whose properties carry the parameters of one execution: OnSetParameters fills
// them, the handlers read them, and they are reset before and after.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/string_list.h"
#include "platform/text.h"

namespace brennic {

using TActionValue = std::variant<std::monostate, int64_t, double, bool, String>;
using TNotifyEvent = std::function<void(void* sender)>;

class TvqAction {
 public:
  int32_t Module = 0, TableId = 0, Recordid = 0, SeqNum = 0, DateFrom = 0, DateTo = 0, Options = 0,
          ID = 0, ExtraRecordId = 0, TheType = 0, RawPrintNumberOfPrintedCopies = 0,
          LinkRecordId = 0;
  String Name, Number, SSNumber, Customer, ClubType, UserId, Password, SubNumber, SubNumber2,
      CompanyId;
  double Amount = 0;
  bool Success = false, RawPrintMultiblePrintOn = false;
  TActionValue Value;
  std::vector<void*> List;
  StringList SList;
  TNotifyEvent OnSetParameters, OnMyExecute, OnAfterEvent, OnBaseAfterEvent;

  // The menu caption of Module, else its module name, without "&".
  String ModuleDescription() const;
  // Clears the per-execution parameters and the after-events; Module, SeqNum, Customer,
  // SubNumber2, CompanyId, LinkRecordId, TheType, Amount, the raw-print settings,
  // OnSetParameters and OnMyExecute stay. Value becomes the integer 1.
  void ResetParameters();
  // Reset; OnSetParameters(this); OnMyExecute(sender); OnAfterEvent(this);
  // OnBaseAfterEvent(this), each when set; reset again.
  void OnExecuteAction(void* sender);
};

}  // namespace brennic
