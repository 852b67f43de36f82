// The validation of a table class: each broken rule is reported through the table (raised at
// once, or collected when the database collects messages), and the collected ones are raised
// together, attributed to the first failing field.
#pragma once

#include <initializer_list>
#include <vector>

#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/string_list.h"

namespace brennic {

// A value the rules count as blank: nothing left once every space is removed.
inline bool OnlySpaces(const String& text) { return text.find_first_not_of(u' ') == String::npos; }

// Which failing field a collected refusal is attributed to.
enum class TReportedField { kFirstFailing, kLastFailing };

class TValidationMessages {
 public:
  explicit TValidationMessages(TvqTable& table,
                               TReportedField reported = TReportedField::kFirstFailing)
      : fTable(table), fReported(reported) {}
  // The first of the preferred fields that failed, in their order; the first failing field when
  // none of them did.
  TValidationMessages(TvqTable& table, std::initializer_list<TvqField*> preferred)
      : fTable(table), fPreferred(preferred) {}
  // text is a catalogue text with its id.
  void Fail(const String& text, int32_t messageId, TvqField* field) {
    Fail(text, FormatArgs{}, messageId, field);
  }
  // The same with the arguments of the text's place holders.
  void Fail(const String& text, const FormatArgs& args, int32_t messageId, TvqField* field) {
    fTable.ThrowOrAddValidateMessage(FormatCatalogMessage(text, args, messageId), field, fMessages);
    Failed(field);
  }
  // A text formatted already (one without a catalogue id).
  void FailFormatted(const String& text, TvqField* field) {
    fTable.ThrowOrAddValidateMessage(text, field, fMessages);
    Failed(field);
  }
  // The same for a field whose value must not appear in the text (secrets such as card data):
  // the message names no value, and the field still takes the focus.
  void FailWithoutValue(const String& text, int32_t messageId, TvqField* field) {
    fTable.ThrowOrAddValidateMessage(FormatCatalogMessage(text, {}, messageId), nullptr, fMessages);
    Failed(field);
  }
  // A warning: added to the caller's list when there is one; its field takes the focus of a
  // later refusal when no field has it yet.
  void Warn(const String& text, StringList* warnings, TvqField* field) {
    if (warnings != nullptr) warnings->Add(text);
    if (fFirstField == nullptr) fFirstField = field;
  }
  // Raises what was collected, attributed to the field the table's rule names.
  void RaiseIfAny() { fTable.ThrowValidateMessageIfNeeded(fMessages, ReportedField()); }
  // For the tables whose refusal points at the last failing field instead.
  void RaiseIfAnyOnLastField() { fTable.ThrowValidateMessageIfNeeded(fMessages, fLastField); }
  // For the tables whose rules decide the focus themselves; null: the first failing field.
  void RaiseIfAnyOn(TvqField* field) {
    fTable.ThrowValidateMessageIfNeeded(fMessages, field != nullptr ? field : fFirstField);
  }

 private:
  void Failed(TvqField* field) {
    if (fFirstField == nullptr) fFirstField = field;
    fLastField = field;
    fFailed.push_back(field);
  }
  TvqField* ReportedField() const {
    for (TvqField* preferred : fPreferred) {
      for (TvqField* failed : fFailed) {
        if (failed == preferred) return preferred;
      }
    }
    return fReported == TReportedField::kLastFailing ? fLastField : fFirstField;
  }

  TvqTable& fTable;
  TReportedField fReported = TReportedField::kFirstFailing;
  std::vector<TvqField*> fPreferred;
  std::vector<TvqField*> fFailed;
  String fMessages;
  TvqField* fFirstField = nullptr;
  TvqField* fLastField = nullptr;
};

}  // namespace brennic
