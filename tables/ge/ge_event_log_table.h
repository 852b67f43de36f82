// The company's event log ("GEEVLOG"): one row per logged business event, index 0 = RecordId.
// A text longer than the row's Text field is kept whole in the calculated field FullText, stored
// as the row's memo in the memo register. FullText starts inactive: only while it is active is
// it read from the register with each row; a changed FullText is stored when the row is posted.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GeEventLogObject;
class TTableGEMemo;

class TTableGeEventLog : public TvqTable {
 public:
  TTableGeEventLog();
  // Frees the memo table unless the database is going (it frees it then).
  ~TTableGeEventLog() override;
  // The bound record definition; null until the first open builds the fields.
  GeEventLogObject* Obj() const { return fObj; }
  // The calculated full-text field; null until the first open builds the fields.
  TvqField* FullText() const { return fFullText; }
  // The national-registry update's calculated fields (module 5): the identification number and
  // name its text starts with, its death mark and its old and new postcodes.
  TvqField* Kt() const { return fKt; }
  TvqField* Name() const { return fName; }
  TvqField* Dead() const { return fDead; }
  TvqField* ZIPFrom() const { return fZIPFrom; }
  TvqField* ZIPTo() const { return fZIPTo; }
  // Sets FullText in an insert or edit, to be stored with the row's post.
  void SetFullText(const String& value);

  // The full text of the current row in the memo register. Modes: read it into text (empty when
  // there is none), delete it, store text, FullText's value (a blank value deletes it).
  enum FullTextMode { kStoreFullText = 0, kDeleteFullText = 1, kReadFullText = 2 };
  void EventLogFullText(FullTextMode mode, String& text);

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeEventLog"; }

 private:
  TTableGEMemo& MemoTable();
  void LookUpRegistryUpdate();

  GeEventLogObject* fObj = nullptr;
  TvqField* fFullText = nullptr;
  TvqField *fKt = nullptr, *fName = nullptr, *fDead = nullptr, *fZIPFrom = nullptr,
           *fZIPTo = nullptr;
  TTableGEMemo* fMemoTable = nullptr;  // bound to this table's database
};

}  // namespace brennic
