// The validation of a table class: each broken rule is reported through the table (raised at
// once, or collected when the database collects messages), and the collected ones are raised
// together, attributed to the first failing field.
#pragma once

#include "db/table/table.h"
#include "foundation/messages.h"

namespace brennic {

// A value the rules count as blank: nothing left once every space is removed.
inline bool OnlySpaces(const String& text) { return text.find_first_not_of(u' ') == String::npos; }

class TValidationMessages {
 public:
  explicit TValidationMessages(TvqTable& table) : fTable(table) {}
  // text is a catalogue text with its id.
  void Fail(const String& text, int32_t messageId, TvqField* field) {
    Fail(text, FormatArgs{}, messageId, field);
  }
  // The same with the arguments of the text's place holders.
  void Fail(const String& text, const FormatArgs& args, int32_t messageId, TvqField* field) {
    fTable.ThrowOrAddValidateMessage(FormatCatalogMessage(text, args, messageId), field, fMessages);
    if (fFirstField == nullptr) fFirstField = field;
    fLastField = field;
  }
  // A text formatted already (one without a catalogue id).
  void FailFormatted(const String& text, TvqField* field) {
    fTable.ThrowOrAddValidateMessage(text, field, fMessages);
    if (fFirstField == nullptr) fFirstField = field;
    fLastField = field;
  }
  // The same for a field whose value must not appear in the text (secrets such as card data):
  // the message names no value, and the field still takes the focus.
  void FailWithoutValue(const String& text, int32_t messageId, TvqField* field) {
    fTable.ThrowOrAddValidateMessage(FormatCatalogMessage(text, {}, messageId), nullptr, fMessages);
    if (fFirstField == nullptr) fFirstField = field;
    fLastField = field;
  }
  void RaiseIfAny() { fTable.ThrowValidateMessageIfNeeded(fMessages, fFirstField); }
  // For the tables whose refusal points at the last failing field instead.
  void RaiseIfAnyOnLastField() { fTable.ThrowValidateMessageIfNeeded(fMessages, fLastField); }
  // For the tables whose rules decide the focus themselves; null: the first failing field.
  void RaiseIfAnyOn(TvqField* field) {
    fTable.ThrowValidateMessageIfNeeded(fMessages, field != nullptr ? field : fFirstField);
  }

 private:
  TvqTable& fTable;
  String fMessages;
  TvqField* fFirstField = nullptr;
  TvqField* fLastField = nullptr;
};

}  // namespace brennic
