// The checks of the payroll catch-share tables: each failed check either reports its own field
// ("on X") or keeps the field an earlier failed check of the same run reported ("on X unless
// earlier"); the collected refusal is raised with the field reported last.
#pragma once

#include "tables/validation_messages.h"

namespace brennic {

class TReportedFieldChecks {
 public:
  explicit TReportedFieldChecks(TvqTable& table) : fMessages(table) {}

  void On(TvqField* field, const String& text, const FormatArgs& args, int32_t messageId) {
    fMessages.Fail(text, args, messageId, field);
    fReported = field;
  }
  void On(TvqField* field, const String& text, int32_t messageId) {
    On(field, text, FormatArgs{}, messageId);
  }
  void OnUnlessEarlier(TvqField* field, const String& text, const FormatArgs& args,
                       int32_t messageId) {
    fMessages.Fail(text, args, messageId, field);
    if (fReported == nullptr) fReported = field;
  }
  void OnUnlessEarlier(TvqField* field, const String& text, int32_t messageId) {
    OnUnlessEarlier(field, text, FormatArgs{}, messageId);
  }
  // A text formatted already.
  void OnUnlessEarlierFormatted(TvqField* field, const String& text) {
    fMessages.FailFormatted(text, field);
    if (fReported == nullptr) fReported = field;
  }
  bool AnyFailed() const { return fReported != nullptr; }
  void RaiseIfAny() { fMessages.RaiseIfAnyOn(fReported); }

 private:
  TValidationMessages fMessages;
  TvqField* fReported = nullptr;
};

}  // namespace brennic
