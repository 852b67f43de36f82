// The workplace look-up object a member table owns: it adds the workplace fields to its host and
// fills them for the member's employer and workplace. Only the shape is here; the fields come
// with the member look-ups.
#pragma once

#include "platform/text.h"

namespace brennic {

class TvqField;
class TvqTable;

class TMemberWorkplace {
 public:
  explicit TMemberWorkplace(TvqTable& table) : fTable(table) {}
  TMemberWorkplace(const TMemberWorkplace&) = delete;
  TMemberWorkplace& operator=(const TMemberWorkplace&) = delete;

  // The host calls these from its own DoCreateCalcFields, DoCreateFields and look-up pass.
  void DoCreateCalcFields() {}
  void DoCreateFields() {}
  // Nothing while the object is inactive or the member is empty.
  void DoOnLookupfields(const String& member, const String& company, const String& workplace);
  // Whether closed careers are passed over when the workplace is looked up.
  void SetIgnoreClosedRecords(bool value) { fIgnoreClosedRecords = value; }
  bool IgnoreClosedRecords() const { return fIgnoreClosedRecords; }
  // The workplace's number and name fields of the host; null while the object makes none.
  TvqField* NumberField() const { return nullptr; }
  TvqField* NameField() const { return nullptr; }
  bool Active = false;

 private:
  TvqTable& fTable;
  bool fIgnoreClosedRecords = false;
};

}  // namespace brennic
